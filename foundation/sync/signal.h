#pragma once
// A manual-reset event: set() releases every waiter and stays set until reset().

#include "foundation/util/result.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace kestrow::sync {

class ISignalable
{
public:
    virtual ~ISignalable() = default;
    virtual bool isValid() = 0;
    virtual ResultCode set() = 0;
    virtual ResultCode reset() = 0;
    virtual bool waitFor(uint32_t milliseconds) = 0;
    virtual bool wait() = 0;
};

class Signal : public ISignalable
{
public:
    bool isValid() override { return true; }
    ResultCode set() override;
    ResultCode reset() override;
    // True when the event is set, false after the time-out.
    bool waitFor(uint32_t milliseconds) override;
    bool wait() override;

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};

} // namespace kestrow::sync
