#pragma once
// Listeners registered with a collection, each told of an event once per
// delivery. The list may change from any thread during a delivery, and a
// listener may remove itself while it is being called.

#include "foundation/util/result.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace kestrow::callback {

template<typename Args>
class ICallback
{
public:
    virtual ~ICallback() = default;
    virtual void onCallback(const Args &args) = 0;
};

template<typename Args>
class ICallbackHandler
{
public:
    virtual ~ICallbackHandler() = default;
    virtual void notify(const Args &args) = 0;
};

template<typename Args>
class ICallbackCollection
{
public:
    virtual ~ICallbackCollection() = default;
    virtual ResultCode add(ICallback<Args> *callback) = 0;
    virtual ResultCode remove(ICallback<Args> *callback) = 0;
    virtual ResultCode removeAll() = 0;
};

template<typename Args>
class CallbackHolder : public ICallbackHandler<Args>, public ICallbackCollection<Args>
{
public:
    CallbackHolder() = default;
    CallbackHolder(const CallbackHolder &) = delete;
    CallbackHolder &operator=(const CallbackHolder &) = delete;

    ~CallbackHolder() override
    {
        closing.exchange(true);
        removeAll();
    }

    ResultCode add(ICallback<Args> *callback) override
    {
        if (callback == nullptr)
            return EResultCode::NullPointer;
        std::lock_guard<std::mutex> guard(mutex);
        if (Entry *entry = find(callback)) {
            entry->removePending = false;
            return EResultCode::AlreadyExists;
        }
        entries.push_back(Entry {callback, false, false, false});
        return {};
    }

    ResultCode remove(ICallback<Args> *callback) override
    {
        if (callback == nullptr)
            return EResultCode::NullPointer;
        std::lock_guard<std::mutex> guard(mutex);
        Entry *entry = find(callback);
        if (entry == nullptr)
            return EResultCode::NotFound;
        if (entry->inCall) {
            // Erased by the delivery as soon as the call returns.
            entry->removePending = true;
            return EResultCode::AlreadyRunning;
        }
        entries.erase(entries.begin() + (entry - entries.data()));
        return {};
    }

    // Waits for calls in progress on other threads, so a listener must not
    // call it on its own collection.
    ResultCode removeAll() override
    {
        std::unique_lock<std::mutex> guard(mutex);
        for (;;) {
            entries.erase(
                std::remove_if(entries.begin(), entries.end(), [](const Entry &e) { return !e.inCall; }),
                entries.end());
            if (entries.empty())
                return {};
            callReturned.wait(guard);
        }
    }

    void notify(const Args &args) override
    {
        {
            std::lock_guard<std::mutex> guard(mutex);
            entries.erase(std::remove_if(
                              entries.begin(), entries.end(), [](const Entry &e) { return e.removePending; }),
                entries.end());
            for (Entry &entry : entries)
                entry.notified = false;
        }
        while (!closing.load()) {
            ICallback<Args> *callback = nullptr;
            {
                std::lock_guard<std::mutex> guard(mutex);
                for (Entry &entry : entries) {
                    if (static_cast<void *>(entry.callback) != static_cast<void *>(this)
                        && !entry.removePending && !entry.notified) {
                        entry.inCall = true;
                        entry.notified = true;
                        callback = entry.callback;
                        break;
                    }
                }
            }
            if (callback == nullptr)
                return;
            // The mark must go on the way out even when the listener throws:
            // removeAll, and with it the destructor, waits for it. The
            // exception itself still reaches our caller.
            CallEnd callEnd {this, callback};
            callback->onCallback(args);
        }
    }

private:
    struct CallEnd
    {
        CallbackHolder *holder;
        ICallback<Args> *callback;
        ~CallEnd() { holder->endCall(callback); }
    };

    void endCall(ICallback<Args> *callback)
    {
        {
            std::lock_guard<std::mutex> guard(mutex);
            if (Entry *entry = find(callback)) {
                entry->inCall = false;
                if (entry->removePending)
                    entries.erase(entries.begin() + (entry - entries.data()));
            }
        }
        callReturned.notify_all();
    }

    struct Entry
    {
        ICallback<Args> *callback;
        bool inCall;
        bool notified;
        bool removePending;
    };

    Entry *find(ICallback<Args> *callback)
    {
        for (Entry &entry : entries) {
            if (entry.callback == callback)
                return &entry;
        }
        return nullptr;
    }

    std::mutex mutex;
    std::condition_variable callReturned;
    std::atomic<bool> closing {false};
    std::vector<Entry> entries;
};

// The announcement of a change of the user-interface language: language code,
// country code, a value of the caller.
using LocaleChangedArgs = std::tuple<std::string, std::string, long>;

} // namespace kestrow::callback
