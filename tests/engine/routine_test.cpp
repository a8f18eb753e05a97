/*
 * Drives routines, signals, wakes and tweens through game time and compares what happened with a
 * record built on the way, often a string that each step adds letters to. Much of the work belongs
 * to an Owner, and many checks turn on what stops when that Owner goes. Another group reads
 * SecondsUntilNeeded, where infinity means that nothing is due and 0 that a frame is wanted at
 * once. Two tests run the window's real loop with Qt's timers instead of Advance, and end it after
 * ten seconds so that a frame that never comes fails the test rather than hanging it.
 */
#include "engine/component.h"
#include "engine/probe.h"
#include "engine/signal.h"
#include "engine/tweens.h"
#include "engine/worker.h"
#include "support/world_test.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Routines = WorldTest;
using Tweens = WorldTest;

// Adds one text when it first runs and the other once its wait is over, so the order of the
// letters is the order of events. The story is held by reference and must outlive the routine; the
// texts are taken by value, as the routine outlives the call that made it.
Routine Note(std::string& story, std::string before, double seconds, std::string after) {
    story += before;
    co_await Wait(seconds);
    story += after;
}

// Waits a frame before throwing, so that the error comes out of a resumed task and not out of the
// call that started it.
Task<int> FailLater() {
    co_await NextFrame();
    throw Error("lost a card");
}

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndEndWithTheirOwner) {
    std::string story;
    Owner staying;
    // Optional, so that the test can destroy this owner while its routine and its delayed call are
    // still pending.
    std::optional<Owner> leaving(std::in_place);
    staying.StartRoutine(Note(story, "a", 1, "A"));
    leaving->StartRoutine(Note(story, "b", 0.5, "B"));
    leaving->After(0.5, [&] { story += "C"; });
    EXPECT_EQ(story, "ab");

    leaving.reset();
    // Past the half second at which "B" and "C" were due, but short of the full second of "A". The
    // next 0.1 passes that too.
    Advance(0.95);
    EXPECT_EQ(story, "ab");
    Advance(0.1);
    EXPECT_EQ(story, "abA");
}

// With few listeners and with many: a listener added meanwhile waits for the next time, and one whose owner is gone
// meanwhile is not called.
TEST_F(Routines, ASignalCallsTheListenersOfTheMomentInOrderWhateverTheyDoMeanwhile) {
    for (const int count : {1, 2, 4, 5, 8}) {
        // Listener 0 does both things during the raise: it adds a listener and destroys the last
        // listener's owner. With a count of 1 that owner is its own.
        Signal<int&> signal;
        std::string calls;
        std::vector<std::unique_ptr<Owner>> owners;
        Owner late;
        for (int i = 0; i < count; ++i)
            owners.push_back(std::make_unique<Owner>());
        for (int i = 0; i < count; ++i)
            signal.Connect(*owners[i], [&, i](int& raised) {
                calls += std::to_string(i);
                ++raised;
                if (i == 0) {
                    signal.Connect(late, [&](int&) { calls += "L"; });
                    // Comes last in the listener, since with one listener this destroys the owner
                    // of the very call that is running. In the second raise the pointer is already
                    // null and the reset does nothing.
                    owners.back().reset();
                }
            });
        std::string first;
        // The last listener is dropped before its turn, so 4 listeners give "012" and 2 give "0".
        // A single listener has already been called when it drops itself, hence at least one.
        for (int i = 0; i < std::max(1, count - 1); ++i)
            first += std::to_string(i);
        int raised = 0;
        signal.Raise(raised);
        EXPECT_EQ(calls, first) << count;
        EXPECT_EQ(raised, static_cast<int>(first.size())) << count;
        calls.clear();
        signal.Raise(raised);
        // The "L" added in the first raise is now heard once, after the others. Listener 0 adds
        // another "L" in this raise too, which must not be heard yet. With a count of 1 nobody but
        // "L" is left.
        EXPECT_EQ(calls, (count == 1 ? "" : first) + "L") << count;
    }
}

TEST_F(Routines, ASlotHoldsOneAtATime) {
    std::string story;
    RoutineSlot slot;
    slot.Replace(Note(story, "a", 1, "A"));
    // Refused while "a" still waits. The refused routine must not run even to its first wait, or a
    // "b" would show in the story.
    EXPECT_FALSE(slot.StartIfIdle(Note(story, "b", 1, "B")));
    // Replacing stops the routine in the slot, so its "A" never comes, and starts the new one at
    // once.
    slot.Replace(Note(story, "c", 1, "C"));
    Advance(2);
    EXPECT_EQ(story, "acC");
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(Routines, OneMayDestroyItsOwnOwner) {
    std::string story;
    auto owner = std::make_unique<Owner>();
    // The closure is named because a coroutine reaches its captures through the closure, which
    // must therefore live as long as the routine may run.
    const auto leave = [&]() -> Routine {
        co_await NextFrame();
        // Destroys the owner from within the routine it owns. The routine still runs on to its
        // next wait, adding "left", and is not resumed from there.
        owner.reset();
        story += "left";
        co_await NextFrame();
        story += " and went on";
    };
    owner->StartRoutine(leave());
    Advance(1);
    EXPECT_EQ(story, "left");
}

TEST_F(Routines, OnlyGameTimeFollowsTheTimeScale) {
    std::string story;
    Owner owner;
    const auto real = [&]() -> Routine {
        co_await WaitRealTime(1);
        story += "real";
    };
    // At a scale of 0 game time stands still, so the one-second game wait never ends however long
    // the test advances, while the wait in real time does.
    Time().SetTimeScale(0);
    owner.StartRoutine(Note(story, "", 1, "game"));
    owner.StartRoutine(real());
    Advance(5);
    EXPECT_EQ(story, "real");
}

TEST_F(Routines, AnErrorReachesWhoeverAwaitsItOrElseTheLog) {
    std::string caught;
    Owner owner;
    const auto careful = [&]() -> Routine {
        try {
            co_await FailLater();
        } catch (const Error& error) {
            caught = error.what();
        }
        // Nothing catches this second error, so it leaves the routine and becomes the single
        // complaint. The first, caught above, must not be logged as well.
        co_await FailLater();
    };
    owner.StartRoutine(careful());
    Advance(1);
    EXPECT_EQ(caught, "lost a card");
    EXPECT_THAT(_Complaints, ElementsAre(HasSubstr("lost a card")));
}

TEST_F(Routines, ARaceStopsTheLoserAndAWorkerReturnsItsValue) {
    std::string story;
    Owner owner;
    const auto play = [&]() -> Routine {
        Task<int> race = Race(Note(story, "", 2, "slow"), Note(story, "", 1, "quick"));
        // The result is the winner's place counted from 0: the quick one is second, so 1, and the
        // worker makes 42 of it.
        const int winner = co_await race;
        const Worker worker([winner] { return winner + 41; });
        const int answer = co_await worker.Result();
        story += std::to_string(answer);
    };
    owner.StartRoutine(play());
    // Nothing is due before the quicker runner's second.
    EXPECT_NEAR(World::Current().SecondsUntilNeeded(), 1, 1e-6);
    // Goes beyond the slow runner's two seconds, so that "slow" would show if the race had left it
    // running.
    Advance(3);
    EXPECT_EQ(story, "quick42");
}

TEST_F(Routines, NoFrameIsNeededBeforeTheSoonestWaitAndPollsWakeNobody) {
    World& world = World::Current();
    std::string story;
    Owner owner;
    const auto poll = [&]() -> Routine {
        for (;;) {
            co_await Poll(0.05);
            story += "p";
        }
    };
    const auto polledUntil = [&]() -> Routine {
        // The story stays far below 100 letters here, so this one keeps polling throughout and no
        // "!" may appear.
        co_await PollUntil([&] { return story.size() > 100; });
        story += "!";
    };
    owner.StartRoutine(poll());
    owner.StartRoutine(polledUntil());
    Step();
    // Two polls are pending, yet neither counts as a reason for a frame.
    EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded()));
    // As for a wait of a length read from somewhere that gave no number.
    owner.StartRoutine(Note(story, "", std::nan(""), "never"));
    EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded()));

    owner.StartRoutine(Note(story, "", 2, "game"));
    EXPECT_NEAR(world.SecondsUntilNeeded(), 2, 1e-6);
    // The wait is in game time and the answer in real time: 2 seconds at half speed take 4, and at
    // a scale of 0 they never pass.
    Time().SetTimeScale(0.5);
    EXPECT_NEAR(world.SecondsUntilNeeded(), 4, 1e-6);
    Time().SetTimeScale(0);
    EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded()));
    Time().SetTimeScale(1);
    world.WakeIn(0.5);
    EXPECT_NEAR(world.SecondsUntilNeeded(), 0.5, 1e-6);

    // The polls still run in every frame that runs.
    Advance(0.5);
    // The half second advanced leaves 1.5 of the 2-second wait; the tolerance allows for the
    // length of a frame.
    EXPECT_NEAR(world.SecondsUntilNeeded(), 1.5, 0.02);
    // Half a second of polls every 0.05 makes ten letters.
    EXPECT_EQ(story, std::string(10, 'p'));
}

// Each wake asked for comes, whatever others are asked for before it comes: as when the day's end is asked for, and an
// event queued later asks for the next beat.
TEST_F(Routines, AWakeAskedForLaterComesAfterASoonerOneHasCome) {
    World& world = World::Current();
    Step();
    ASSERT_TRUE(std::isinf(world.SecondsUntilNeeded()));
    world.WakeIn(10);
    world.WakeIn(1);
    // Asked for again a hair later, as from another clock's reading, it comes once.
    world.WakeIn(1.0002);
    // Of two wakes this close together the later one stands for both, so the answer is 1.0002 and
    // not 1.
    EXPECT_NEAR(world.SecondsUntilNeeded(), 1.0002, 1e-6);
    EXPECT_LE(FramesOfASleepingWindow(2), 3);
    // The wake at 10 has outlived the sooner one: 2 seconds have gone and 8 remain. Another 9 go
    // past it and leave nothing due.
    EXPECT_NEAR(world.SecondsUntilNeeded(), 8, 0.02);
    EXPECT_LE(FramesOfASleepingWindow(9), 2);
    EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded()));
}

// The window's own loop, as the game runs it: it sleeps while nothing is due, and a wake asked for from one of Qt's
// callbacks while it sleeps ends that sleep.
// A wake in no number of seconds, from a deadline gone wrong, is one at once.
TEST_F(Routines, AWakeAskedForBetweenFramesEndsTheWindowsSleep) {
    for (const double seconds : {0.0, std::nan("")}) {
        // Gives each pass a new world, so the reference to it is taken afterwards.
        Restart();
        World& world = World::Current();
        int frames = 0;
        std::optional<int> framesBeforeWake;
        // The exit timer below is bound to this object and dies with it at the end of the pass, so
        // the first pass's timer cannot end the second one's loop.
        QObject context;
        // Ends the loop should the frame never come.
        QTimer::singleShot(10'000, &context, [] { QCoreApplication::exit(); });
        // Fires once frames have stopped coming for a while, as the window has gone to sleep.
        QTimer asleep;
        asleep.setSingleShot(true);
        QObject::connect(&asleep, &QTimer::timeout, [&] {
            framesBeforeWake = frames;
            world.WakeIn(seconds);
        });
        Owner counting;
        // Each frame starts the 50 ms timer anew, so it fires once no frame has come for that
        // long. The first frame after the wake ends the loop.
        world.OnSettled.Connect(counting, [&] {
            ++frames;
            if (framesBeforeWake)
                world.Quit();
            else
                asleep.start(50);
        });
        world.Run();
        ASSERT_TRUE(framesBeforeWake) << seconds;
        // Exactly one frame follows the wake. None would mean the loop was ended by the ten-second
        // exit, more that it did not stop when told to.
        EXPECT_EQ(frames, *framesBeforeWake + 1) << seconds;
        EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded())) << seconds;
    }
}

// Minimised, the game runs no frames, so the window's loop sleeps until it is shown again, which wakes it at once.
TEST_F(Routines, AMinimisedWindowSleepsUntilItIsShownAgain) {
    World& world = World::Current();
    // The frames' timer is the only timer of the loop; a timer's events go to the timer itself.
    struct TimerTicks : QObject {
        int count = 0;
        bool eventFilter(QObject* receiver, QEvent* event) override {
            // Counts ticks of unnamed timers, which is why the test's own restore timer is given a
            // name.
            if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(receiver) && receiver->objectName().isEmpty())
                ++count;
            // Lets the event go on to its timer; true would swallow it and the timer would never
            // fire.
            return false;
        }
    } ticks;
    QCoreApplication::instance()->installEventFilter(&ticks);
    QObject context;
    QTimer::singleShot(10'000, &context, [] { QCoreApplication::exit(); });
    int frames = 0;
    std::optional<int> ticksWhileMinimised;
    std::optional<int> framesAtRestore;
    QTimer restore;
    restore.setObjectName("restore");
    restore.setSingleShot(true);
    QObject::connect(&restore, &QTimer::timeout, [&] {
        // Both figures are taken before the window is shown again, so that frames caused by
        // showing it are not counted, and the next frame finds framesAtRestore set and quits.
        ticksWhileMinimised = ticks.count;
        framesAtRestore = frames;
        Probe::SetMinimised(false);
    });
    Owner counting;
    world.OnSettled.Connect(counting, [&] {
        ++frames;
        if (framesAtRestore) {
            world.Quit();
        } else if (!world.IsPaused() && frames == 1) {
            Probe::SetMinimised(true);
        }
    });
    world.OnPause.Connect(counting, [&](bool paused) {
        // Counting starts afresh at the pause, and the window is shown again a second later, so
        // the count covers just the minimised time.
        if (paused) {
            ticks.count = 0;
            restore.start(1000);
        }
    });
    world.Run();
    QCoreApplication::instance()->removeEventFilter(&ticks);
    ASSERT_TRUE(ticksWhileMinimised);
    EXPECT_LE(*ticksWhileMinimised, 1);
    EXPECT_GT(frames, *framesAtRestore);
    EXPECT_FALSE(world.IsPaused());
}

// A hurried routine has its frames at once only while the next one would show nothing new and it goes on in it.
TEST_F(Routines, AHurriedRoutinesFramesComeAtOnceOnlyWhileNothingMoves) {
    struct Still : Component {};
    // Its Update does nothing, but having one is enough to count as something that moves. Still
    // has none.
    struct Spinning : Component {
        void Update() override {}
    };
    World& world = World::Current();
    Owner owner;
    bool ready = false;
    // Takes a function rather than a wait, since the loop needs a new wait each time round.
    const auto hurried = [&](std::function<Suspension()> wait) -> Routine {
        HurryFrames();
        for (;;)
            co_await wait();
    };
    const auto everyFrame = [&]() -> Routine {
        for (;;)
            co_await NextFrame();
    };
    const auto hurriedUntilReady = [&]() -> Routine {
        HurryFrames();
        const auto isReady = [&] { return ready; };
        co_await WaitUntil(isReady);
    };
    const auto goOn = [&] { owner.StartRoutine(hurried(NextFrame)); };
    // Each case names what is going on, starts it, and says whether the world should then hurry.
    // In "a condition that holds", the flag is set after the routine has reached its wait. The
    // updating component is given a Step to get started, while the other is looked at before it
    // starts.
    const std::tuple<const char*, std::function<void(const Node&)>, bool> cases[] = {
        {"next frame", [&](const Node&) { goOn(); }, true},
        {"not hurried", [&](const Node&) { owner.StartRoutine(everyFrame()); }, false},
        {"a time", [&](const Node&) { owner.StartRoutine(hurried([] { return Wait(1); })); }, false},
        {"a condition yet to hold", [&](const Node&) { owner.StartRoutine(hurriedUntilReady()); }, false},
        {"a condition that holds", [&](const Node&) { owner.StartRoutine(hurriedUntilReady()), ready = true; }, true},
        {"a tween", [&](const Node& node) { goOn(), owner.Play(Fade(node, 0.5f, 1)); }, false},
        {"a component to start", [&](const Node& node) { goOn(), node.Add<Still>(); }, true},
        {"a component that updates", [&](const Node& node) { goOn(), node.Add<Spinning>(), Step(); }, false},
    };
    for (const auto& [name, start, atOnce] : cases) {
        const Node node = Node::Create("Card");
        start(node);
        EXPECT_EQ(world.IsHurried(), atOnce) << name;
        // Stopping the routine must end its hurry too. The flag is cleared and time advanced so
        // that nothing of this case reaches the next.
        owner.StopAll();
        node.Destroy();
        ready = false;
        Advance(1.1);
        EXPECT_FALSE(world.IsHurried()) << name << ", once the routine has ended";
    }
}

TEST_F(Routines, WhatAsksEveryFrameMovesOrIsPostedKeepsTheWorldAwake) {
    World& world = World::Current();
    Owner owner;
    const Node node = Node::Create("Card");
    bool ready = false;
    const auto waitUntil = [&]() -> Routine { co_await WaitUntil([&] { return ready; }); };
    const auto nextFrame = [&]() -> Routine {
        for (;;)
            co_await NextFrame();
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"condition", [&] { owner.StartRoutine(waitUntil()); }},
        {"every frame", [&] { owner.StartRoutine(nextFrame()); }},
        {"tween", [&] { owner.Play(Fade(node, 0.5f, 1)); }},
        {"posted", [&] { world.Post([] {}); }},
    };
    for (const auto& [name, start] : cases) {
        // Lets the world settle first, so that the 0 read after start() comes from this case
        // alone.
        Step();
        ASSERT_TRUE(std::isinf(world.SecondsUntilNeeded())) << name;
        start();
        EXPECT_EQ(world.SecondsUntilNeeded(), 0) << name;
        owner.StopAll();
        ready = true;
        Advance(1.1);
        ready = false;
    }
}

TEST_F(Tweens, ASequenceStartsEachPartFromWhereThingsAreAndCarriesLeftoverTime) {
    const Node node = Node::Create("Card");
    Owner owner;
    Vec2 atCallback;
    const Tween flight = owner.Play(Sequence()
                                        .Append(Move(node, {2, 0}, 0.105f))
                                        .Join(Fade(node, 0.5f, 0.05f))
                                        .AppendCallback([&] { atCallback = node.Position(); })
                                        .Append(Move(node, {2, 3}, 0.39f).SetEase(Ease::Linear)));
    // The first part lasts 0.105 seconds, the longer of the move and the fade. That leaves 0.195
    // of the second move's 0.39, exactly half, so y is 1.5. Time lost between the parts would show
    // as a smaller y.
    Advance(0.3);
    EXPECT_NEAR(atCallback.x, 2, 1e-4);
    EXPECT_NEAR(node.Position().x, 2, 1e-4);
    EXPECT_NEAR(node.Position().y, 1.5, 0.01);
    EXPECT_FLOAT_EQ(node.Alpha(), 0.5f);
    Advance(0.2);
    EXPECT_FALSE(flight.IsPlaying());
    EXPECT_NEAR(node.Position().y, 3, 1e-4);
}

TEST_F(Tweens, AMoveInATurnedAndScaledParentGoesStraightToItsWorldPoint) {
    const Node parent = Node::Create("Hand");
    parent.SetPosition({1, -1});
    parent.SetRotation(90);
    parent.SetScale(2);
    const Node card = Node::Create("Card", parent);
    card.SetPosition({-2, 3});
    Owner owner;
    owner.Play(Move(card, {4, 1}, 1).SetEase(Ease::Linear));
    Advance(0.5);
    // Halfway between (-2, 3) and (4, 1) in world terms is (1, 2). Mixing in the parent's turn,
    // scale or offset would put the card elsewhere.
    EXPECT_NEAR(card.Position().x, 1, 1e-3);
    EXPECT_NEAR(card.Position().y, 2, 1e-3);
    Advance(0.6);
    EXPECT_NEAR(card.Position().x, 4, 1e-3);
    EXPECT_NEAR(card.Position().y, 1, 1e-3);
}

TEST_F(Tweens, AKilledOrOrphanedOneCallsNothingMore) {
    int shown = 0;
    int completed = 0;
    const auto counter = [&] {
        return Count(0, 100, 1, [&](int value) { shown = value; }).OnComplete([&] { ++completed; });
    };
    {
        Owner owner;
        // Killed before any frame, so it shows nothing. The second is left to run for half its
        // time, until its owner goes at the end of the block.
        owner.Play(counter()).Kill();
        owner.Play(counter());
        Advance(0.5);
    }
    Advance(1);
    // With the default ease, half the time brings the count to about 75 of 100. It must stay there
    // through the further second, in which it would have reached 100 and completed.
    EXPECT_NEAR(shown, 75, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, ACountShowsEachFigureOnceOnItsWay) {
    std::vector<int> shown;
    Owner owner;
    owner.Play(Count(2, 5, 1, [&](int value) { shown.push_back(value); }).SetEase(Ease::Linear));
    Advance(1.5);
    // Far more frames pass than there are figures, so a figure that has not changed is not
    // reported again. The starting 2 is reported as well.
    EXPECT_THAT(shown, testing::ElementsAre(2, 3, 4, 5));
}

TEST(Eases, AllStartAtZeroAndEndAtOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Looks just inside both ends, so that a curve that jumps to 0 or 1 at the very end does
        // not pass.
        EXPECT_NEAR(Evaluate(ease, 1e-4f), 0, 0.01) << ToString(ease);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-4f), 1, 0.01) << ToString(ease);
    }
}

} // namespace
} // namespace spades
