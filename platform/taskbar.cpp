/*
 * Keeps taskbar state in memory only: a progress value held inside a range, with a visible flag,
 * and a button that owns one progress object and follows its window through a QPointer.
 */
#include "platform/taskbar.h"

#include <algorithm>

namespace quendal::platform {

TaskbarProgress::TaskbarProgress(QObject *parent)
    : QObject(parent)
{
}

void TaskbarProgress::setValue(int value)
{
    currentValue = std::clamp(value, rangeMinimum, rangeMaximum);
}

void TaskbarProgress::setRange(int minimum, int maximum)
{
    rangeMinimum = minimum;
    // A maximum below the minimum collapses the range: setRange(10, 5) gives 10..10 and a value of
    // 10.
    rangeMaximum = std::max(minimum, maximum);
    currentValue = std::clamp(currentValue, rangeMinimum, rangeMaximum);
}

void TaskbarProgress::setVisible(bool value)
{
    visible = value;
}

void TaskbarProgress::reset()
{
    currentValue = rangeMinimum;
}

TaskbarButton::TaskbarButton(QObject *parent)
    : QObject(parent)
    , progressIndicator(new TaskbarProgress(this))
{
}

void TaskbarButton::setWindow(QWindow *window)
{
    attachedWindow = window;
}

} // namespace quendal::platform
