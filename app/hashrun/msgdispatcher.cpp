/*
 * Each emit reads the closing flag under the same lock that the constructor and the destructor
 * take to write it, so a write on the GUI thread is seen by the next emit on any thread.
 */
#include "app/hashrun/msgdispatcher.h"

#include <mutex>

CMsgDispatcher::CMsgDispatcher(QObject *parent)
    : QObject(parent)
{
    std::lock_guard<kestrow::sync::Locker> guard(lock);
    closing = false;
}

CMsgDispatcher::~CMsgDispatcher()
{
    std::lock_guard<kestrow::sync::Locker> guard(lock);
    closing = true;
}

bool CMsgDispatcher::isClosing()
{
    std::lock_guard<kestrow::sync::Locker> guard(lock);
    return closing;
}

void CMsgDispatcher::emitHashCalculationStarted()
{
    if (!isClosing())
        emit notifyHashCalculationStarted();
}

void CMsgDispatcher::emitHashCalculationFinished()
{
    if (!isClosing())
        emit notifyHashCalculationFinished();
}

void CMsgDispatcher::emitHashCalculationProgress()
{
    if (!isClosing())
        emit notifyHashCalculationProgress();
}
