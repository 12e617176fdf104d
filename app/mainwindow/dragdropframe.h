#pragma once
// A frame that accepts dragged links and hands dropped ones to a handler.

#include <QFrame>
#include <QList>
#include <QUrl>

class IFilesDragDropEvent
{
public:
    virtual ~IFilesDragDropEvent() = default;
    virtual void onFilesDropped(int id, const QList<QUrl> &urls) = 0;
};

class CDragDropFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CDragDropFrame(QWidget *parent = nullptr);

    void setId(int value) { id = value; }
    void setDropHandler(IFilesDragDropEvent *handler) { dropHandler = handler; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int id = 0;
    IFilesDragDropEvent *dropHandler = nullptr;
};
