// Draws the main window's pictures into data/pictures/ (run by regenerate.sh, never by the
// build). Everything is painted with QPainter, so the pictures are our own and can be
// redrawn byte for byte on any machine that has the WenQuanYi Micro Hei font.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QString outDir;

QFont uiFont(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

bool save(const QImage& image, const char* name) {
    const QString path = outDir + QLatin1Char('/') + QLatin1String(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", name, image.width(), image.height());
    return true;
}

// A 24-bit canvas (the pictures of the form carry no transparency).
QImage canvas(int w, int h, QColor background) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(background);
    return image;
}

const QColor kWindow(0xF0, 0xF0, 0xF0);

// The sex switch: a two-position switch, the green half carries the character.
QImage sexSwitch(bool male) {
    QImage image = canvas(46, 20, kWindow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, 45, 19);
    QPainterPath frame;
    frame.addRoundedRect(outer, 4, 4);
    p.setClipPath(frame);
    const QRectF left(0, 0, 23, 20), right(23, 0, 23, 20);
    const QRectF green = male ? left : right, grey = male ? right : left;
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, QColor(0x5C, 0xC2, 0x5A));
    g.setColorAt(1, QColor(0x2E, 0x8B, 0x38));
    p.fillRect(green, g);
    QLinearGradient k(0, 0, 0, 20);
    k.setColorAt(0, QColor(0xE4, 0xE4, 0xE4));
    k.setColorAt(1, QColor(0xC4, 0xC4, 0xC4));
    p.fillRect(grey, k);
    // The grey half is the switch's knob: a few grip lines in its middle.
    p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1));
    const qreal cx = grey.center().x();
    for (int dx : {-3, 0, 3}) p.drawLine(QPointF(cx + dx, 6), QPointF(cx + dx, 14));
    p.setClipping(false);
    p.setPen(QPen(QColor(0x6E, 0x6E, 0x6E), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.setFont(uiFont(13, true));
    p.setPen(Qt::white);
    p.drawText(green, Qt::AlignCenter, male ? QStringLiteral("男") : QStringLiteral("女"));
    return image;
}

// A mode tab: grey with a dark grey caption, or blue with a white caption when selected.
QImage modeTab(const QString& caption, bool selected) {
    QImage image = canvas(69, 20, kWindow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.moveTo(0.5, 19.5);
    shape.lineTo(0.5, 4.5);
    shape.quadTo(0.5, 0.5, 4.5, 0.5);
    shape.lineTo(64.5, 0.5);
    shape.quadTo(68.5, 0.5, 68.5, 4.5);
    shape.lineTo(68.5, 19.5);
    shape.closeSubpath();
    QLinearGradient g(0, 0, 0, 20);
    if (selected) {
        g.setColorAt(0, QColor(0x5A, 0x9C, 0xE8));
        g.setColorAt(1, QColor(0x1F, 0x5F, 0xB8));
        p.setPen(QPen(QColor(0x17, 0x4A, 0x91), 1));
    } else {
        g.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
        g.setColorAt(1, QColor(0xD2, 0xD2, 0xD2));
        p.setPen(QPen(QColor(0x9C, 0x9C, 0x9C), 1));
    }
    p.setBrush(g);
    p.drawPath(shape);
    p.setFont(uiFont(12, selected));
    p.setPen(selected ? Qt::white : QColor(0x45, 0x45, 0x45));
    p.drawText(QRectF(0, 0, 69, 20), Qt::AlignCenter, caption);
    return image;
}

// The size toggle: four coloured squares.
QImage sizeToggle() {
    QImage image(84, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[4] = {QColor(0xE8, 0x5A, 0x4F), QColor(0x5C, 0xB8, 0x5C),
                               QColor(0x3B, 0x8F, 0xD9), QColor(0xF0, 0xAD, 0x4E)};
    for (int i = 0; i < 4; ++i) {
        const QRectF r(8 + (i % 2) * 36, 6 + (i / 2) * 35, 32, 31);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, colours[i].lighter(118));
        g.setColorAt(1, colours[i].darker(108));
        p.setPen(QPen(colours[i].darker(130), 1));
        p.setBrush(g);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        // A soft highlight on the upper half of every square.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(QRectF(r.left() + 3, r.top() + 2, r.width() - 6, r.height() / 2 - 2), 3,
                          3);
    }
    return image;
}

// What the empty result list shows: how to get the first names. Its background is left
// transparent: the picture box behind it paints a gradient over whatever size it has.
QImage listPlaceholder() {
    QImage image(727, 253, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A red seal with the character 名.
    const QRectF seal(58, 58, 118, 118);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(seal.translated(4, 5), 18, 18);
    QLinearGradient red(seal.topLeft(), seal.bottomRight());
    red.setColorAt(0, QColor(0xE0, 0x3C, 0x31));
    red.setColorAt(1, QColor(0xB0, 0x1E, 0x1E));
    p.setBrush(red);
    p.drawRoundedRect(seal, 18, 18);
    p.setPen(QPen(QColor(255, 255, 255, 210), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(seal.adjusted(9, 9, -9, -9), 11, 11);
    p.setFont(uiFont(66, true));
    p.setPen(Qt::white);
    p.drawText(seal, Qt::AlignCenter, QStringLiteral("名"));

    const qreal x = 222;
    p.setFont(uiFont(24, true));
    p.setPen(QColor(0x1F, 0x4E, 0x8C));
    p.drawText(QPointF(x, 72), QStringLiteral("为您的公司起一个好名字"));
    p.setPen(QPen(QColor(0xB9, 0xCF, 0xEA), 1));
    p.drawLine(QPointF(x, 88), QPointF(690, 88));

    const QString steps[3] = {
        QStringLiteral("在上方填写地区前缀、行业后缀和名称字数，需要时限定某些位置的字"),
        QStringLiteral("在左下方选择起名模式：智慧模式一、智慧模式二或组合模式"),
        QStringLiteral("点击右下角的“立即起名”，软件将为您生成一批公司名称"),
    };
    for (int i = 0; i < 3; ++i) {
        const qreal y = 112 + i * 34;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2F, 0x7B, 0xD6));
        p.drawEllipse(QRectF(x, y - 15, 20, 20));
        p.setFont(uiFont(13, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(x, y - 15, 20, 20), Qt::AlignCenter, QString::number(i + 1));
        p.setFont(uiFont(15));
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QPointF(x + 30, y), steps[i]);
    }
    p.setFont(uiFont(13));
    p.setPen(QColor(0x7A, 0x8A, 0x9E));
    p.drawText(QPointF(x, 222),
               QStringLiteral("生成之后：右键单击表格打开操作菜单，双击一行查看该名称的评分"));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_pictures <data/pictures folder>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    bool ok = save(sexSwitch(true), "sex-male.png") && save(sexSwitch(false), "sex-female.png");
    const QString captions[3] = {QStringLiteral("智慧模式一"), QStringLiteral("智慧模式二"),
                                 QStringLiteral("组合模式")};
    for (int i = 0; i < 3; ++i) {
        const QByteArray normal = QStringLiteral("tab%1-normal.png").arg(i + 1).toLatin1();
        const QByteArray selected = QStringLiteral("tab%1-selected.png").arg(i + 1).toLatin1();
        ok = ok && save(modeTab(captions[i], false), normal.constData()) &&
             save(modeTab(captions[i], true), selected.constData());
    }
    ok = ok && save(sizeToggle(), "size-toggle.png") &&
         save(listPlaceholder(), "list-placeholder.png");
    return ok ? 0 : 1;
}
