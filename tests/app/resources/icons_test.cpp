// Every compiled-in icon loads, the ".ico" files through Qt's ico reader.

#include <QIcon>
#include <QImageReader>
#include <gtest/gtest.h>

// Each resource must pass four checks: its detected format matches its suffix, it decodes, it is
// square and at least 12 pixels wide, and QIcon accepts the same path.
TEST(Icons, EveryListedFileLoads)
{
    const char *const files[] = {
        ":/quendal/main.ico",
        ":/quendal/start.ico",
        ":/quendal/stop.ico",
        ":/quendal/copy.ico",
        ":/quendal/new.ico",
        ":/quendal/exit.ico",
        ":/quendal/home.ico",
        ":/quendal/email.ico",
        ":/quendal/help.ico",
        ":/quendal/description.ico",
        ":/quendal/shortcuts.ico",
        ":/quendal/settings.ico",
        ":/quendal/algorithm.ico",
        ":/quendal/ok_16_16.png",
        ":/quendal/cancel_16_16.png",
        ":/quendal/downarrow.png",
    };
    for (const char *file : files) {
        SCOPED_TRACE(file);
        QImageReader reader(QString::fromLatin1(file));
        // The expected format comes from the suffix, so a file that decodes under the wrong reader
        // still fails.
        const QByteArray format = QByteArray(file).endsWith(".ico") ? "ico" : "png";
        EXPECT_EQ(reader.format(), format);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_GE(image.width(), 12);
        EXPECT_EQ(image.width(), image.height());
        EXPECT_FALSE(QIcon(QString::fromLatin1(file)).isNull());
    }
    // The main icon is further held to 48 by 48, the size the reader reports for it.
    EXPECT_EQ(QImageReader(QStringLiteral(":/quendal/main.ico")).size(), QSize(48, 48));
}
