/*
 * Accepts a drag only when it carries at least one link. On a drop, it passes the links and the
 * frame's id to the handler, or does nothing when no handler is set.
 */
#include "app/mainwindow/dragdropframe.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

CDragDropFrame::CDragDropFrame(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setAcceptDrops(true);
}

void CDragDropFrame::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data != nullptr && data->hasUrls() && !data->urls().isEmpty())
        event->acceptProposedAction();
}

void CDragDropFrame::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data == nullptr || !data->hasUrls())
        return;
    const QList<QUrl> urls = data->urls();
    if (dropHandler != nullptr)
        dropHandler->onFilesDropped(id, urls);
}
