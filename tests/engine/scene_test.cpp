/*
 * Drives the engine through a live world: templates are written as QML text, made into nodes, then
 * pressed, dragged, advanced in time and looked at through `Probe`. Most tests build one small
 * screen with `Make`, change it as game code would, and check colours at points, click counts or
 * properties. Points are in world units with the origin at the middle of the screen, while
 * templates count pixels from the top left. Changes that need a frame are followed by `Step` or
 * `Advance`, and reading a colour or the drawn pixels also brings the picture up to date.
 */
#include "base/text.h"
#include "engine/bundle.h"
#include "engine/display.h"
#include "engine/pager.h"
#include "engine/probe.h"
#include "engine/recycling_list.h"
#include "engine/scene.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Scenes : public WorldTest {
protected:
    // An instance of a template that has this body in a `Screen`.
    Node Make(const std::string& body) {
        // The file name is the same on every call, and a template is compiled once for its name,
        // so a test that needs a second, different body must write it under another name, as
        // `control` and `draw` do below. The name also matters to the test of missing parts, which
        // looks for "Trial" in the message.
        const std::string text = "import QtQuick\nimport Engine\nimport Kit\nScreen {\n" + body + "\n}";
        return Asset(_Folder.Write("Trial.qml", text)).Instantiate();
    }

    // Press and release at one point with no move between them, which is what counts as a click.
    // No step is taken, so callers see what the click does at once.
    static void TapAt(Vec2 point) {
        Probe::Press(point);
        Probe::Release(point);
    }

    // Handed over with each click, drag and submit handler. As a member of the fixture it lasts
    // through the whole test body.
    Owner _Owner;
};

// Writes down its callbacks in the order in which they come, so that a test can compare a whole
// life as one string. Each word but the last ends in a space, as nothing may follow "destroy".
struct Diarist : Component {
    explicit Diarist(std::string& diary) : Diary(diary) {}

    void Awake() override { Diary += "awake "; }
    void OnEnable() override { Diary += "enable "; }
    void Start() override { Diary += "start "; }
    void Update() override { Diary += "update "; }
    void OnApplicationPause(bool) override { Diary += "pause "; }
    void OnDisable() override { Diary += "disable "; }
    void OnDestroy() override { Diary += "destroy"; }

    // A reference, so the string must outlive the component. The test below sees to it by
    // unloading the scene, and with it the component, while its local string still exists.
    std::string& Diary;
};

TEST_F(Scenes, AComponentFollowsItsObjectAndEndsWithItsScene) {
    std::string diary;
    Scene().Define("Splash", [](const Node&) {});
    Scene().LoadAdditive("Splash");
    // Created after "Splash" was loaded, so this object and its child go with that scene. The
    // manager would too, but for `DontDestroyOnLoad`.
    const Node parent = Node::Create("Parent");
    const Node lasting = Node::Create("Manager");
    Scene().DontDestroyOnLoad(lasting);
    const Ref<Diarist> diarist = Node::Create("Child", parent).Add<Diarist>(diary);
    // Awake and enable come with `Add`, but start and the first update only with this step. The
    // step taken while the parent is hidden adds no update, and showing the parent enables the
    // child again without a second awake or start.
    Step();
    parent.Hide();
    Step();
    parent.Show();
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
    EXPECT_EQ(std::exchange(diary, ""), "awake enable start update disable enable pause pause ");

    Scene().Unload("Splash");
    Step();
    // Only the end is compared, so an update before the unloading takes effect is allowed. The
    // destroy must come after a disable, as the component was still enabled.
    EXPECT_THAT(diary, testing::EndsWith("disable destroy"));
    EXPECT_FALSE(diarist || parent);
    EXPECT_TRUE(lasting);
}

TEST_F(Scenes, WhatIsMissingIsNamed) {
    // A plain `Item`, so the part exists but cannot serve as a button: asking for "Lid" fails on
    // the name, while making a `Button` of "Box" fails on the kind.
    const Node trial = Make("Item { objectName: 'Box' }");
    EXPECT_THAT([] { Instantiate("nowhere", "Splash"); }, ThrowsMessage<Error>(HasSubstr("nowhere")));
    EXPECT_THAT([] { Instantiate("ui", "UINothing"); }, ThrowsMessage<Error>(HasSubstr("UINothing")));
    EXPECT_THAT([&] { trial.Part("Lid"); }, ThrowsMessage<Error>(AllOf(HasSubstr("Trial"), HasSubstr("Lid"))));
    EXPECT_THAT([&] { Button(trial.Part("Box")); }, ThrowsMessage<Error>(HasSubstr("\"Box\" that is not a Touch")));
    EXPECT_THAT([&] { ClipPlayer(trial).Play("Wave"); }, ThrowsMessage<Error>(HasSubstr("Wave")));
}

// Start-up has templates compiled on Qt's loading thread while it goes on. The first instance waits for the rest.
TEST_F(Scenes, ATemplateCompiledAheadIsMadeAtOnceAndTellsOfItsFaults) {
    const Asset sound(_Folder.Write("Ahead.qml", "import QtQuick\nItem { objectName: 'Box'; width: 7 }"));
    const Asset faulty(_Folder.Write("Faulty.qml", "import QtQuick\nItem { width: }"));
    for (const Asset& asset : {sound, faulty}) {
        // Asking twice must do no harm, whether the first compilation is still running or done.
        // The faulty template must not throw here either: its error is kept for `Instantiate`,
        // where a caller can be told.
        asset.CompileAhead();
        asset.CompileAhead();
    }
    EXPECT_EQ(sound.Instantiate().GetFloat("width"), 7);
    // Asking once more after an instance was made must leave the template usable.
    sound.CompileAhead();
    EXPECT_EQ(sound.Instantiate().GetFloat("width"), 7) << "compiled already";
    EXPECT_THAT([&] { faulty.Instantiate(); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Faulty"), HasSubstr("Faulty.qml:2"))));
}

TEST_F(Scenes, ASortingOrderDecidesWhatIsSeenAndTappedWhateverTheParent) {
    const Node trial = Make(R"(
        Item {
            objectName: "Hand"; anchors.fill: parent
            Touch { objectName: "Card"; x: 440; y: 860; width: 200; height: 200; Plate { anchors.fill: parent; color: "red" } }
        }
        Touch { objectName: "Cover"; anchors.fill: parent; Plate { anchors.fill: parent; color: "blue" } })");
    // The card's 200 pixels from 440 and 860 put its middle at 540 and 960, which is the world's
    // origin. The cover is declared later and so lies above it even before any sorting order is
    // set.
    const Button card = trial.Part("Card");
    int clicks = 0;
    card.OnClick(_Owner, [&] { ++clicks; });
    trial.Part("Cover").SetSortingOrder(110);
    TapAt({});
    EXPECT_EQ(clicks, 0);
    // A control that is wholly covered has no point at which a tap would reach it, and the result
    // is then empty.
    EXPECT_FALSE(Probe::TapPoint(card));

    // 112 beats the cover's 110 although the card's parent has no order of its own. The lifted
    // card must still take its parent's scale: it reaches 100 pixels from the middle, or 200 once
    // doubled, and 0.9 units is about 173 pixels, so this tap lands only if the scale is followed.
    card.SetSortingOrder(112);
    trial.Part("Hand").SetScale(2);
    TapAt({0.9f, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Probe::ColorAt({0.9f, 0}), (Color{1, 0, 0}));

    // The card still lies on top at the middle, so the tap is not counted because the card refuses
    // it, not because something else covers it.
    card.SetInteractable(false);
    TapAt({});
    EXPECT_EQ(clicks, 1);
    // Being lifted does not free the card from its parent's visibility: with the hand hidden, the
    // cover's blue shows.
    trial.Part("Hand").Hide();
    EXPECT_EQ(Probe::ColorAt({}), (Color{0, 0, 1}));
}

// A lifted card rides on a carrier that must follow its hand wherever whatever holds the hand takes it: each change
// below is made after the carrier has followed once, and the card must show at its new place in the next picture. Where
// code finds the card before that picture, as a move starting from it does, is where the picture shows it.
TEST_F(Scenes, ALiftedCardFollowsWhateverMovesOrFadesItsHand) {
    // One way of changing what holds the card. `Red` is a point the card must cover afterwards,
    // and `Opacity` is the share of red expected there over the blue plate.
    struct Case {
        const char* Change;
        std::function<void(const Node&)> Apply;
        Vec2 Red;
        float Opacity = 1;
    };
    // The card's middle is at 700 + 100 = 800 pixels, 260 right of the screen's middle, and at 192
    // pixels a unit that is 1.354. Shifted by 270 it spans 970 to 1170, and doubled about the
    // middle it spans 860 to 1260. Either way it covers 2.5 units, which is pixel 1020, and has
    // left pixel 800, so one pair of points serves for both. Half a turn mirrors the card to
    // -1.354.
    const Vec2 shifted{2.5f, 0}, home{1.354f, 0}, turned{-1.354f, 0};
    const std::vector<Case> cases = {
        {"moved by an anchor", [](const Node& trial) { trial.Set("shift", 270.0); }, shifted},
        {"moved by a row", [](const Node& trial) { trial.Part("Spacer").Set("width", 270.0); }, shifted},
        {"moved by a template's transform", [](const Node& trial) { trial.Set("slide", 270.0); }, shifted},
        {"faded", [](const Node& trial) { trial.Part("Table").SetAlpha(0.5f); }, home, 0.5f},
        {"scaled", [](const Node& trial) { trial.Part("Table").SetScale(2); }, shifted},
        {"stretched",
         [](const Node& trial) {
             trial.Part("Frame").SetScale({2, 1});
         },
         shifted},
        {"stretched further",
         [](const Node& trial) {
             // The picture taken between the two scales lets the carrier settle at 1.5 first, so
             // the second change is from one stretch to another and not from none.
             trial.Part("Frame").SetScale({1.5f, 1});
             Probe::ColorAt({});
             trial.Part("Frame").SetScale({2, 1});
         },
         shifted},
        {"turned", [](const Node& trial) { trial.Part("Table").SetRotation(180); }, turned},
        {"reparented", [](const Node& trial) { trial.Part("Table").SetParent(trial.Part("Shelf"), false); }, shifted},
        {"moved while hidden",
         [](const Node& trial) {
             // Pictures are taken both before and after the move, so the carrier goes through
             // frames in which its card is hidden. Showing the card again must still bring it up
             // at the new place.
             trial.Part("Card").Hide();
             Probe::ColorAt({});
             trial.Set("shift", 270.0);
             Probe::ColorAt({});
             trial.Part("Card").Show();
         },
         shifted},
        {"moved under a lifted hand",
         [](const Node& trial) {
             // The hand gets a carrier of its own, below the card's 112. The card then follows
             // something that is itself following the table.
             trial.Part("Hand").SetSortingOrder(100);
             Probe::ColorAt({});
             trial.Set("shift", 270.0);
         },
         shifted},
        {"faded under a lifted hand",
         [](const Node& trial) {
             // The fade is set two levels above the hand, on the frame, and must reach the card
             // through both carriers.
             trial.Part("Hand").SetSortingOrder(100);
             Probe::ColorAt({});
             trial.Part("Frame").SetAlpha(0.5f);
         },
         home, 0.5f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Change);
        const Node trial = Make(R"(
            property real shift
            property real slide
            Plate { anchors.fill: parent; color: "blue" }
            Item { objectName: "Shelf"; x: 270; width: 1080; height: 1920 }
            Row {
                Item { objectName: "Spacer"; width: 0; height: 1920 }
                Item {
                    objectName: "Frame"; width: 1080; height: 1920
                    Item {
                        objectName: "Table"; width: 1080; height: 1920
                        anchors.left: parent.left; anchors.leftMargin: shift
                        transform: Translate { x: slide }
                        Item {
                            objectName: "Hand"; anchors.fill: parent
                            Plate { objectName: "Card"; x: 700; y: 860; width: 200; height: 200; color: "red" }
                        }
                    }
                }
            })");
        // Lifting the card and then taking a picture makes the carrier follow once, so a value
        // merely copied at the time of lifting cannot pass for following.
        trial.Part("Card").SetSortingOrder(112);
        ASSERT_EQ(Probe::ColorAt(home), (Color{1, 0, 0}));
        // Shows that the new place was blue before the change. The faded cases stay at home, where
        // red has just been asserted.
        if (each.Red != home) {
            ASSERT_EQ(Probe::ColorAt(each.Red), (Color{0, 0, 1}));
        }
        each.Apply(trial);
        // Read before the next picture is taken and compared with the position after it, so the
        // order of these lines matters: reading the colour first would already have moved the
        // carrier.
        const Vec2 found = trial.Part("Card").Position();
        const Color seen = Probe::ColorAt(each.Red);
        EXPECT_NEAR(found.x, trial.Part("Card").Position().x, 1e-4f);
        EXPECT_NEAR(found.y, trial.Part("Card").Position().y, 1e-4f);
        // Over blue, a red card of opacity 0.5 gives 0.5 red and 0.5 blue, and an opaque one gives
        // 1 and 0.
        EXPECT_NEAR(seen.r, each.Opacity, 0.01f);
        EXPECT_NEAR(seen.b, 1 - each.Opacity, 0.01f);
        if (each.Red != home) {
            EXPECT_EQ(Probe::ColorAt(home), (Color{0, 0, 1})) << "left behind";
        }
        // The step lets the destruction take effect, so the next case does not find this card in
        // its pictures.
        trial.Destroy();
        Step();
    }
}

// Parts that only draw are left out of the search for what a press reaches, so a control that code puts into one later
// must still be reached: made there, moved there, or put there from a sorting order.
TEST_F(Scenes, AControlPutIntoAPartThatOnlyDrawsTakesTaps) {
    const Node trial = Make(R"(
        Sprite { objectName: "Picture"; anchors.fill: parent }
        Item { objectName: "Frame"; anchors.fill: parent; Plate { objectName: "Face"; anchors.fill: parent } }
        Item { objectName: "Shelf"; anchors.fill: parent })");
    // Without anchors the control starts at its parent's top left corner, and its 2000 pixels each
    // way still cover the middle, where the taps go.
    const Asset control(_Folder.Write("Control.qml", "import Engine\nTouch { width: 2000; height: 2000 }"));
    int clicks = 0;
    // Gives the control a handler, taps the middle and sets the count back to 0 for the next call.
    // Exactly one click is required, so a tap that is delivered twice fails as well.
    const auto tapped = [&](const Node& made) {
        Button(made).OnClick(_Owner, [&] { ++clicks; });
        TapAt({});
        return std::exchange(clicks, 0) == 1;
    };

    EXPECT_TRUE(tapped(control.Instantiate(trial.Part("Picture")))) << "made in a picture";
    // Takes the first control away with its picture, so it cannot have a part in the later taps.
    trial.Part("Picture").Destroy();
    Step();

    // Made in the shelf first, so that the move itself must make both the face and the frame
    // around it open to presses.
    const Node moved = control.Instantiate(trial.Part("Shelf"));
    moved.SetParent(trial.Part("Face"));
    EXPECT_TRUE(tapped(moved)) << "moved into a plate within a plain item";

    const Node lifted = Node::Create("Holder", trial.Part("Shelf"));
    const Node inner = control.Instantiate(lifted);
    // Setting an order lifts the control away from its holder and clearing it puts it back. The
    // holder was empty when created, and must be searched again after the return.
    inner.SetSortingOrder(5);
    inner.ClearSortingOrder();
    EXPECT_TRUE(tapped(inner)) << "made in an empty object, and back from a sorting order";
}

TEST_F(Scenes, ADragIsNoClickAndEndsEvenOutsideTheWindow) {
    const Button card = Make("Touch { objectName: 'Card'; anchors.fill: parent }").Part("Card");
    std::vector<DragPhase> phases;
    // A press that has turned into a drag must not end as a click too, so this handler fails the
    // test if it runs at all.
    card.OnClick(_Owner, [] { FAIL(); });
    card.OnDrag(_Owner, [&](DragPhase phase, Vec2) { phases.push_back(phase); });
    Probe::Press({});
    // 20 units up is far beyond the window, whose upper edge is about 5 units from the middle.
    // Both the move and the release must still reach the card that was pressed.
    Probe::Move({0, 20});
    Probe::Release({0, 20});
    EXPECT_THAT(phases, ElementsAre(DragPhase::Begin, DragPhase::Move, DragPhase::End));
}

TEST_F(Scenes, AClipRunsOnTheWorldsClockAtItsSpeed) {
    const Animator trial = Make(R"(
        Clip { name: "Fade"; Track { property: "opacity"; times: [0, 2]; values: [1, 0]; ease: "Linear" } })");
    // At double speed the clip of 2 seconds takes 1 second of the world's time, which is what
    // `Play` returns. Half a second in, the opacity has gone halfway from 1 to 0.
    trial.SetSpeed("Fade", 2);
    EXPECT_FLOAT_EQ(trial.Play("Fade"), 1);
    Advance(0.5);
    EXPECT_NEAR(trial.Alpha(), 0.5, 0.01);
    Advance(0.5);
    EXPECT_FALSE(trial.IsPlaying("Fade"));
}

// Whether an object is another's child agrees with its parent, for objects lifted to the root by a sorting order, for
// the stage's own children and for no object at all.
TEST_F(Scenes, AnObjectIsTheChildOfItsParentAlone) {
    const Node parent = Node::Create("Parent");
    const Node child = Node::Create("Child", parent);
    const Node lifted = Node::Create("Lifted", child);
    lifted.SetSortingOrder(50);
    const Node stage = parent.Parent();
    // Goes through all 25 pairs, an object with itself and the empty node with the empty node
    // among them. The two claims after the loop make sure that the agreement is not merely that
    // everything says no.
    for (const Node& node : {parent, child, lifted, stage, Node()})
        for (const Node& other : {parent, child, lifted, stage, Node()})
            EXPECT_EQ(node.IsChildOf(other), node.Parent() == other) << node.Name() << " of " << other.Name();
    EXPECT_TRUE(lifted.IsChildOf(child) && child.IsChildOf(parent));
}

// A track that gives a switch turns it in the very step in which the same numbers, on a track of their own, pass its
// threshold, rising and falling, whatever the frames' lengths; it writes the switch only as it turns.
TEST_F(Scenes, ASwitchTrackTurnsInTheStepInWhichItsNumbersPassTheThreshold) {
    const Node trial = Make(R"(
        property real level
        property bool lit
        property int turns
        onLitChanged: turns++
        Clip {
            name: "Up"
            Track { property: "level"; times: [0, 0.1]; values: [0, 1] }
            Track { property: "lit"; times: [0, 0.1]; values: [0, 1]; above: 0.5 }
        }
        Clip {
            name: "Down"
            Track { property: "level"; times: [0, 0.15]; values: [1, 0]; ease: "InQuad" }
            Track { property: "lit"; times: [0, 0.15]; values: [1, 0]; ease: "InQuad"; above: 0.5 }
        })");
    const Animator animator = trial;
    // The clips last 0.1 and 0.15 seconds. Frames of 1/60 fit 6 and 9 times, while the others
    // leave a remainder in at least one of them, so the ends are met both exactly and in
    // mid-frame.
    for (const double frame : {1.0 / 60, 1.0 / 30, 0.007, 0.0293}) {
        SCOPED_TRACE(frame);
        // Up must come before down: each clip starts from the state in which the other ends, so
        // the switch has exactly one turn to make in each, for every frame length.
        for (const auto& [clip, end] : {std::pair{"Up", true}, {"Down", false}}) {
            animator.Play(clip);
            const int turns = trial.GetInt("turns");
            while (animator.IsPlaying(clip)) {
                // Exactly at 0.5 the two tracks may fairly differ by rounding, so only values
                // clearly on one side are compared.
                if (const float level = trial.GetFloat("level"); level != 0.5f) {
                    EXPECT_EQ(trial.GetBool("lit"), level > 0.5f) << level;
                }
                Advance(frame);
            }
            EXPECT_EQ(trial.GetBool("lit"), end);
            // Counted by the template's change handler since the clip was started. More than one
            // turn would mean that the switch flickered around the threshold.
            EXPECT_EQ(trial.GetInt("turns"), turns + 1);
        }
    }
}

// A burst's particles exist exactly while its age is below 1, whatever the frames' lengths, and are gone at its end.
TEST_F(Scenes, ABurstsParticlesExistWhileItsAgeIsBelowOne) {
    const Node trial = Make(R"(
        Sparkles { id: burst; objectName: "Burst"; count: 5; seconds: 0.25 }
        readonly property bool young: burst.age < 1
        readonly property int sparks: burst.children[0].children[0].count)");
    // The readonly properties of the template are bindings, so age and particle count are read as
    // a template sees them in the same frame. `sparks` reaches the particles through the first
    // child of the first child, so it depends on how `Sparkles` is nested inside.
    const Animator animator = trial.Part("Burst");
    for (const double frame : {1.0 / 60, 1.0 / 30, 0.007, 0.0293}) {
        SCOPED_TRACE(frame);
        animator.Play("Burst");
        // Without this the loop would also pass for a burst that has no particles at any age, or
        // that never starts to play.
        bool flew = false;
        while (animator.IsPlaying("Burst")) {
            EXPECT_EQ(trial.GetInt("sparks"), trial.GetBool("young") ? 5 : 0) << trial.Part("Burst").GetFloat("age");
            flew |= trial.GetInt("sparks") > 0;
            Advance(frame);
        }
        EXPECT_TRUE(flew);
        EXPECT_FALSE(trial.GetBool("young"));
        EXPECT_EQ(trial.GetInt("sparks"), 0);
    }
}

// A track's values may follow the template's properties, and a change shows from the next step on, in mid-clip too.
TEST_F(Scenes, ATrackFollowsItsValuesAsTheyChange) {
    const Node trial = Make(R"(
        property real to: 1
        property real level
        Clip { name: "Go"; Track { property: "level"; times: [0, 1]; values: [0, to]; ease: "Linear" } })");
    const Animator animator = trial;
    animator.Play("Go");
    Advance(0.5);
    EXPECT_NEAR(trial.GetFloat("level"), 0.5, 0.02);
    trial.Set("to", 3.0);
    Advance(0.25);
    // Three quarters through, a track to 3 stands at 0.75 * 3 = 2.25. The change counts for the
    // whole track, not just for what is left: going on from 0.5 to 3 would give 1.75. The
    // tolerance is three times the earlier one, as the values now move three times as fast.
    EXPECT_NEAR(trial.GetFloat("level"), 2.25, 0.06);
    Advance(1);
    EXPECT_FLOAT_EQ(trial.GetFloat("level"), 3);
}

// As when a screen is built in the frame its clip starts: the time spent building it was never shown.
TEST_F(Scenes, AClipStartedBeforeASlowFrameShowsItsStartInTheNext) {
    const Animator trial = Make(R"(
        Clip { name: "Fade"; Track { property: "opacity"; times: [0, 0.2]; values: [1, 0]; ease: "Linear" } })");
    const float frame = 1.0f / static_cast<float>(World::Current().Time().TargetFrameRate());
    // The clip starts before the long frame, so that frame's extra 0.08 seconds fall before its
    // start has been seen.
    trial.Play("Fade");
    World::Current().Time().LengthenNextFrame(0.08);
    Step();
    // Only one regular frame has passed for the clip. At 60 frames a second that would leave 1 -
    // 0.0167 / 0.2 = 0.917, where counting the slow frame in full would give about 0.517.
    EXPECT_NEAR(trial.Alpha(), 1 - frame / 0.2f, 0.01);

    // Once it has been seen, a slow frame counts in full.
    World::Current().Time().LengthenNextFrame(0.08);
    Step();
    EXPECT_NEAR(trial.Alpha(), 1 - (2 * frame + 0.08f) / 0.2f, 0.01);
}

// Sparks and confetti move their particles only as they are laid out to be drawn, which must then show each where its
// age puts it, however many ages went by undrawn. The window's picture is
// taken as its own frames draw it.
TEST_F(Scenes, BurstsAndShowersAreDrawnWhereTheirAgeNowPutsThem) {
    int made = 0;
    // Returns the window's pixels for a burst and a shower at `age`. With `later`, they are drawn
    // once at the first age and then set to the second, so the result shows whether drawn
    // particles are moved on.
    const auto draw = [&](double age, std::optional<double> later) {
        const std::string start = std::to_string(age);
        // Each in a template of its own, as a template is compiled once for its name.
        const Node trial = Asset(_Folder.Write(Format("Burst{0}.qml", ++made), R"(
            import QtQuick
            import Engine
            Item {
                anchors.fill: parent
                Sparks { objectName: "Burst"; x: 540; y: 600; count: 12; picture: "ui/icons/sparkle"; age: )" +
                                                                                   start + R"( }
                Shower {
                    objectName: "Rain"; anchors.fill: parent; age: )" + start + R"(
                    Repeater { model: 24; Item { width: 40; height: 40; Rectangle { objectName: "Paper"; width: 36 } } }
                }
            })"))
                               .Instantiate();
        if (later) {
            // The picture itself is not needed. Taking it has the particles laid out at the
            // earlier age, which is what the later one must then replace.
            Probe::DrawnPixels();
            for (const char* part : {"Burst", "Rain"})
                trial.Part(part).Set("age", *later);
            Step();
        }
        const std::string picture = Probe::DrawnPixels();
        // The step has the template gone before the next call draws, so no picture holds particles
        // of two calls.
        trial.Destroy();
        Step();
        return picture;
    };
    // The first two pictures must differ, or the last comparison would prove nothing: particles
    // that ignored their age would look the same in all three.
    const std::string early = draw(0.2, std::nullopt);
    const std::string moved = draw(0.2, 0.55);
    // Compared whole, as a difference in megabytes of pixels would say nothing more.
    EXPECT_TRUE(moved != early);
    EXPECT_TRUE(moved == draw(0.55, std::nullopt)) << "drawn where the earlier age put them";
}

TEST_F(Scenes, AListOfTenThousandRowsHasOnlyTheCellsInView) {
    const Node trial = Make(
        "RecyclingList { objectName: 'List'; anchors.fill: parent; cellSize: 180; cell: Tile { property int row } }");
    auto& list = trial.Part("List").Add<RecyclingList>();
    // The function fills a cell for the row it is about to show. As cells are used again for other
    // rows, `row` tells whether a cell was filled anew.
    list.ShowNodes(10'000, [](const Node& cell, int index) { cell.Set("row", index); });
    list.JumpTo(5000);
    EXPECT_EQ(list.CellOf(5000).GetInt("row"), 5000);
    // The row jumped to comes to rest in the middle of the view.
    EXPECT_NEAR(list.CellOf(5000).Position().y, 0, 0.1);

    Probe::Press({0, -3});
    // A step before each move lets the list follow the finger frame by frame. The drag covers 7
    // units, about 1344 pixels or 7.5 rows of 180, which takes row 5000 out at the top and brings
    // row 5010 into view.
    for (float y = -3; y < 4; y += 0.1f) {
        Step();
        Probe::Move({0, y});
    }
    Probe::Release({0, 4});
    Step();
    EXPECT_FALSE(list.CellOf(5000));
    EXPECT_EQ(list.CellOf(5010).GetInt("row"), 5010);
    // Cells made are counted over the jump and the whole drag, so the bound holds only if those
    // that leave the view are used again.
    EXPECT_LE(list.CellsMade(), 11u);
}

TEST_F(Scenes, APagerSnapsToTheSwipedOrTappedPageAndStopsAtItsEnds) {
    const Node trial =
        Make("Pager { objectName: 'Pages'; anchors.fill: parent; pitch: 384; cell: Item { width: 384; height: 9 } }");
    auto& pager = trial.Part("Pages").Add<Pager>();
    for (int i = 0; i < 4; ++i)
        pager.AddPage();
    // The swipe is half a unit, or 96 pixels, a quarter of the pitch of 384, and it is enough to
    // turn one page.
    Probe::Press({});
    Probe::Move({-0.5f, 0});
    Probe::Release({-0.5f, 0});
    Advance(1);
    EXPECT_EQ(pager.Selected(), 1);
    // The pitch is 2 units, so with page 1 in the middle this point lies on page 2.
    TapAt({2, 0});
    EXPECT_EQ(pager.Selected(), 2);
    // There are four pages, so 9 is beyond the end and the pager stops at index 3, which must come
    // to rest in the middle.
    pager.GoTo(9);
    Advance(1);
    EXPECT_NEAR(pager.Pages()[3].Position().x, 0, 0.01);
}

TEST_F(Scenes, AFieldTakesKeysAndALabelWithoutRoomIsFound) {
    const Node trial = Make(R"(
        TextField { objectName: "Name"; y: 400 }
        Label { objectName: "Tight"; width: 60; height: 30; text: "Far too long for so small a label" }
        Label { width: 300; height: 60; text: "Fits once it shrinks a little" })");
    const TextField field = trial.Part("Name");
    std::string submitted;
    field.OnSubmit(_Owner, [&] { submitted = field.Text(); });
    TapAt(Probe::TapPoint(field).value());
    // The backspace takes away the "y" and the line break submits. The "ë" is more than one byte
    // in UTF-8, so typing must go by characters for the text to come out whole.
    Probe::Type("Zoëy\b\n");
    EXPECT_EQ(submitted, "Zoë");
    // The second label has no name and must not be listed, as shrinking its text is enough to make
    // it fit.
    EXPECT_THAT(Probe::LayoutFaults(), ElementsAre(HasSubstr("Tight")));
}

TEST_F(Scenes, ALabelShowsEachInlineEmojiByItsNumberAndPlainTextAsItIs) {
    const Label label = Make(R"(Label { objectName: "Line"; width: 600; height: 60 })").Part("Line");
    // 15 is replaced while 16 is not, so a number without an emoji leaves its tag as written, like
    // a tag that holds no number. Two tags in a row are both replaced.
    for (const auto& [written, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Well played <sprite=3>", "Well played 😎"},
             {"<sprite=15><sprite=1> and <sprite=10>", "😢😋 and 😖"},
             {"<sprite=16> and <sprite=x> stay", "<sprite=16> and <sprite=x> stay"},
             {"No emoji at all", "No emoji at all"},
             {"", ""}}) {
        label.SetRichText(written);
        EXPECT_EQ(label.Text(), shown) << written;
    }
}

} // namespace
} // namespace spades
