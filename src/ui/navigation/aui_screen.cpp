/*
 * Carries a screen through opening and closing. UIManager calls OnPush and OnPop, and the screen
 * answers with PushFinished and PopFinished, which let the manager take its next request. By
 * default OnClose merely asks: it dispatches a pop, which comes back as OnPop.
 */
#include "ui/navigation/aui_screen.h"

#include "engine/scene.h"
#include "game/model/game_events.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr const char* kOpenSound = "PopupOpen";
constexpr const char* kCloseSound = "PopupClose";

void Observe(int storeId, IObserver& observer) {
    if (IStore* store = Dispatcher::GetStore(storeId))
        store->RegisterObserver(&observer);
}

} // namespace

void AUIScreen::Setup(ScreenID id, std::string_view templateName, int layer) {
    _Id = id;
    _TemplateName = templateName;
    _Layer = layer;
    OnSetup();
}

void AUIScreen::OnPush(const std::any&) {
    _Open = true;
    _InputBlock.Replace(BlockInputWhileOpening());
    _WaitForGameStoreRoutine.Replace(WaitForGameStore());
}

void AUIScreen::OnPop() {
    _Open = false;
    _HoldsGamePaused = false;
    _WaitForGameStoreRoutine.Stop();
    // Must stop before input is turned off. A popup reports its push finished at once, so it can
    // be popped while BlockInputWhileOpening still waits, and that routine would then turn input
    // on again.
    _InputBlock.Stop();
    StopObserving();
    Self().SetInputEnabled(false);
}

void AUIScreen::OnClose() {
    // A pop to a screen that is not on the stack would close every other one.
    if (_Open)
        PopScreen(_Id);
}

void AUIScreen::ObserveAppStore() {
    Observe(StoreIDs::Spades, *this);
}

void AUIScreen::ObserveWeeklyStore() {
    Observe(StoreIDs::Weekly, *this);
}

void AUIScreen::PauseGame() {
    _HoldsGamePaused = true;
    Dispatcher::Dispatch(PauseGameEvent{true});
}

void ResumeGameUnlessHeld() {
    // A screen being popped does not count, as it has left the stack by the time its OnPop clears
    // the flag. With no manager there is no stack to ask, and the game resumes.
    if (!UIManager::HasInstance() || std::ranges::none_of(UIManager::Instance().Screens(), &AUIScreen::HoldsGamePaused))
        Dispatcher::Dispatch(PauseGameEvent{false});
}

Routine AUIScreen::WaitForGameStore() {
    co_await WaitUntil([] { return Dispatcher::IsStoreRegistered(StoreIDs::Game); });
    Observe(StoreIDs::Game, *this);
}

Routine AUIScreen::BlockInputWhileOpening() {
    Self().SetInputEnabled(false);
    co_await Wait(PopDelay);
    Self().SetInputEnabled(true);
}

AUIPopup::AUIPopup(PopupSounds sounds) : _Sounds(sounds) {
    Button(Self().Find("Close")).OnClick(*this, [this] { OnClose(); });
}

void AUIPopup::OnPush(const std::any& data) {
    AUIScreen::OnPush(data);
    Fill(data);
    if (_Sounds == PopupSounds::OpenAndClose)
        Scene().OnSound.Raise(kOpenSound);
    PushFinished();
}

void AUIPopup::OnPop() {
    AUIScreen::OnPop();
    _Animator.SetTrigger("Close");
    if (_Sounds != PopupSounds::None)
        Scene().OnSound.Raise(kCloseSound);
    // The manager stays busy for PopDelay seconds, and hides or destroys the screen only after
    // that, which leaves the closing clip time to play.
    After(PopDelay, [this] { PopFinished(); });
}

} // namespace spades
