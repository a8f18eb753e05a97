#pragma once

#include "engine/qt/stage_item.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace spades {

// What Qt allows once per process: the application, the window and the QML engine with its compiled templates. Worlds
// come and go on it.
class Host {
public:
    static Host& Open(bool headless);
    static Host& Get();

    QQuickWindow& Window() { return _Window; }
    StageItem& Stage() { return _Stage; }
    QQmlContext* RootContext() { return _Qml.rootContext(); }
    QQmlComponent& Template(const QString& resourcePath);
    // Has Qt's loading thread compile the template while this one goes on; Template then waits for what is left.
    void CompileAhead(const QString& resourcePath);

    void Resize(int width, int height);
    // Calls `frame` at the clock's target rate until it answers false, the window closes or the process is told to end.
    // Between frames it sleeps for as long as `idle` says no frame is needed, or until input comes or Wake is called. A
    // frame needed now comes at the next beat of the target rate, or at once where `hurried` says nothing moves that
    // the beat would show.
    void Run(const std::function<bool()>& frame, const std::function<double()>& idle,
             const std::function<bool()>& hurried);
    // Has the next frame run soon. Safe on any thread.
    void Wake();
    // Has the next frame run no later than that many seconds from now, should the window sleep longer. Main thread.
    void WakeIn(double seconds);

    // Without a window nobody runs Qt's event loop or its animations, so the world does, on the virtual clock.
    void AdvanceAnimations(double seconds);
    void HandleEvents();
    void WaitForEvents();
    qint64 VirtualMilliseconds() const;

private:
    class VirtualAnimations;
    class InputWatch;

    explicit Host(bool headless);
    ~Host();
    void FitStage();

    int _ArgumentCount = 1;
    char _ProgramName[7] = "spades";
    char* _Arguments[2] = {_ProgramName, nullptr};
    QGuiApplication _Application{_ArgumentCount, _Arguments};
    QQmlEngine _Qml;
    QQuickWindow _Window;
    StageItem _Stage{_Window.contentItem()};
    std::map<QString, std::unique_ptr<QQmlComponent>> _Templates;
    // Being compiled ahead, until Template asks for them.
    std::map<QString, std::unique_ptr<QQmlComponent>> _Compiling;
    std::unique_ptr<VirtualAnimations> _Animations;
    std::unique_ptr<InputWatch> _Input;
    std::atomic<QTimer*> _Frames = nullptr;
};

} // namespace spades
