#pragma once
// A worker that runs its task once per start, each time on a new thread,
// and keeps the task's result.

#include "foundation/sync/lockable.h"
#include "foundation/util/result.h"

#include <atomic>
#include <cstdint>
#include <future>
#include <mutex>

namespace kestrow::thread {

class IRunnable
{
public:
    virtual ~IRunnable() = default;
    virtual ResultCode run(int32_t threadId, int64_t data) = 0;
};

// Wait statuses, as those of a standard future.
enum EWaitStatus : int { WaitReady = 0, WaitTimeout = 1, WaitNoTask = 2 };

class IThread
{
public:
    using Handle = void *;

    virtual ~IThread() = default;
    virtual void setRunnable(IRunnable *runnable) = 0;
    virtual ResultCode start(int64_t data) = 0;
    virtual ResultCode start() = 0;
    virtual int waitFor(uint32_t milliseconds) = 0;
    virtual int wait() = 0;
    virtual int32_t getId() = 0;
    virtual Handle getHandle() = 0;
    virtual bool isRunning() = 0;
    virtual ResultCode getResult() = 0;
    virtual int32_t getUserValue() = 0;
    virtual void setUserValue(int32_t value) = 0;
};

class Thread : public IThread
{
public:
    Thread();
    // Blocks until the last task has finished.
    ~Thread() override;
    Thread(const Thread &) = delete;
    Thread &operator=(const Thread &) = delete;

    void setId(int32_t newId) { id.exchange(newId); }

    void setRunnable(IRunnable *task) override { runnable.store(task); }
    ResultCode start(int64_t data) override;
    ResultCode start() override { return start(0); }
    int waitFor(uint32_t milliseconds) override;
    int wait() override;
    int32_t getId() override { return id.load(); }
    Handle getHandle() override { return nullptr; }
    bool isRunning() override { return running.load(); }
    ResultCode getResult() override;
    int32_t getUserValue() override { return userValue.load(); }
    void setUserValue(int32_t value) override { userValue.exchange(value); }

private:
    void body(int64_t data);
    void storeResult(const ResultCode &value);
    std::shared_future<void> currentTask();

    std::atomic<int32_t> id {1};
    std::atomic<IRunnable *> runnable {nullptr};
    sync::Locker lock;
    ResultCode result;
    std::atomic<int32_t> userValue {0};
    std::atomic<bool> running {false};
    // The future is replaced by start() and waited on from any thread: it is
    // only ever copied or replaced under this mutex, and waited on as a copy.
    std::mutex taskMutex;
    std::shared_future<void> task;
};

} // namespace kestrow::thread
