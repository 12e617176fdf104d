#pragma once
// Every value that more than one thread touches lives in a SafeData and is
// locked for one read or one write at a time.

#include <mutex>
#include <utility>

namespace kestrow::sync {

class ILockable
{
public:
    virtual ~ILockable() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual bool tryLock() = 0;
};

// A recursive mutex: the holder may lock again and must unlock as often.
class Locker : public ILockable
{
public:
    void lock() override { mutex.lock(); }
    void unlock() override { mutex.unlock(); }
    bool tryLock() override { return mutex.try_lock(); }

private:
    std::recursive_mutex mutex;
};

// Locks for its lifetime; release() unlocks early, and only once.
class ScopedLock
{
public:
    explicit ScopedLock(ILockable *lockable)
        : lockable(lockable)
    {
        if (lockable != nullptr)
            lockable->lock();
    }
    ~ScopedLock() { release(); }
    ScopedLock(const ScopedLock &) = delete;
    ScopedLock &operator=(const ScopedLock &) = delete;

    void release()
    {
        if (lockable != nullptr) {
            lockable->unlock();
            lockable = nullptr;
        }
    }

private:
    ILockable *lockable;
};

namespace internal {

// A value paired with its own lock. The owner reads or writes `value`
// between lock() and unlock(); get() is that for a copy, exchange() a read
// and a write in one hold (a one-time flag read and cleared, say).
template<typename L, typename T>
class SafeData : public ILockable
{
public:
    void lock() override { locker.lock(); }
    void unlock() override { locker.unlock(); }
    bool tryLock() override { return locker.tryLock(); }

    T get()
    {
        std::lock_guard<SafeData> guard(*this);
        return value;
    }

    T exchange(T next)
    {
        std::lock_guard<SafeData> guard(*this);
        std::swap(value, next);
        return next;
    }

    L locker;
    T value {};
};

} // namespace internal
} // namespace kestrow::sync
