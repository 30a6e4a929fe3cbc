/*
 * Checks how the notification center registers, calls and drops observers, reading results from a
 * log the callbacks append to. An observer is keyed by owner address plus name, so the fixture's
 * ints matter for their addresses alone. The center is one shared instance, so the fixture empties
 * it after each test, before the log captured by the callbacks goes away.
 */
#include "core_fixture.h"

namespace {

using namespace eng;

class Notifications : public ::testing::Test {
protected:
    void TearDown() override { center.removeEverything(); }
    NotificationCenter& center = NotificationCenter::instance();
    std::vector<std::string> log;
    int a = 0, b = 0, c = 0;  // owners
};

TEST_F(Notifications, PostCallsObserversOfThatNameInRegistrationOrder) {
    center.addObserver(&b, "Zukan_End", [&] { log.push_back("b"); });
    center.addObserver(&a, "Zukan_End", [&] { log.push_back("a"); });
    center.addObserver(&c, "Game_End", [&] { log.push_back("c"); });
    center.postNotification("Zukan_End");
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    center.postNotification("nobody listens");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Notifications, RemovedObserversAreNotCalled) {
    center.addObserver(&a, "Zukan_End", [&] { log.push_back("a"); });
    center.addObserver(&a, "Game_End", [&] { log.push_back("a game"); });
    center.addObserver(&b, "Zukan_End", [&] { log.push_back("b"); });
    center.removeObserver(&a, "Zukan_End");
    center.postNotification("Zukan_End");
    center.postNotification("Game_End");
    center.removeAllObservers(&a);
    center.postNotification("Game_End");
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a game"}));
}

TEST_F(Notifications, ObserversMayRemoveThemselvesAndOthersWhileAPostRuns) {
    center.addObserver(&a, "n", [&] {
        log.push_back("a");
        // The statements after this still use the lambda's captures, so the running callback has
        // to outlive its own registration. In the first post b is skipped although it was
        // registered when the post began, and c waits for the second post.
        center.removeAllObservers(&a);
        center.removeObserver(&b, "n");
        center.addObserver(&c, "n", [&] { log.push_back("c"); });
    });
    center.addObserver(&b, "n", [&] { log.push_back("b"); });
    center.postNotification("n");
    center.postNotification("n");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(Notifications, SameOwnerAndNameRegistersOnce) {
    center.addObserver(&a, "n", [&] { log.push_back("first"); });
    center.addObserver(&a, "n", [&] { log.push_back("second"); });
    center.postNotification("n");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

// The usual owner: a layer that observes while it lives.
TEST_F(Notifications, OwnerRemovingItsObserversInItsDestructor) {
    struct Observer {
        int* hits;
        explicit Observer(int* h) : hits(h) {
            NotificationCenter::instance().addObserver(this, "n", [this] { ++*hits; });
        }
        // The callback holds a raw this, so without this removal the post after the scope would
        // reach a destroyed Observer.
        ~Observer() { NotificationCenter::instance().removeAllObservers(this); }
    };
    int hits = 0;
    { Observer o(&hits); center.postNotification("n"); }
    center.postNotification("n");
    EXPECT_EQ(hits, 1);
}

}  // namespace
