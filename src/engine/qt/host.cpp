#include "engine/qt/host.h"

#include "base/log.h"
#include "engine/bundle.h"
#include "engine/display.h"
#include "engine/qt/clip_item.h"
#include "engine/qt/pictures.h"
#include "engine/qt/plate_item.h"
#include "engine/qt/shower_item.h"
#include "engine/qt/snapshot_item.h"
#include "engine/qt/sparks_item.h"
#include "engine/qt/sprite_item.h"
#include "engine/qt/touch_item.h"
#include "engine/world.h"

#include <QAnimationDriver>
#include <QDir>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>
#include <climits>
#include <cmath>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace spades {
namespace {

Host* host = nullptr;
volatile std::sig_atomic_t toldToEnd = 0;
int signalPipe[2] = {-1, -1};
int statusWithoutWindow = 1;

void ForwardToLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        Log::Error("Spades cannot open a window on this display.");
        std::_Exit(statusWithoutWindow);
    }
    // Qt's remarks about the desktop it runs on are nothing a player or a template can act on.
    const bool remark = type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths") ||
                        QByteArrayView(context.category).startsWith("qt.qpa");
    Log::Write(remark ? LogType::Log : LogType::Warning, message.toStdString());
}

// Whether the player did something, rather than Qt: Qt's own requests to draw are none of the game's.
bool IsInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        return true;
    default:
        return false;
    }
}

// Paces the frames: at the target rate while something moves or asks every frame, and otherwise asleep until the next
// routine is due or the player does something.
class FrameTimer : public QTimer {
public:
    FrameTimer(std::function<double()> idle, std::function<bool()> hurried)
        : _Idle(std::move(idle)), _Hurried(std::move(hurried)) {
        setTimerType(Qt::PreciseTimer);
        setSingleShot(true);
    }

    void Pace() {
        // Minimised, the game runs no frames; being shown again wakes the window, as does work posted to it.
        if (World::Current().IsPaused())
            return stop();
        const int frame = 1000 / Time().TargetFrameRate();
        const double seconds = _Idle();
        // Not a number, from a deadline gone wrong, asks for a frame rather than for a sleep of no known length.
        if (!(seconds > 0))
            return start(_Hurried() ? 0 : frame);
        if (std::isinf(seconds))
            return stop();
        start(static_cast<int>(std::clamp(std::ceil(seconds * 1000), double(frame), double(INT_MAX))));
    }

    // The next frame at the latest one frame from now.
    void Hurry() { WakeWithin(1000 / Time().TargetFrameRate()); }

    // The next frame at the latest that many milliseconds from now.
    void WakeWithin(int milliseconds) {
        if (!isActive() || remainingTime() > milliseconds)
            start(milliseconds);
    }

private:
    std::function<double()> _Idle;
    std::function<bool()> _Hurried;
};

} // namespace

// Sees the window's events before its items do.
class Host::InputWatch : public QObject {
public:
    explicit InputWatch(Host& host) : _Host(host) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsInput(*event))
            return false;
        // Input between frames ends the rest the window took: what it starts, such as a card's flight, is timed from
        // now rather than leaping by the time slept before it.
        if (World::Exists())
            World::Current().Time().EndRest();
        if (QTimer* timer = _Host._Frames)
            static_cast<FrameTimer*>(timer)->Hurry();
        return false;
    }

    Host& _Host;
};

namespace {

void ChooseRenderer(bool headless) {
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_NO_GLIB", "1");
    }
    // OpenGL emulated on the processor is slower and larger than the software renderer.
    const bool hasGraphicsCard = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    if (headless || (!hasGraphicsCard && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))) {
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    // Qt draws a changed window a few milliseconds after it is asked to, which costs the event loop a second sleep and
    // wake in every frame that moves; the frame itself is paced by our own timer, so the window is drawn at once.
    if (!headless && qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Sprites are rasterised while the scene is synchronised, which must be on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Templates come compiled in their bundles (see Bundle::ServeCompiledTemplates), and one whose compiled form does
    // not fit is compiled from its source. Qt would then look for a compiled form it saved in its cache folder, and
    // save one there: compiled code another process could have left or altered. Under /dev/null no folder can ever
    // exist.
    qputenv("QML_DISK_CACHE_PATH", "/dev/null/qmlcache");
}

QUrl TemplateUrl(const QString& resourcePath) {
    return resourcePath.startsWith(':') ? QUrl("qrc" + resourcePath) : QUrl::fromLocalFile(resourcePath);
}

} // namespace

void SetStatusWithoutWindow(int status) {
    statusWithoutWindow = status;
}

class Host::VirtualAnimations : public QAnimationDriver {
public:
    void Advance(double seconds) {
        _Seconds += seconds;
        if (isRunning())
            advance();
    }
    qint64 Milliseconds() const { return qRound64(_Seconds * 1000); }
    qint64 elapsed() const override { return Milliseconds() - _StartedAt; }

protected:
    void start() override {
        _StartedAt = Milliseconds();
        QAnimationDriver::start();
    }

private:
    double _Seconds = 0;
    qint64 _StartedAt = 0;
};

Host& Host::Open(bool headless) {
    if (!host) {
        ChooseRenderer(headless);
        qInstallMessageHandler(ForwardToLog);
        // Thread-local, because such an object is destroyed before any static, and so before Qt's own.
        thread_local Host only(headless);
        host = &only;
    }
    return *host;
}

Host& Host::Get() {
    return *host;
}

Host::Host(bool headless) {
    // Qt adopts the user's locale, but stored numbers are written in one way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setApplicationName("Spades");
    // Qt may share large fills among this pool (see the end of this file). At our sizes, waking more threads costs
    // more than they save.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qmlRegisterType<ClipItem>("Engine", 1, 0, "Clip");
    qmlRegisterType<PlateItem>("Engine", 1, 0, "Plate");
    qmlRegisterType<SpriteItem>("Engine", 1, 0, "Sprite");
    qmlRegisterType<SparksItem>("Engine", 1, 0, "Sparks");
    qmlRegisterType<ShowerItem>("Engine", 1, 0, "Shower");
    qmlRegisterType<SnapshotItem>("Engine", 1, 0, "Snapshot");
    qmlRegisterType<BeneathItem>("Engine", 1, 0, "Beneath");
    qmlRegisterType<TouchItem>("Engine", 1, 0, "Touch");
    qmlRegisterType<TrackItem>("Engine", 1, 0, "Track");
    qmlRegisterSingletonInstance("Engine", 1, 0, "Stage", &_Stage);
    Bundle::ServeCompiledTemplates();
    Bundle::Open("kit");
    _Qml.addImportPath("qrc:/");

    _Window.setTitle("Spades");
    _Window.setColor(QColor(8, 14, 26));
    _Window.setMinimumSize(headless ? QSize() : QSize(180, 320));
    _Input = std::make_unique<InputWatch>(*this);
    _Window.installEventFilter(_Input.get());
    if (headless) {
        _Animations = std::make_unique<VirtualAnimations>();
        _Animations->install();
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(&_Window, &focus);
        return;
    }
    QObject::connect(&_Window, &QWindow::widthChanged, [this] { FitStage(); });
    QObject::connect(&_Window, &QWindow::heightChanged, [this] { FitStage(); });
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) {
            toldToEnd = 1;
            if (signalPipe[1] >= 0) [[maybe_unused]]
                const auto written = ::write(signalPipe[1], "!", 1);
        });
}

Host::~Host() {
    // Pictures still being painted ahead at the end, on the painting threads, would be painted without Qt.
    FinishPainting();
}

QQmlComponent& Host::Template(const QString& resourcePath) {
    std::unique_ptr<QQmlComponent>& compiled = _Templates[resourcePath];
    // One being compiled ahead shares its work with this one, which waits for the rest.
    if (!compiled)
        compiled = std::make_unique<QQmlComponent>(&_Qml, TemplateUrl(resourcePath));
    _Compiling.erase(resourcePath);
    return *compiled;
}

void Host::CompileAhead(const QString& resourcePath) {
    if (!_Templates.contains(resourcePath) && !_Compiling.contains(resourcePath))
        _Compiling[resourcePath] =
            std::make_unique<QQmlComponent>(&_Qml, TemplateUrl(resourcePath), QQmlComponent::Asynchronous);
}

void Host::Resize(int width, int height) {
    _Window.resize(width, height);
    _Window.contentItem()->setSize(QSizeF(width, height));
    FitStage();
}

void Host::FitStage() {
    _Stage.FitInto(_Window.size());
    if (World::Exists())
        TryOrLog([] { Display::OnResized().Raise(); });
}

void Host::Run(const std::function<bool()>& frame, const std::function<double()>& idle,
               const std::function<bool()>& hurried) {
    World& world = World::Current();
    FrameTimer timer(idle, hurried);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (toldToEnd || !frame())
            QCoreApplication::exit();
        timer.Pace();
    });
    // A signal ends a sleep as soon as it arrives: its handler writes to this pipe.
    std::optional<QSocketNotifier> signalled;
    if (signalPipe[0] >= 0) {
        signalled.emplace(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(&*signalled, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    }
    _Frames = &timer;
    QObject::connect(&_Window, &QWindow::windowStateChanged, &timer, [&](Qt::WindowState state) {
        world.SetPaused(state == Qt::WindowMinimized);
        timer.Hurry();
    });
    QObject::connect(&_Window, &QWindow::activeChanged, &timer, [&] {
        world.SetFocused(_Window.isActive());
        timer.Hurry();
    });
    _Window.show();
    timer.start(0);
    QGuiApplication::exec();
    _Frames = nullptr;
    _Window.hide();
}

void Host::Wake() {
    if (QTimer* timer = _Frames)
        QMetaObject::invokeMethod(
            timer, [timer] { static_cast<FrameTimer*>(timer)->Hurry(); }, Qt::QueuedConnection);
}

void Host::WakeIn(double seconds) {
    if (QTimer* timer = _Frames)
        static_cast<FrameTimer*>(timer)->WakeWithin(
            seconds > 0 ? static_cast<int>(std::min(std::ceil(seconds * 1000), double(INT_MAX))) : 0);
}

void Host::AdvanceAnimations(double seconds) {
    HandleEvents();
    _Animations->Advance(seconds);
}

void Host::HandleEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Host::WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

qint64 Host::VirtualMilliseconds() const {
    return _Animations ? _Animations->Milliseconds() : 0;
}

} // namespace spades

// Qt's drawing shares each large fill, blend, scaling or conversion among the threads of its global pool, unless the
// caller is one of them, and the caller waits until all its parts are done. With the pool's one thread that only
// hands the work over and back: the window's fills waited for that thread to wake, or behind the painting threads'
// fills queued before them, while the caller itself stood idle. Every thread counting as the pool's own, each does
// its fills itself, at once. What the pool is asked to run otherwise, it runs as before. This definition, the
// program's own, stands in for Qt's, which it still asks about any other pool.
bool QThreadPool::contains(const QThread* thread) const {
    using Contains = bool (*)(const QThreadPool*, const QThread*);
    static const auto qts = reinterpret_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return this == QThreadPool::globalInstance() || (qts && qts(this, thread));
}
