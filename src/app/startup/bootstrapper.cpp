#include "app/startup/bootstrapper.h"

#include "ads/ads_startup.h"
#include "app/records/tamsel.h"
#include "app/startup/startup_steps.h"
#include "app/store/spades_store.h"
#include "base/log.h"
#include "engine/bundle.h"
#include "engine/scene.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "platform/device.h"
#include "platform/folder_lock.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/firebase_manager.h"
#include "ui/model/screen_ids.h"

namespace spades {
namespace {

constexpr int kFrameRate = 60;
// Steps follow each other within a frame until this much of it has gone, so that the splash still moves.
constexpr double kStepsBudget = 0.008;
// How long remote configuration may take, counted from the start of the service that delivers it.
constexpr double kTimeToWaitForFirebase = 3;
// Above every screen while it fades.
constexpr int kLeavingSplashOrder = 10'000;

// Plays its object's clip "Leave", and then destroys the object.
class Leaving : public Component {
public:
    void Awake() override {
        After(Animator(Self()).Play("Leave"), [this] { Self().Destroy(); });
    }
};

void Report(const StartupStep& step, const std::exception& error) {
    if (!AnalyticsManager::HasInstance())
        return Log::Exception(Error(step.Failure, error));
    if (step.Progress)
        AnalyticsManager::SetCustomKey("Bootstrap", TextOf(*step.Progress));
    AnalyticsManager::LogException(Error(step.Failure, error));
}

bool TryRun(const StartupStep& step) {
    try {
        step.Run();
        return true;
    } catch (const DataFolderError&) {
        // It ends the run, which tells the player; a report would say it a second time.
        return false;
    } catch (const std::exception& error) {
        TryOrLog([&] { Report(step, error); });
        return false;
    }
}

} // namespace

void Bootstrapper::Awake() {
    // The splash's pictures are painted while the window opens, and the game's table compiled while start-up goes on.
    PaintPicturesAhead(Self());
    CompileAhead(DataConstants::GameBundle, "GamePrefab");
    CompileAhead(DataConstants::ScreensBundle, ScreenIDs::WelcomeScreen.DefaultTemplateName);
}

Routine Bootstrapper::Boot() {
    // The splash stands still between steps, so a frame that only goes on with them need not wait for the next beat.
    HurryFrames();
    Device& device = World::Get<Device>();
    device.SetNeverSleep(true);
    device.SetMultiTouchEnabled(false);
    Time().SetTargetFrameRate(kFrameRate);
    Label(Part("Name")).SetText(Device::ProductName());
    _VersionTxt.SetText("v" + Device::AppVersion());

    co_await RunSteps(StartupSteps::Foundations());
    const double remoteConfigDeadline = Time().RealNow() + kTimeToWaitForFirebase;
    co_await WaitWhile([] { return FirebaseManager::Instance().State() == FirebaseStateType::Loading; });

    co_await RunSteps(StartupSteps::Records());
    // A new player's first screen is the welcome: its pictures are painted while start-up goes on.
    TryOrLog([] {
        if (!Tamsel::Initialized() || Tamsel::SessionCount().Value() > 1)
            return;
        const ScreenID welcome =
            Tamsel::IsAdjustCampaign().Value() ? ScreenIDs::WelcomeAdjustScreen : ScreenIDs::WelcomeScreen;
        PaintPicturesAhead(DataConstants::ScreensBundle, welcome.DefaultTemplateName);
    });
    if (const double left = remoteConfigDeadline - Time().RealNow(); left > 0 && !Tamsel::RemoteConfigProcessed())
        co_await Wait(left);

    co_await RunSteps(StartupSteps::Managers());
    co_await AdsStartup::ShowColdStartAd();
    co_await LaunchGame();
}

Routine Bootstrapper::RunSteps(std::span<const StartupStep> steps) {
    // Counted from when the steps go on, as a frame may have spent its first milliseconds drawing the splash.
    double resumedAt = Time().SinceFrameBegan();
    for (const StartupStep& step : steps) {
        const bool succeeded = TryRun(step);
        if (step.Progress && (succeeded || step.AlwaysProgresses))
            ShowProgress(*step.Progress);
        // What a stage's last step started, such as the fetch of remote configuration, answers in a later frame at the
        // soonest, and the next stage looks for it.
        if (&step == &steps.back() || Time().SinceFrameBegan() - resumedAt >= kStepsBudget) {
            co_await NextFrame();
            resumedAt = Time().SinceFrameBegan();
        }
    }
}

Routine Bootstrapper::LaunchGame() {
    co_await Scene().LoadAdditiveAsync("Spades");
    ShowProgress(1);
    LeaveSplash();
    if (SpadesStore::InstanceExists())
        SpadesStore::Instance()->OnBoostrapSuccess();
}

// The splash goes with its scene, as the first screen opens. Its picture stays a moment longer, and shows the full bar
// as it fades over that screen rather than giving way to it at once.
void Bootstrapper::LeaveSplash() {
    const Node look = Part("SplashLook");
    Scene().DontDestroyOnLoad(look);
    look.SetSortingOrder(kLeavingSplashOrder);
    look.Add<Leaving>();
}

void Bootstrapper::ShowProgress(float progress) {
    _BarAnimator.SetFloat("Progress", progress);
    _PercentageTxt.SetText(World::Get<Device>().Culture().FormatNumber(progress * 100) + "%");
}

} // namespace spades
