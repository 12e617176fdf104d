#pragma once
// What the GUI tests of the application share: the process set-up (see
// gui_test_main.cpp), a catcher for the links the program opens, and a way
// to act on a modal dialog while exec() runs.

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quendal::test {

// Catches what QDesktopServices::openUrl is given, so nothing external starts.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    std::vector<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.push_back(url); }
};

// Runs action on the first visible modal dialog of type T once it is shown,
// for a dialog that a slot runs with exec(). The action must end the dialog.
template<typename T>
void onModalDialog(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action]() {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (dialog == nullptr && clock->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (dialog != nullptr)
            action(dialog);
    });
    timer->start(10);
}

// The child of root with this object name and type; null when there is none.
template<typename T>
T *findWidget(QWidget *root, const char *name)
{
    return root->findChild<T *>(QString::fromLatin1(name));
}

} // namespace quendal::test
