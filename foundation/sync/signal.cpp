/*
 * A manual-reset event: a flag guarded by a mutex, raised by set() and lowered by reset(), that
 * waiters block on through a condition variable.
 */
#include "foundation/sync/signal.h"

#include <chrono>

namespace kestrow::sync {

ResultCode Signal::set()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        signalled = true;
    }
    changed.notify_all();
    return {};
}

ResultCode Signal::reset()
{
    std::lock_guard<std::mutex> guard(mutex);
    signalled = false;
    return {};
}

bool Signal::waitFor(uint32_t milliseconds)
{
    std::unique_lock<std::mutex> guard(mutex);
    // The predicate ignores spurious wakeups, and an event that is already set returns at once.
    return changed.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return signalled; });
}

bool Signal::wait()
{
    std::unique_lock<std::mutex> guard(mutex);
    changed.wait(guard, [this] { return signalled; });
    return true;
}

} // namespace kestrow::sync
