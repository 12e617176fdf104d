// The input window of the real window, offscreen, with 1,000,000 HEX digits
// on one line, as `xxd -p -c0` writes them. Prints three figures, each the
// best of a few rounds, against the same work on a bare QPlainTextEdit that
// does not wrap, measured in the same run (target: each under 2 s):
//   1. a paste (Ctrl+V) until the text is laid out and painted;
//   2. F5 until the digest shows (SHA-256; the bare work reads the text out
//      of the widget and hashes it with Crypto++);
//   3. a narrower window until the input is laid out and painted again.
// Then the price of the word-wrap limit: 1,000,000 characters in stretches
// without a line-break opportunity, laid out at word boundaries against
// anywhere on bare editors, stretches of half, one, two and five times the
// limit; the input window wraps at word boundaries up to the limit.
// Run by hand: build/bench/app/bench_app_longline

#include "app/mainwindow/inputtextedit.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/mainwindow/wraprule.h"
#include "bench_environment.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cryptopp/sha.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int LineLength = 1000000;
constexpr int Rounds = 3;
constexpr int Narrower = 150;

QString hexDigits(int length)
{
    QString text(length, QLatin1Char('0'));
    for (int i = 0; i < length; ++i)
        text[i] = QLatin1Char("0123456789abcdef"[(i * 7 + i / 5) % 16]);
    return text;
}

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Lets the editor finish its layout and paints it.
void settle(QPlainTextEdit *edit)
{
    QApplication::processEvents();
    edit->viewport()->repaint();
}

void paste(QPlainTextEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
    settle(edit);
}

// Resizes a top-level window and waits until `edit` inside it has the new width.
bool narrowWindow(QWidget *window, QPlainTextEdit *edit, int by)
{
    const int before = edit->width();
    window->resize(window->width() - by, window->height());
    const bool done = QTest::qWaitFor([&] { return edit->width() != before; }, 10000);
    settle(edit);
    return done;
}

struct Figure
{
    double ours = 1e9;
    double bare = 1e9;
};

void print(const char *name, const Figure &figure)
{
    std::printf("%s: window %.3f s, bare no-wrap %.3f s: ratio %.2f (target < 2 s)\n", name, figure.ours,
        figure.bare, figure.ours / figure.bare);
}

// A bare editor laid out as the input window is.
std::unique_ptr<QPlainTextEdit> bareEdit(QTextOption::WrapMode mode, const QSize &size)
{
    auto edit = std::make_unique<QPlainTextEdit>();
    edit->setWordWrapMode(mode);
    edit->resize(size);
    edit->show();
    if (!QTest::qWaitForWindowExposed(edit.get()))
        std::fprintf(stderr, "the bare editor was not exposed\n");
    return edit;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);

    auto window = std::make_unique<CMainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::fprintf(stderr, "the window was not exposed\n");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        std::fprintf(stderr, "the window did not become active\n");
    auto *input = window->findChild<CInputTextEdit *>("plainTextEditInput");
    auto *status = window->findChild<QLineEdit *>("lineEditProgressBar");
    auto *hexDigest = window->findChild<QPlainTextEdit *>("plainTextEditHashHex");
    window->findChild<CSelectAlgFrame *>()->selectAlgorithm({1, 11});
    input->setFocus();
    QTest::qWait(200);

    const QString line = hexDigits(LineLength);
    auto bare = bareEdit(QTextOption::NoWrap, input->size());

    Figure pasted;
    Figure started;
    Figure narrowed;
    bool ok = true;
    for (int round = 0; round < Rounds; ++round) {
        input->clear();
        bare->clear();
        settle(input);
        settle(bare.get());
        pasted.ours = std::min(pasted.ours, secondsOf([&] { paste(input, line); }));
        pasted.bare = std::min(pasted.bare, secondsOf([&] { paste(bare.get(), line); }));
        ok = ok && input->wrapsAnywhere() && input->document()->characterCount() == LineLength + 1;

        started.ours = std::min(started.ours, secondsOf([&] {
            hexDigest->clear();
            QTest::keyClick(input, Qt::Key_F5);
            ok = QTest::qWaitFor([&] { return !hexDigest->toPlainText().isEmpty(); }, 600000) && ok;
            settle(input);
        }));
        started.bare = std::min(started.bare, secondsOf([&] {
            bare->setEnabled(false);
            const QByteArray utf8 = bare->toPlainText().toUtf8();
            CryptoPP::SHA256 sha;
            uint8_t digest[CryptoPP::SHA256::DIGESTSIZE];
            sha.CalculateDigest(digest, reinterpret_cast<const uint8_t *>(utf8.constData()), utf8.size());
            bare->setEnabled(true);
            settle(bare.get());
        }));
        ok = ok && status->text() == QStringLiteral("Hash was calculated successfully");

        // Narrower in odd rounds, wider again in even ones.
        const int by = round % 2 == 0 ? Narrower : -Narrower;
        narrowed.ours
            = std::min(narrowed.ours, secondsOf([&] { ok = narrowWindow(window.get(), input, by) && ok; }));
        narrowed.bare = std::min(
            narrowed.bare, secondsOf([&] { ok = narrowWindow(bare.get(), bare.get(), by) && ok; }));
    }

    std::printf("input: %d HEX digits on one line, input window %d px wide\n", LineLength, input->width());
    print("1. paste", pasted);
    print("2. F5 to digest", started);
    print("3. narrower window", narrowed);
    if (!ok)
        std::printf("a step did not end as expected: %s\n", qPrintable(status->text()));

    const int limit = thisapp::LongestWordWrapStretch;
    std::printf("1,000,000 characters in stretches without a break, at word boundaries against anywhere:\n");
    for (int stretch : {limit / 2, limit, 2 * limit, 5 * limit}) {
        QString text;
        const QString piece = hexDigits(stretch) + QLatin1Char(' ');
        while (text.size() < LineLength)
            text += piece;
        auto words = bareEdit(QTextOption::WrapAtWordBoundaryOrAnywhere, input->size());
        auto anywhere = bareEdit(QTextOption::WrapAnywhere, input->size());
        const double wordSeconds = secondsOf([&] { paste(words.get(), text); });
        const double anywhereSeconds = secondsOf([&] { paste(anywhere.get(), text); });
        std::printf("   stretches of %5d%s: %.3f s against %.3f s: ratio %.2f\n", stretch,
            stretch == limit ? " (the limit)" : "", wordSeconds, anywhereSeconds,
            wordSeconds / anywhereSeconds);
    }
    return ok ? 0 : 1;
}
