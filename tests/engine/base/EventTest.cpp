/*
 * Checks how Event treats its subscribers when they are added twice, removed, destroyed or throw.
 * Listener records what it hears, so the order and number of calls can be read back afterwards.
 * The middle test changes and even destroys the event while it is being raised.
 */
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    // Takes no argument, yet can subscribe to an Event<int>, which then drops the value.
    void Count() { ++count; }

    std::vector<int> heard;
    int count = 0;
};

using EventTest = EngineTest;
using testing::ElementsAre;

TEST_F(EventTest, DuplicatesAreAllowedAndRemovedOneAtATime) {
    Event<int> event;
    Listener listener;
    Listener other;
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::Count);
    event(1);
    // The same method on another object is not a match, so this removes nothing.
    event.Remove(other, &Listener::Hear);
    event.Remove(listener, &Listener::Hear);
    event(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));
    EXPECT_EQ(listener.count, 2);

    event.RemoveAll(listener);
    // Lambdas cannot be compared, so the Callback is kept and the same one is passed to Add and
    // Remove.
    const Callback<int> lambda{listener, [text = std::string("kept on the heap")] {}};
    event.Add(lambda);
    EXPECT_TRUE(event.HasListeners());
    event.Remove(lambda);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, ARaiseUsesASnapshotButSkipsTheDestroyed) {
    auto event = std::make_unique<Event<int>>();
    Listener first;
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    bool isDestroyedCalled = false;
    event->Add(first, [&](int depth) {
        // Ends the nested raise here; without it the callback would raise the event for ever.
        if (depth > 0)
            return;
        // The nested raise sees the new list, so added hears 1 and removed does not. The outer
        // raise goes on with its snapshot, so removed still hears 0 and added does not.
        event->Remove(removed, &Listener::Hear);
        event->Add(added, &Listener::Hear);
        destroyed.reset();
        (*event)(1);
        // The event dies while its outer raise is still running, so the raise must not depend on
        // the event afterwards.
        event.reset();
    });
    event->Add(removed, &Listener::Hear);
    event->Add(*destroyed, [&] { isDestroyedCalled = true; });

    (*event)(0);
    EXPECT_THAT(removed.heard, ElementsAre(0));
    EXPECT_THAT(added.heard, ElementsAre(1));
    EXPECT_FALSE(isDestroyedCalled);
}

TEST_F(EventTest, AThrowingSubscriberDoesNotStopTheOthers) {
    Event<> event;
    Listener listener;
    event.Add(listener, [] { throw std::runtime_error("Broken egg"); });
    // Added after the one that throws, so it is reached only if the exception is caught for each
    // subscriber.
    event.Add(listener, &Listener::Count);
    event();
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(TakeErrors("Broken egg"), 1);
}

} // namespace
} // namespace Zorvik
