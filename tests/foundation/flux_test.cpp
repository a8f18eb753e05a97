/*
 * Follows events from the dispatcher to the stores, and from a store to its observers, by having
 * each append to one story that is then compared as a whole. The cases are those in which things
 * change midway: events sent or errors thrown inside a handler, stores replaced within a frame,
 * observers destroyed while being told. Scene singletons are checked at the end.
 */
#include "foundation/flux/store.h"
#include "foundation/singletons/scene_singleton.h"
#include "support/world_test.h"

#include <thread>

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Word {
    std::string Text;
};

// Each number makes a type of its own, so stores with different numbers can exist side by side.
template <int Id>
struct TrialStore : BaseSceneStore<TrialStore<Id>> {
    explicit TrialStore(std::string& story) : Story(story) {}

    int StoreID() const override { return Id; }
    void OnDispatch(IFluxEvent event) override {
        const std::string& text = event.As<Word>()->Text;
        // Written before the inner dispatch and the throw, so the story shows that the store was
        // reached even when it fails. "inner" does not match "outer", so the nesting ends after
        // one level.
        Story += std::to_string(Id) + text + " ";
        if (Id == 2 && text == "outer")
            Dispatcher::Dispatch(Word{"inner"});
        if (text == "fail")
            throw Error("the store failed");
    }

    std::string& Story;
};

struct Watcher : IObserver {
    explicit Watcher(std::function<void()> onEvent) : OnEvent(std::move(onEvent)) {}
    void Refresh(IFluxEvent event) override {
        if (!event.IsNull())
            std::invoke(std::function<void()>(OnEvent));
    }
    std::function<void()> OnEvent;
};

class Flux : public WorldTest {
protected:
    template <int Id>
    TrialStore<Id>& AddStore() {
        return Node::Create("Store").Add<TrialStore<Id>>(_Story);
    }

    std::string _Story;
};

TEST_F(Flux, StoresHearEventsInTheOrderOfTheirIdsAndAnInnerEventFirst) {
    // Added out of order, so the story can follow the numbers only if the dispatcher sorts them.
    // Store 2 sends the inner event before store 3 has heard the outer one, and all three hear the
    // inner one first.
    AddStore<3>();
    AddStore<1>();
    AddStore<2>();
    Dispatcher::Dispatch(Word{"outer"});
    EXPECT_EQ(_Story, "1outer 2outer 1inner 2inner 3inner 3outer ");
}

TEST_F(Flux, AStoreReplacedInOneFrameLeavesItsSuccessorRegisteredAndATwinIsRefused) {
    // The disposed store gives up its place at once, before any step, so the second is accepted
    // and the third is the twin. When the step has passed, the event must reach the successor once
    // and nobody else.
    AddStore<2>().Dispose();
    EXPECT_FALSE(TrialStore<2>::InstanceExists());
    const auto& successor = AddStore<2>();
    AddStore<2>();
    Step();
    Dispatcher::Dispatch(Word{"a"});
    EXPECT_EQ(_Story, "2a ");
    EXPECT_EQ(TrialStore<2>::Instance(), &successor);
    EXPECT_THAT(_Complaints, ElementsAre(HasSubstr("ID that is already registered")));
}

TEST_F(Flux, AnotherThreadMustQueueAndThePumpOutlivesAnError) {
    AddStore<1>();
    std::thread([] {
        Dispatcher::Dispatch(Word{"direct"});
        for (const char* text : {"a", "fail", "b"})
            Dispatcher::QueueEvent(Word{text});
    }).join();
    // One event is out after 0.15 seconds and all three after 0.4, so the queue is emptied over
    // time and not in one go. "b" still arrives after the store has thrown on "fail".
    Advance(0.15);
    EXPECT_EQ(_Story, "1a ");
    Advance(0.25);
    EXPECT_EQ(_Story, "1a 1fail 1b ");
    EXPECT_THAT(_Complaints, ElementsAre(HasSubstr("background thread"), HasSubstr("the store failed")));
}

TEST_F(Flux, ObserversMayComeGoAndBeDestroyedDuringAnEmission) {
    auto& store = AddStore<1>();
    Watcher late([&] { _Story += "late "; });
    std::unique_ptr<Watcher> first, second, fourth;
    first = std::make_unique<Watcher>([&] { _Story += "first "; });
    // Destroys one watcher already told, one still waiting and itself, and adds a new one. The
    // waiting one must be skipped and the new one told in this same emission.
    second = std::make_unique<Watcher>([&] {
        _Story += "second ";
        store.RegisterObserver(&late);
        first.reset();
        fourth.reset();
        second.reset();
    });
    Watcher third([&] { _Story += "third "; });
    fourth = std::make_unique<Watcher>([&] { _Story += "fourth "; });
    // `third` is registered twice but must be told once.
    for (Watcher* watcher : {first.get(), second.get(), &third, &third, fourth.get()})
        store.RegisterObserver(watcher);
    store.EmitChanges(Word{});
    EXPECT_EQ(_Story, "first second third late ");
}

struct Manager : SceneSingleton<Manager> {
    void Initialize() override { ++Initializations; }
    int Initializations = 0;
};

TEST_F(Flux, ASingletonIsMadeOnceAndAgainOnlyAfterItIsDestroyed) {
    EXPECT_FALSE(Manager::HasInstance());
    const Ref<Manager> first = Manager::Instance();
    // A second instance added by hand is removed by the next step, and the first keeps its place
    // without being initialized again.
    const Ref<Manager> twin = Node::Create("Twin").Add<Manager>();
    Step();
    EXPECT_FALSE(twin);
    EXPECT_EQ(&Manager::Instance(), first.Get());
    EXPECT_EQ(first->Initializations, 1);

    // Takes effect without a step. Asking whether there is an instance does not make one, while
    // `Instance` does, and the new object starts its count afresh.
    first->Self().DestroyImmediately();
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance().Initializations, 1);
}

} // namespace
} // namespace spades
