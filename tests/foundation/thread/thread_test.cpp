/*
 * Tests Thread, which runs an IRunnable on its own thread and keeps the ResultCode that run()
 * returns. GatedTask records the id and data it was run with, sets started, then blocks on gate,
 * so a test can inspect the Thread while the task runs and decide when it ends. The tests cover a
 * Thread with no task, a start refused while running, a restart that clears the old result, a
 * start immediately after the task ended, and a task that throws.
 */
#include "foundation/thread/thread.h"

#include "foundation/sync/signal.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kestrow;
using kestrow::thread::Thread;

namespace {

// A task that blocks until released, so tests control when it ends.
class GatedTask : public thread::IRunnable
{
public:
    ResultCode run(int32_t threadId, int64_t data) override
    {
        seenId = threadId;
        seenData = data;
        // started is set before the gate wait, so a test that waited on started knows the task is
        // inside run() and the Thread counts as running.
        started.set();
        gate.wait();
        if (throwIt)
            throw std::runtime_error("task failed");
        return answer;
    }
    sync::Signal started;
    sync::Signal gate;
    std::atomic<int32_t> seenId {0};
    std::atomic<int64_t> seenData {-1};
    ResultCode answer;
    bool throwIt = false;
};

} // namespace

TEST(Thread, NewThreadHasNothingToWaitFor)
{
    Thread worker;
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(worker.getResult(), ResultCode());
    // A new Thread has id 1 until setId changes it.
    EXPECT_EQ(worker.getId(), 1);
    EXPECT_EQ(worker.wait(), thread::WaitNoTask);
    EXPECT_EQ(worker.waitFor(1000), thread::WaitNoTask);
    EXPECT_EQ(worker.getHandle(), nullptr);
    EXPECT_EQ(worker.start(), ResultCode(5, 300)); // no task object
}

TEST(Thread, RunsTaskWithIdAndDataAndKeepsItsResult)
{
    Thread worker;
    GatedTask task;
    task.answer = EResultCode::StoppedByRequest;
    worker.setId(100);
    worker.setRunnable(&task);
    ASSERT_TRUE(worker.start(77).isOk());
    task.started.wait();
    EXPECT_TRUE(worker.isRunning());
    // While the gate is closed, waitFor(0) times out instead of reporting the task done.
    EXPECT_EQ(worker.waitFor(0), thread::WaitTimeout);
    task.gate.set();
    EXPECT_EQ(worker.wait(), thread::WaitReady);
    EXPECT_FALSE(worker.isRunning());
    // The result is what run() returned: StoppedByRequest compares equal to ResultCode(5, 1004).
    EXPECT_EQ(worker.getResult(), ResultCode(5, 1004));
    EXPECT_EQ(worker.waitFor(0), thread::WaitReady);
    EXPECT_EQ(task.seenId, 100);
    EXPECT_EQ(task.seenData, 77);
}

TEST(Thread, SecondStartWhileRunningIsRefusedAndKeepsTheRun)
{
    Thread worker;
    GatedTask task;
    task.answer = {5, 8};
    worker.setRunnable(&task);
    ASSERT_TRUE(worker.start(1).isOk());
    task.started.wait();
    // The refused start returns this code, and the running task keeps the data 1 from the first
    // start.
    EXPECT_EQ(worker.start(2), ResultCode(5, 8));
    task.gate.set();
    worker.wait();
    EXPECT_EQ(worker.getResult(), ResultCode(5, 8));
    EXPECT_EQ(task.seenData, 1);
}

TEST(Thread, RestartClearsTheOldResultAndDefaultsDataToZero)
{
    Thread worker;
    GatedTask task;
    task.answer = EResultCode::StoppedByRequest;
    task.gate.set();
    worker.setRunnable(&task);
    ASSERT_TRUE(worker.start(5).isOk());
    worker.wait();
    EXPECT_EQ(worker.getResult(), ResultCode(5, 1004));

    // Both signals are manual-reset, so they must be reset before the second run, or the task
    // would pass straight through them.
    task.gate.reset();
    task.started.reset();
    task.answer = {};
    ASSERT_TRUE(worker.start().isOk());
    task.started.wait();
    EXPECT_EQ(worker.getResult(), ResultCode()); // cleared before the launch
    EXPECT_EQ(task.seenData, 0);
    task.gate.set();
    worker.wait();
}

TEST(Thread, StartRightAfterTheTaskEndedIsAccepted)
{
    // Started again as soon as isRunning() turns false, with no wait():
    // the previous run has ended, so nothing may refuse the start.
    Thread worker;
    GatedTask task;
    task.gate.set();
    worker.setRunnable(&task);
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(worker.start(round).isOk()) << "round " << round;
        // Busy-waits on isRunning() only, so the next round starts at the earliest moment the
        // Thread reports the task ended.
        while (worker.isRunning()) { }
    }
    worker.wait();
    EXPECT_EQ(task.seenData, 199);
}

TEST(Thread, ThrowingTaskEndsAsAFailureAndTheNextStartWorks)
{
    Thread worker;
    GatedTask task;
    task.throwIt = true;
    task.gate.set();
    worker.setRunnable(&task);
    ASSERT_TRUE(worker.start().isOk());
    worker.wait();
    EXPECT_FALSE(worker.isRunning());
    // An exception from run() leaves ThreadStartFailed as the result, and the Thread can still be
    // started again.
    EXPECT_EQ(worker.getResult(), ResultCode(EResultCode::ThreadStartFailed));

    task.throwIt = false;
    task.answer = {};
    ASSERT_TRUE(worker.start().isOk());
    worker.wait();
    EXPECT_TRUE(worker.getResult().isOk());
}

TEST(Thread, UserValueIsKeptForTheOwner)
{
    Thread worker;
    EXPECT_EQ(worker.getUserValue(), 0);
    worker.setUserValue(-3);
    EXPECT_EQ(worker.getUserValue(), -3);
}
