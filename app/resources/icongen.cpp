// Draws the program's icons. Run by the build; the icons are our own shapes,
// so the drawing code is their source. Usage: quendal_icongen <output folder>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor Caption(79, 93, 115);
const QColor Paper(250, 250, 250);
const QColor Ink(45, 52, 64);
const QColor Green(46, 160, 67);
const QColor Red(210, 48, 48);
const QColor Blue(40, 110, 200);
const QColor Amber(230, 160, 30);

using Draw = std::function<void(QPainter &)>;

// Every drawing works on a 32 x 32 canvas; the image is scaled from it.
QImage render(int size, const Draw &draw)
{
    // Transparent ARGB, so everything outside the drawn shapes stays see-through in the saved
    // icon.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Maps the 32-unit canvas onto the image: for size 16 the factor is 0.5, so the point (32, 32)
    // lands at (16, 16); for 48 it is 1.5.
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    painter.end();
    return image;
}

QPen pen(const QColor &color, double width)
{
    // Round caps and joins for every stroke drawn through this helper.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a sheet with its top-right corner folded: for QRectF(4, 3, 16, 20) the outline runs from
// (4, 3) to (14, 3), cuts to (20, 9) and goes down to (20, 23).
void page(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const double fold = 6;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawPath(path);
    // These two lines draw the crease of the fold, a vertical then a horizontal edge meeting at
    // (right - fold, top + fold).
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Two slanted strokes and two horizontal strokes in canvas units; mainIcon uses it, and the same
// colour and width apply to all four.
void hashSign(QPainter &p, const QColor &color, double width)
{
    p.setPen(pen(color, width));
    p.drawLine(QPointF(13, 7), QPointF(11, 25));
    p.drawLine(QPointF(21, 7), QPointF(19, 25));
    p.drawLine(QPointF(7, 13), QPointF(25, 13));
    p.drawLine(QPointF(7, 19), QPointF(25, 19));
}

void mainIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Caption);
    // A 30-unit square with 1 unit of margin on every side, rounded by 7.
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    hashSign(p, Qt::white, 2.6);
}

void startIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(12, 9), QPointF(24, 16), QPointF(12, 23)}));
}

void stopIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10.5, 10.5, 11, 11), 1.5, 1.5);
}

void copyIcon(QPainter &p)
{
    page(p, QRectF(4, 3, 16, 20));
    // Drawn after the first page, so the front sheet covers part of the back one; the lines then
    // go on the front sheet.
    page(p, QRectF(12, 9, 16, 20));
    p.setPen(pen(Caption, 1.5));
    for (double y : {17.0, 21.0, 25.0})
        p.drawLine(QPointF(15, y), QPointF(25, y));
}

void newIcon(QPainter &p)
{
    page(p, QRectF(7, 3, 19, 26));
    p.setPen(pen(Green, 2.5));
    p.drawLine(QPointF(16.5, 12), QPointF(16.5, 22));
    p.drawLine(QPointF(11.5, 17), QPointF(21.5, 17));
}

void exitIcon(QPainter &p)
{
    p.setPen(pen(Ink, 2));
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 4, 14, 24));
    // The arrow is drawn after the door, so it crosses the door's right edge.
    p.setPen(pen(Red, 2.6));
    p.drawLine(QPointF(12, 16), QPointF(28, 16));
    p.drawLine(QPointF(23, 11), QPointF(28, 16));
    p.drawLine(QPointF(23, 21), QPointF(28, 16));
}

void homeIcon(QPainter &p)
{
    p.setPen(pen(Ink, 1.8));
    p.setBrush(Paper);
    p.drawPolygon(
        QPolygonF({QPointF(7, 15), QPointF(16, 7), QPointF(25, 15), QPointF(25, 28), QPointF(7, 28)}));
    p.setBrush(Caption);
    p.drawRect(QRectF(13.5, 19, 5, 9));
    // The red roof strokes come last and extend past the walls on both sides.
    p.setPen(pen(Red, 2.6));
    p.drawLine(QPointF(3, 16), QPointF(16, 4));
    p.drawLine(QPointF(16, 4), QPointF(29, 16));
}

void emailIcon(QPainter &p)
{
    p.setPen(pen(Ink, 1.8));
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(3, 7, 26, 18), 2, 2);
    p.setPen(pen(Caption, 1.8));
    // An open polyline, not a polygon, so the flap is stroked but not filled.
    p.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(16, 18), QPointF(28, 8.5)}));
}

void helpIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(pen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath question;
    // Two cubic curves form the hook of the question mark; the dot is a separate filled circle
    // below it.
    question.moveTo(11.5, 12.5);
    question.cubicTo(11.5, 6.5, 21.5, 6.5, 21.5, 12);
    question.cubicTo(21.5, 16, 16, 16, 16, 20);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24.5), 2, 2);
}

void descriptionIcon(QPainter &p)
{
    page(p, QRectF(6, 3, 20, 26));
    p.setPen(pen(Caption, 1.6));
    for (double y : {10.0, 14.0, 18.0, 22.0})
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

void shortcutsIcon(QPainter &p)
{
    p.setPen(pen(Ink, 1.6));
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(2, 8, 28, 17), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Caption);
    // Two rows of five keys each, 4.6 units apart across and 4.5 down, then a space bar under
    // them.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            p.drawRect(QRectF(5 + column * 4.6, 11 + row * 4.5, 3.2, 3));
    }
    p.drawRect(QRectF(9, 20, 14, 2.6));
}

void settingsIcon(QPainter &p)
{
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees, alternating the outer radius 14 and the inner radius 10.5;
    // each step adds two points, spread about 10.2 degrees to either side, so every tooth and gap
    // has a flat top.
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = M_PI * i / teeth;
        const double radius = (i % 2 == 0) ? 14.0 : 10.5;
        const double spread = M_PI / teeth / 2.2;
        const QPointF a(16 + radius * std::cos(angle - spread), 16 + radius * std::sin(angle - spread));
        const QPointF b(16 + radius * std::cos(angle + spread), 16 + radius * std::sin(angle + spread));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(16, 16), 4.5, 4.5);
    // The odd-even rule turns the inner circle into a hole in the filled gear.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(150, 160, 175));
    p.drawPath(gear);
}

void algorithmIcon(QPainter &p)
{
    // The connecting lines are drawn first so the three boxes cover their ends.
    p.setPen(pen(Ink, 1.6));
    p.drawLine(QPointF(16, 9), QPointF(16, 15));
    p.drawLine(QPointF(8, 15), QPointF(24, 15));
    p.drawLine(QPointF(8, 15), QPointF(8, 20));
    p.drawLine(QPointF(24, 15), QPointF(24, 20));
    p.setBrush(Caption);
    p.drawRoundedRect(QRectF(9, 2, 14, 8), 2, 2);
    p.setBrush(Amber);
    p.drawRoundedRect(QRectF(2, 20, 12, 9), 2, 2);
    p.setBrush(Green);
    p.drawRoundedRect(QRectF(18, 20, 12, 9), 2, 2);
}

void okIcon(QPainter &p)
{
    p.setPen(pen(Green, 5));
    p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 25), QPointF(27, 7)}));
}

void cancelIcon(QPainter &p)
{
    p.setPen(pen(Red, 5));
    p.drawLine(QPointF(7, 7), QPointF(25, 25));
    p.drawLine(QPointF(25, 7), QPointF(7, 25));
}

void downArrowIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Caption);
    p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(28, 10), QPointF(16, 24)}));
}

// Returns false after printing the path and the writer's error text to standard error.
bool save(const QDir &dir, const QString &name, const QImage &image, const char *format)
{
    QImageWriter writer(dir.filePath(name), format);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "quendal_icongen: cannot write %s: %s\n", qPrintable(dir.filePath(name)),
        qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 marks a wrong argument count; 1 marks a folder that cannot be created or a write
    // that failed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: quendal_icongen <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    // Each entry pairs a file name with a drawing; all of these are rendered at 32 pixels and
    // saved as ICO.
    struct Icon
    {
        const char *name;
        Draw draw;
    };
    const Icon icons[] = {
        {"start.ico", startIcon},
        {"stop.ico", stopIcon},
        {"copy.ico", copyIcon},
        {"new.ico", newIcon},
        {"exit.ico", exitIcon},
        {"home.ico", homeIcon},
        {"email.ico", emailIcon},
        {"help.ico", helpIcon},
        {"description.ico", descriptionIcon},
        {"shortcuts.ico", shortcutsIcon},
        {"settings.ico", settingsIcon},
        {"algorithm.ico", algorithmIcon},
    };

    // Sizes: the main icon at 48, the list at 32, the two PNG buttons at 16, the arrow at 12, the
    // desktop icon at 256.
    bool ok = save(dir, QStringLiteral("main.ico"), render(48, mainIcon), "ico");
    for (const Icon &icon : icons)
        ok = save(dir, QString::fromLatin1(icon.name), render(32, icon.draw), "ico") && ok;
    ok = save(dir, QStringLiteral("ok_16_16.png"), render(16, okIcon), "png") && ok;
    ok = save(dir, QStringLiteral("cancel_16_16.png"), render(16, cancelIcon), "png") && ok;
    ok = save(dir, QStringLiteral("downarrow.png"), render(12, downArrowIcon), "png") && ok;
    // The desktop's icon of the program.
    ok = save(dir, QStringLiteral("quendal.png"), render(256, mainIcon), "png") && ok;
    return ok ? 0 : 1;
}
