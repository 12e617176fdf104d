// The dispatcher carries the worker's events to the GUI thread, in order.

#include <QStringList>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

#include "app/hashrun/msgdispatcher.h"

// The worker thread emits all four signals and ends before the GUI thread runs any event. Every
// slot call must therefore arrive through the event queue.
TEST(MsgDispatcher, WorkerEventsArriveQueuedOnTheGuiThreadInOrder)
{
    CMsgDispatcher dispatcher;
    QStringList seen;
    bool onGuiThread = true;
    // Each slot records its name and whether it ran on the dispatcher's thread. onGuiThread stays
    // false once any call ran elsewhere.
    auto record = [&](const char *name) {
        return [&, name] {
            onGuiThread = onGuiThread && QThread::currentThread() == dispatcher.thread();
            seen << QString::fromLatin1(name);
        };
    };
    // The dispatcher is the receiver and lives on the test's thread, so signals emitted on the
    // worker thread are queued to it.
    QObject::connect(
        &dispatcher, &CMsgDispatcher::notifyHashCalculationStarted, &dispatcher, record("started"));
    QObject::connect(
        &dispatcher, &CMsgDispatcher::notifyHashCalculationProgress, &dispatcher, record("progress"));
    QObject::connect(
        &dispatcher, &CMsgDispatcher::notifyHashCalculationFinished, &dispatcher, record("finished"));

    std::thread worker([&dispatcher] {
        dispatcher.emitHashCalculationStarted();
        dispatcher.emitHashCalculationProgress();
        dispatcher.emitHashCalculationProgress();
        dispatcher.emitHashCalculationFinished();
    });
    worker.join();
    // Queued: nothing has arrived before the GUI thread runs its events.
    EXPECT_TRUE(seen.isEmpty());
    // qWaitFor runs the event loop until all four calls have arrived or 5000 ms have passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 4; }, 5000));
    // Queued calls are delivered in the order they were emitted.
    EXPECT_EQ(seen, (QStringList {"started", "progress", "progress", "finished"}));
    EXPECT_TRUE(onGuiThread);
}
