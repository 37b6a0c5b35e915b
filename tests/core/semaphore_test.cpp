// Semaphore: a count of 0 behaves as 1; a second wait blocks until a release.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/semaphore.h"

TEST(Semaphore, CountZeroActsAsOneAndASecondWaitBlocksUntilRelease) {
    Semaphore s(0);
    ASSERT_TRUE(s.wait());
    std::atomic<bool> obtained{false};
    std::thread waiter([&] {
        s.wait();
        obtained = true;
    });
    // The main thread holds the only count, and the sleep gives the waiter time to get through
    // wait if a count were free.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(obtained.load());
    s.release();
    waiter.join();
    EXPECT_TRUE(obtained.load());
    // This last release returns the count the waiter took.
    s.release();
}

TEST(Semaphore, CountTwoAllowsTwoHolders) {
    Semaphore s(2);
    EXPECT_TRUE(s.wait());
    EXPECT_TRUE(s.wait());
    // With both counts held, a release frees one for the next wait; the two final releases return
    // both.
    s.release();
    EXPECT_TRUE(s.wait());
    s.release();
    s.release();
}
