#pragma once
// Carries the worker's three events to the GUI thread as argument-less
// signals; the dispatcher lives on the GUI thread, so every delivery is
// queued there. Once its destructor has begun, emits do nothing.

#include <QObject>

#include "foundation/sync/lockable.h"

class CMsgDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit CMsgDispatcher(QObject *parent = nullptr);
    ~CMsgDispatcher() override;

    // Any thread.
    void emitHashCalculationStarted();
    void emitHashCalculationFinished();
    void emitHashCalculationProgress();

signals:
    void notifyHashCalculationStarted();
    void notifyHashCalculationFinished();
    void notifyHashCalculationProgress();

private:
    bool isClosing();

    kestrow::sync::Locker lock;
    bool closing = false;
};
