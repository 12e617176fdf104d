/*
 * Tests the lock types: Locker's recursive locking, SafeData's get and exchange under its lock,
 * and ScopedLock's single unlock. Whether another thread can take a lock is probed with
 * tryLockFromOtherThread. It runs tryLock on a separate thread and gives back any lock it got, so
 * the probe leaves the lock as it found it.
 */
#include "foundation/sync/lockable.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace kestrow::sync;

namespace {
bool tryLockFromOtherThread(ILockable &lockable)
{
    // std::launch::async forces a new thread, which matters because a recursive lock would grant
    // tryLock to the calling thread itself.
    return std::async(std::launch::async, [&lockable] {
        const bool taken = lockable.tryLock();
        if (taken)
            lockable.unlock();
        return taken;
    }).get();
}
} // namespace

TEST(Locker, IsRecursiveAndHeldUntilUnlockedAsOftenAsLocked)
{
    Locker locker;
    locker.lock();
    locker.lock();
    EXPECT_TRUE(locker.tryLock()); // the holder may take it again
    locker.unlock();
    locker.unlock();
    // Locked three times and unlocked twice, the lock is still held once, so another thread is
    // refused.
    EXPECT_FALSE(tryLockFromOtherThread(locker));
    locker.unlock();
    EXPECT_TRUE(tryLockFromOtherThread(locker));
}

TEST(SafeData, GetWaitsForTheHolderAndSeesItsWrite)
{
    internal::SafeData<Locker, std::string> data;
    data.lock();
    std::atomic<bool> returned {false};
    auto reader = std::async(std::launch::async, [&] {
        std::string value = data.get();
        returned = true;
        return value;
    });
    // 50 ms without a result shows get() blocks while the test holds the lock.
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_FALSE(returned);
    data.value = "written under the lock";
    data.unlock();
    EXPECT_EQ(reader.get(), "written under the lock");
}

TEST(SafeData, ExchangeHandsTheValueToExactlyOneOfManyThreads)
{
    internal::SafeData<Locker, bool> firstShow;
    firstShow.value = true;
    std::atomic<int> winners {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            // exchange swaps under the lock and returns the old value, so only the first thread to
            // get the lock sees true.
            if (firstShow.exchange(false))
                ++winners;
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(winners, 1);
    EXPECT_FALSE(firstShow.get());
}

namespace {
class CountingLock : public ILockable
{
public:
    void lock() override { ++locks; }
    void unlock() override { ++unlocks; }
    bool tryLock() override { return true; }
    int locks = 0;
    int unlocks = 0;
};
} // namespace

TEST(ScopedLock, ReleaseThenDestructorUnlocksOnce)
{
    CountingLock counting;
    {
        ScopedLock scoped(&counting);
        EXPECT_EQ(counting.locks, 1);
        // release() unlocks at once, and the destructor must then not unlock a second time.
        scoped.release();
        EXPECT_EQ(counting.unlocks, 1);
    }
    EXPECT_EQ(counting.unlocks, 1);
    {
        ScopedLock scoped(&counting);
    }
    EXPECT_EQ(counting.locks, 2);
    EXPECT_EQ(counting.unlocks, 2);
    // ScopedLock accepts a null lock, and release() on it does nothing.
    ScopedLock none(nullptr); // a null lock is allowed and does nothing
    none.release();
}
