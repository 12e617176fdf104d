/*
 * Tests Signal as a manual-reset event: waits fail while it is unset, and once it is set every
 * wait succeeds until reset() clears it.
 */
#include "foundation/sync/signal.h"

#include <future>
#include <gtest/gtest.h>
#include <vector>

using kestrow::sync::Signal;

TEST(Signal, TimesOutWhileUnsetAndStaysSetUntilReset)
{
    Signal signal;
    EXPECT_TRUE(signal.isValid());
    // waitFor(0) only checks the current state.
    EXPECT_FALSE(signal.waitFor(0));
    EXPECT_FALSE(signal.waitFor(20));
    EXPECT_TRUE(signal.set().isOk());
    EXPECT_TRUE(signal.waitFor(0));
    EXPECT_TRUE(signal.wait());
    EXPECT_TRUE(signal.wait()); // manual reset: still set
    EXPECT_TRUE(signal.reset().isOk());
    EXPECT_FALSE(signal.waitFor(0));
}

TEST(Signal, OneSetReleasesEveryWaiter)
{
    Signal signal;
    std::vector<std::future<bool>> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.push_back(std::async(std::launch::async, [&signal] { return signal.wait(); }));
    // A timed waiter with a long limit must also be released by the set() rather than by its
    // timeout.
    waiters.push_back(std::async(std::launch::async, [&signal] { return signal.waitFor(60000); }));
    signal.set();
    for (auto &waiter : waiters)
        EXPECT_TRUE(waiter.get());
}
