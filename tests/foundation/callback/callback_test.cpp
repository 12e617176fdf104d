/*
 * Checks CallbackHolder's registration rules and its delivery. Add and remove refuse null,
 * duplicate and unknown listeners with separate result codes. Notify calls each listener once, in
 * registration order. Listeners may add or remove themselves from inside their own call. Listener
 * counts its calls, keeps the last arguments and runs an optional action inside onCallback, which
 * is how tests re-enter the holder during delivery. The threaded tests use two Signals to hold a
 * listener inside its call while removeAll runs on another thread.
 */
#include "foundation/callback/callback.h"

#include "foundation/sync/signal.h"

#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace kestrow;
using Args = callback::LocaleChangedArgs;
using Holder = callback::CallbackHolder<Args>;

namespace {

class Listener : public callback::ICallback<Args>
{
public:
    void onCallback(const Args &args) override
    {
        ++calls;
        last = args;
        if (action)
            action();
    }
    // Atomic because notify runs on a worker thread in the removeAll tests.
    std::atomic<int> calls {0};
    Args last;
    std::function<void()> action;
};

const Args Russian {"ru", "RU", 7};

} // namespace

TEST(CallbackHolder, RefusesNullDuplicateAndUnknownListeners)
{
    Holder holder;
    Listener a;
    EXPECT_EQ(holder.add(nullptr), ResultCode(5, 6));
    EXPECT_EQ(holder.remove(nullptr), ResultCode(5, 6));
    EXPECT_EQ(holder.remove(&a), ResultCode(5, 2));
    EXPECT_TRUE(holder.add(&a).isOk());
    EXPECT_EQ(holder.add(&a), ResultCode(5, 7));
    holder.notify(Russian);
    EXPECT_EQ(a.calls, 1); // registered twice, called once
    EXPECT_EQ(a.last, Russian);
    EXPECT_TRUE(holder.remove(&a).isOk());
    holder.notify(Russian);
    EXPECT_EQ(a.calls, 1);
}

TEST(CallbackHolder, DeliversOnceEachInRegistrationOrderIncludingListenersAddedMeanwhile)
{
    Holder holder;
    Listener a, b, late;
    std::vector<Listener *> order;
    a.action = [&] {
        order.push_back(&a);
        // Added during the delivery; the expected order shows it is still called in this same
        // notify, after b.
        holder.add(&late);
    };
    b.action = [&] { order.push_back(&b); };
    late.action = [&] { order.push_back(&late); };
    holder.add(&a);
    holder.add(&b);
    holder.notify(Russian);
    EXPECT_EQ(order, (std::vector<Listener *> {&a, &b, &late}));
    Holder empty;
    empty.notify(Russian); // nothing to call
}

TEST(CallbackHolder, ListenerRemovingItselfIsDroppedAfterItsCall)
{
    Holder holder;
    Listener self, other;
    ResultCode removal;
    self.action = [&] { removal = holder.remove(&self); };
    other.action = [&] { holder.remove(&self); }; // already gone: must not crash
    holder.add(&self);
    holder.add(&other);
    holder.notify(Russian);
    // Removing itself from inside its own call gives this code rather than plain success, yet the
    // removal takes effect: the second notify skips self while other is called both times.
    EXPECT_EQ(removal, ResultCode(5, 8));
    EXPECT_EQ(self.calls, 1);
    holder.notify(Russian);
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(other.calls, 2);
}

TEST(CallbackHolder, RemovedThenAddedAgainDuringItsCallStaysRegistered)
{
    Holder holder;
    Listener a;
    ResultCode again;
    a.action = [&] {
        holder.remove(&a);
        again = holder.add(&a);
        a.action = nullptr;
    };
    holder.add(&a);
    holder.notify(Russian);
    // Re-adding gives the duplicate code seen for an already registered listener, and a stays
    // registered, so the next notify calls it again. Clearing the action stops the second call
    // from repeating the remove and add.
    EXPECT_EQ(again, ResultCode(5, 7));
    holder.notify(Russian);
    EXPECT_EQ(a.calls, 2);
}

TEST(CallbackHolder, RemoveAllWaitsForACallInProgressAndEndsTheDelivery)
{
    Holder holder;
    Listener slow, next;
    sync::Signal inCall, release;
    slow.action = [&] {
        inCall.set();
        release.wait();
    };
    holder.add(&slow);
    holder.add(&next);
    auto delivery = std::async(std::launch::async, [&] { holder.notify(Russian); });
    inCall.wait();
    auto clearing = std::async(std::launch::async, [&] { return holder.removeAll(); });
    // The 50 ms timeout shows removeAll is blocked while slow is still inside its call.
    EXPECT_EQ(clearing.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    release.set();
    EXPECT_TRUE(clearing.get().isOk());
    delivery.get();
    EXPECT_EQ(next.calls, 0); // erased before the delivery reached it
}

TEST(CallbackHolder, ThrowingListenerReachesTheCallerAndLeavesNoCallInProgress)
{
    Holder holder;
    Listener thrower;
    sync::Signal inCall, release;
    thrower.action = [&] {
        inCall.set();
        release.wait();
        throw std::runtime_error("listener failed");
    };
    holder.add(&thrower);
    auto delivery = std::async(std::launch::async, [&] { holder.notify(Russian); });
    inCall.wait();
    // Waiting while the listener is inside its call; the throw must wake it.
    auto clearing = std::async(std::launch::async, [&] { return holder.removeAll(); });
    release.set();
    EXPECT_THROW(delivery.get(), std::runtime_error);
    // removeAll must return once the throw ends the call; 10 seconds is only an upper bound on the
    // wait.
    ASSERT_EQ(clearing.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "removeAll still waits for a call that ended by an exception";
    EXPECT_TRUE(clearing.get().isOk());

    // Without a waiter: the entry is no longer marked as being called.
    holder.add(&thrower);
    thrower.action = [] { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(holder.notify(Russian), std::runtime_error);
    // Plain success here, not the code for a removal made during a call, shows the throw left no
    // entry marked as being called.
    EXPECT_TRUE(holder.remove(&thrower).isOk());
}
