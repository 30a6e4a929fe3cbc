// What other threads read of the store: the values as the last flush (or the open) left them,
// never a write still pending, and no race with the engine's writes.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/store/UserDefault.h"
#include "temp_dir.h"

namespace {

eng::UserDefault& store() { return eng::UserDefault::instance(); }

int readOnAnotherThread(const char* key) {
    int value = 0;
    std::thread([&] { value = store().getFlushedIntegerForKey(key, -1); }).join();
    return value;
}

TEST(StorePublished, OtherThreadsSeeFlushesOpensAndCloses) {
    test::TempDir dir;
    const std::string path = dir.file("store.sqlite");
    ASSERT_TRUE(store().open(path));
    store().setIntegerForKey("a", 1);
    EXPECT_EQ(readOnAnotherThread("a"), -1) << "pending";
    store().flush();
    EXPECT_EQ(readOnAnotherThread("a"), 1);
    store().setIntegerForKey("a", 2);
    store().setFloatForKey("b", 0.5f);
    EXPECT_EQ(readOnAnotherThread("a"), 1) << "the next operation is not flushed yet";
    store().flush();
    EXPECT_EQ(readOnAnotherThread("a"), 2);
    EXPECT_EQ(store().getFlushedFloatForKey("b", -1), 0.5f);
    EXPECT_EQ(store().getFlushedIntegerForKey("b", -1), -1) << "another type";
    EXPECT_EQ(store().getFlushedDoubleForKey("b", -1), -1) << "another type";
    store().close();
    EXPECT_EQ(readOnAnotherThread("a"), -1) << "closed";
    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(readOnAnotherThread("a"), 2) << "as the file holds it";
    store().close();
}

// A reader on another thread all along while the engine's thread writes and flushes: every value
// it sees is one a flush left, and the values only grow, as they were written.
TEST(StorePublished, AReaderThreadNeverSeesAHalfWrittenOperation) {
    test::TempDir dir;
    ASSERT_TRUE(store().open(dir.file("store.sqlite")));
    std::atomic<bool> stop{false};
    bool consistent = true, ordered = true;
    std::thread reader([&] {
        int last = -1;
        while (!stop) {
            const int a = store().getFlushedIntegerForKey("a", -1);
            const int b = store().getFlushedIntegerForKey("b", -1);
            // Each operation writes a and b = a + 1000 and flushes; b may be of a later flush.
            consistent = consistent && (a == -1 || b >= a + 1000);
            ordered = ordered && a >= last;
            last = a;
        }
    });
    for (int i = 0; i < 300; ++i) {
        store().setIntegerForKey("a", i);
        store().setIntegerForKey("b", i + 1000);
        store().flush();
    }
    stop = true;
    reader.join();
    EXPECT_TRUE(consistent);
    EXPECT_TRUE(ordered);
    store().close();
}

}  // namespace
