#include "foundation/thread/thread.h"

#include <chrono>

namespace kestrow::thread {

Thread::Thread()
{
    storeResult({});
}

Thread::~Thread()
{
    wait();
}

ResultCode Thread::start(int64_t data)
{
    if (runnable.load() == nullptr)
        return EResultCode::NoRunnable;

    std::lock_guard<std::mutex> guard(taskMutex);
    if (task.valid() && task.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        if (running.load())
            return EResultCode::AlreadyRunning;
        // The task has stored its result and cleared `running`; only its
        // return is left. Waiting for it is brief, and refusing would report
        // a run that no longer exists.
        task.wait();
    }
    bool expected = false;
    if (!running.compare_exchange_strong(expected, true))
        return EResultCode::AlreadyRunning;
    storeResult({});

    try {
        task = std::async(std::launch::async, [this, data] { body(data); }).share();
    } catch (...) {
        running.exchange(false);
        return EResultCode::ThreadStartFailed;
    }
    return {};
}

void Thread::body(int64_t data)
{
    try {
        if (IRunnable *job = runnable.load())
            storeResult(job->run(getId(), data));
    } catch (...) {
        // A throwing task still ends, as a failure, so the next start works.
        storeResult(EResultCode::ThreadStartFailed);
    }
    // Last: isRunning() turns false only once the result is in place.
    running.exchange(false);
}

std::shared_future<void> Thread::currentTask()
{
    std::lock_guard<std::mutex> guard(taskMutex);
    return task;
}

int Thread::waitFor(uint32_t milliseconds)
{
    const std::shared_future<void> last = currentTask();
    if (!last.valid())
        return WaitNoTask;
    return last.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready ? WaitReady
                                                                                               : WaitTimeout;
}

int Thread::wait()
{
    const std::shared_future<void> last = currentTask();
    if (!last.valid())
        return WaitNoTask;
    last.wait();
    return WaitReady;
}

ResultCode Thread::getResult()
{
    std::lock_guard<sync::Locker> guard(lock);
    return result;
}

void Thread::storeResult(const ResultCode &value)
{
    std::lock_guard<sync::Locker> guard(lock);
    result = value;
}

} // namespace kestrow::thread
