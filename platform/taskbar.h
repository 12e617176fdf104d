#pragma once
// The taskbar button of a window and its progress indicator, with the calls
// the main window makes. There is no taskbar progress to drive here, so both
// keep their state only; the window can use them from its construction on,
// whether it has been shown or not.

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace quendal::platform {

class TaskbarProgress : public QObject
{
public:
    explicit TaskbarProgress(QObject *parent = nullptr);

    int value() const { return currentValue; }
    int minimum() const { return rangeMinimum; }
    int maximum() const { return rangeMaximum; }
    bool isVisible() const { return visible; }

    // Clamped into the range, as the progress bars of the desktop do.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Back to the minimum; visibility stays.
    void reset();

private:
    int currentValue = 0;
    int rangeMinimum = 0;
    int rangeMaximum = 100;
    bool visible = false;
};

class TaskbarButton : public QObject
{
public:
    explicit TaskbarButton(QObject *parent = nullptr);

    void setWindow(QWindow *window);
    QWindow *window() const { return attachedWindow.data(); }
    // Owned by the button; the same object for the button's whole life.
    TaskbarProgress *progress() const { return progressIndicator; }

private:
    QPointer<QWindow> attachedWindow;
    TaskbarProgress *progressIndicator;
};

} // namespace quendal::platform
