/*
 * Checks the small helpers that the rest of the program leans on: object pooling, device codes and
 * screen layout, delayed calls, list and JSON utilities, and conversions. Apart from the
 * conversions, the tests run in a world whose time moves when Step or Advance is called, so
 * whatever waits for a frame or a delay can be checked exactly before and after it. The pool tests
 * share one Recycler and one template, and read its state from the children of its recycle bin.
 */
#include "engine/display.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/device/device_utils.h"
#include "foundation/device/native_tools.h"
#include "foundation/device/safe_area_panel.h"
#include "foundation/persistence/json_utils.h"
#include "foundation/pooling/recycler.h"
#include "foundation/runtime/cdebug.h"
#include "foundation/runtime/color_helper.h"
#include "foundation/runtime/component_ext.h"
#include "foundation/runtime/string_extensions.h"
#include "foundation/runtime/thread_helper.h"
#include "foundation/runtime/ui_utils.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;

class RecyclerTest : public WorldTest {
protected:
    // Writes down the pool's calls in order, so that a hook run twice or left out shows in Story.
    struct Row : PoolingObject {
        void OnCreation() override { Story += "out "; }
        void OnRecycled() override { Story += "back "; }
        std::string Story;
    };

    // Counts the objects of all templates together.
    size_t Waiting() const { return _Pool.RecycleBin().Children().size(); }

    Recycler& _Pool = Node::Create("Pool").Add<Recycler>();
    PoolTemplate _Row{"Row", []() -> PoolingObject& { return Node::Create("Row").Add<Row>(); }};
};

TEST_F(RecyclerTest, HandsAReturnedObjectOutOnceMore) {
    _Pool.Create(_Row);
    auto& second = static_cast<Row&>(_Pool.Create(_Row));
    _Pool.Recycle(second);
    // The second return must change nothing. If the object were queued twice, two later calls
    // would hand out the same one, and Story would hold "back" twice.
    _Pool.Recycle(second);
    EXPECT_FALSE(second.Self().IsActive());

    // Numbers run across templates: the two rows took 1 and 2, so this one is 3. It has the same
    // factory but another name, and so does not receive the row that is waiting.
    EXPECT_EQ(_Pool.Create({"Other", _Row.Make}).PoolingObjectID(), 3);
    EXPECT_EQ(&_Pool.Create(_Row), &second);
    EXPECT_EQ(second.Story, "out back out ");
    // The reused row kept its number 2, so the next new object gets 4.
    EXPECT_EQ(_Pool.Create(_Row).PoolingObjectID(), 4);
}

TEST_F(RecyclerTest, TrimsTenAtATimeAndLeavesAQueueWithoutALimitAlone) {
    const PoolTemplate unlimited{"Unlimited", _Row.Make};
    _Pool.InitializeQueue(unlimited, 0, 0);
    for (int i = 0; i < 25; ++i) {
        _Pool.Recycle(_Pool.PreWarm(_Row));
        _Pool.Recycle(_Pool.PreWarm(unlimited));
    }
    // The row queue was given no settings and shrinks from 25 to 15 to 10, where it stops. The 25
    // unlimited objects are part of every count.
    for (const size_t left : {15, 10, 10}) {
        Advance(10.1);
        EXPECT_EQ(Waiting(), 25 + left);
    }
}

TEST_F(RecyclerTest, WarmsUpOneObjectAFrameAsFarAsTheLimit) {
    _Pool.InitializeQueue(_Row, 3, 5);
    // Filling stops at 3, the first number given to the queue, so the fourth frame adds nothing.
    for (const size_t made : {1, 2, 3, 3}) {
        Step();
        EXPECT_EQ(Waiting(), made);
    }
}

using DeviceHelpersTest = WorldTest;

TEST_F(DeviceHelpersTest, CodesAreLowerCaseUpToDateAndKeepTheRegion) {
    // The outdated codes iw and in become he and id, while the region IN stays "in". Without a
    // region, "pt" gets the country br.
    for (const auto& [device, codes] :
         {std::pair{"IW-IL", "he-il il"}, {"in-IN", "id-in in"}, {"pt-PT", "pt-pt pt"}, {"pt", "pt br"}}) {
        _Options.Language = device;
        Restart();
        EXPECT_EQ(NativeTools::GetLanguageCode() + " " + NativeTools::GetCountryCode(), codes);
    }
}

TEST_F(DeviceHelpersTest, TheWatcherAnnouncesANewSizeOnceAndKeepsItsFirstClass) {
    // Set before the watcher is first asked for, so this is its starting size and is not
    // announced.
    Display::Resize(500, 700);
    DeviceUtils& watcher = DeviceUtils::Instance();
    std::vector<Vec2> sizes;
    watcher.OnResolutionChange.Connect(watcher, [&](Vec2 size) { sizes.push_back(size); });
    Advance(0.5);
    Display::Resize(500, 1170);
    Advance(0.5);
    EXPECT_THAT(sizes, ElementsAre(Vec2{500, 1170}));
    // 1170 / 500 is 2.34. The ratio follows the new size, but the class remains that of the first
    // one, 700 / 500 = 1.4.
    EXPECT_FLOAT_EQ(watcher.Ratio(), 2.34f);
    EXPECT_EQ(watcher.DeviceRatio(), DeviceRatio::Ratio_1_7);
}

TEST_F(DeviceHelpersTest, APanelKeepsToTheSafeArea) {
    const Node panel = Node::Create("Panel");
    panel.Add<SafeAreaPanel>();
    const auto& captured = Node::Create("Captured").Add<SafeAreaPanel>(SafeAreaPanel::Screen::CapturedOnce);
    Step();
    Display::SetSafeArea({0, 80, 540, 880});
    // The layout has two units to a pixel, so 880 pixels are 1760 units. The area's middle lies at
    // 80 + 440 = 520 of 960 pixels, 40 above the screen's middle, which gives a position of 80
    // units.
    EXPECT_NEAR(panel.Size().y, 1760, 0.1);
    EXPECT_NEAR(panel.LocalPosition().y, 80, 0.1);

    Display::Resize(540, 1200);
    Display::SetSafeArea({0, 96, 540, 800});
    EXPECT_NEAR(panel.Size().y, 1600, 0.1);
    // The new inset of 96 is still divided by the old height of 960, not by 1200.
    EXPECT_FLOAT_EQ(captured.Anchors().y, 96 / 960.f);
}

using RuntimeHelpersTest = WorldTest;

TEST_F(RuntimeHelpersTest, DelayedAndPostedCallsComeInTheirTime) {
    Owner owner;
    std::string story;
    ComponentExt::DelayedInvoke(
        owner, [&] { story += "late"; }, 1);
    // The thread is joined before the frame, so the call is surely queued by then, and runs when
    // the main thread steps.
    std::thread([&] {
        ThreadHelper::RunOnMainThread([&] {
            ComponentExt::DelayedInvoke(
                owner, [&] { story += "end "; }, 0);
            story += "posted ";
        });
    }).join();
    Step();
    EXPECT_EQ(story, "posted end ");
    Advance(1.1);
    EXPECT_EQ(story, "posted end late");
}

TEST_F(RuntimeHelpersTest, ShuffleMovesEveryElementAndRemovalSkipsNone) {
    for (int turn = 0; turn < 20; ++turn) {
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list);
        // These are the two orders of three elements that leave none in its place. An even shuffle
        // would give one of them in a third of the turns, so twenty turns expose it.
        EXPECT_THAT(list, testing::AnyOf(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
    }
    std::vector list{1, 2, 3, 4};
    std::vector<int> visited;
    // A plain index loop would go from 1 straight to 3, since erasing 1 moves 2 into the place
    // already visited.
    ListExtensions::ForEachRemovalSafe(list, [&](int element) {
        visited.push_back(element);
        if (element != 3)
            std::erase(list, element);
    });
    EXPECT_THAT(visited, ElementsAre(1, 2, 3, 4));
}

TEST_F(RuntimeHelpersTest, PlainJsonFilesAreIndentedAroundTheirStrings) {
    using Lists = std::map<std::string, std::vector<std::string>>;
    // The string holds a quote, a comma and braces, which must not be taken for structure. It ends
    // in a backslash, whose escaped form must not hide the closing quote.
    const Lists lists{{"a", {"x\",{y}\\", "z"}}};
    const std::string path = _Folder.Path() + "/lists.json";
    EXPECT_THAT(JSONUtils::LoadInfo<Lists>(path), testing::IsEmpty());
    EXPECT_THAT(_Complaints, ElementsAre("File does not exist: " + path));

    JSONUtils::SaveInfo(lists, path);
    EXPECT_EQ(Files::Read(path), "{\n\t\"a\": [\n\t\t\"x\\\",{y}\\\\\",\n\t\t\"z\"\n\t]\n}");
    EXPECT_EQ(JSONUtils::LoadInfo<Lists>(path), lists);
    EXPECT_THAT(JSONUtils::LoadInfo<Lists>(_Folder.Write("cut.json", "{\"a\":[")), testing::IsEmpty());
}

TEST(ConversionsTest, ReadColoursAndStripBlanksOfAnyScript) {
    EXPECT_EQ(ColorHelper::HexToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(ColorHelper::ColorToHex(ColorHelper::HexToColor("0x00ff7f")), "00FF7F");
    EXPECT_THROW(ColorHelper::HexToColor("#12G"), Error);
    // U+3000 is the wide space of East Asian text. It takes three bytes in UTF-8, and the bytes of
    // é must survive its removal.
    EXPECT_EQ(StringExtensions::RemoveWhitespace(" a\tb\u3000é\n"), "abé");
}

} // namespace
} // namespace spades
