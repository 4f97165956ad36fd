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

bool save(const QImage& image, const char* name, const char* format = "PNG") {
    const QString path = outDir + QLatin1Char('/') + QLatin1String(name);
    if (!image.save(path, format)) {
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

// --- the toolbar "工具条1": 24 x 24 icons on a transparent ground -----------------------------

QImage iconCanvas() {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient vertical(const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// "使用帮助": a blue disc with a question mark.
QImage helpIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1.5, 1.5, 21, 21);
    p.setPen(QPen(QColor(0x1F, 0x5F, 0xB8), 1));
    p.setBrush(vertical(disc, QColor(0x6C, 0xAE, 0xF0), QColor(0x24, 0x6A, 0xC8)));
    p.drawEllipse(disc);
    p.setFont(uiFont(17, true));
    p.setPen(Qt::white);
    p.drawText(disc.adjusted(0, 1, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// "名字分析": a sheet with a small bar chart under a magnifying glass.
QImage evaluationIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(2.5, 1.5, 15, 19);
    p.setPen(QPen(QColor(0x7A, 0x86, 0x96), 1));
    p.setBrush(QColor(0xFD, 0xFD, 0xFD));
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    const QColor bars[3] = {QColor(0xE8, 0x5A, 0x4F), QColor(0x5C, 0xB8, 0x5C), QColor(0x3B, 0x8F, 0xD9)};
    const qreal heights[3] = {6, 10, 8};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        p.drawRect(QRectF(5 + i * 4, 17 - heights[i], 3, heights[i]));
    }
    p.setPen(QPen(QColor(0x45, 0x45, 0x45), 2.2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(15.5, 14.5), 4.5, 4.5);
    p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.8, 17.8), QPointF(22, 21));
    return image;
}

// "重名查询": two name cards, one over the other, marked with an equals sign.
QImage duplicatesIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF back(1.5, 2.5, 15, 11), front(7.5, 9.5, 15, 11);
    p.setPen(QPen(QColor(0x8A, 0x6D, 0x1E), 1));
    p.setBrush(vertical(back, QColor(0xFF, 0xE7, 0x9A), QColor(0xF0, 0xC2, 0x40)));
    p.drawRoundedRect(back, 2, 2);
    p.setPen(QPen(QColor(0x1F, 0x5F, 0xB8), 1));
    p.setBrush(vertical(front, QColor(0xCF, 0xE4, 0xFB), QColor(0x8D, 0xBA, 0xEE)));
    p.drawRoundedRect(front, 2, 2);
    p.setPen(QPen(QColor(0xC0, 0x28, 0x28), 2));
    p.drawLine(QPointF(11.5, 13.5), QPointF(18.5, 13.5));
    p.drawLine(QPointF(11.5, 16.5), QPointF(18.5, 16.5));
    return image;
}

// "在线字典": an open red book with the character 字.
QImage dictionaryIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cover(2.5, 2.5, 19, 19);
    p.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 1));
    p.setBrush(vertical(cover, QColor(0xE0, 0x4A, 0x3C), QColor(0xA8, 0x22, 0x1E)));
    p.drawRoundedRect(cover, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xE6, 0xC8));
    p.drawRect(QRectF(5, 18, 16, 2));
    p.setFont(uiFont(13, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 1.5, 19, 17), Qt::AlignCenter, QStringLiteral("字"));
    return image;
}

// "常用文档": two pages with lines of text, a folded corner on the front one.
QImage documentsIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x8A, 0x98), 1));
    p.setBrush(QColor(0xE6, 0xEB, 0xF1));
    p.drawRect(QRectF(7.5, 1.5, 13, 17));
    QPainterPath page;
    page.moveTo(3.5, 5.5);
    page.lineTo(12.5, 5.5);
    page.lineTo(16.5, 9.5);
    page.lineTo(16.5, 22.5);
    page.lineTo(3.5, 22.5);
    page.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(12.5, 5.5), QPointF(12.5, 9.5));
    p.drawLine(QPointF(12.5, 9.5), QPointF(16.5, 9.5));
    p.setPen(QPen(QColor(0x3B, 0x8F, 0xD9), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(6, 12.5 + i * 2.5), QPointF(14, 12.5 + i * 2.5));
    return image;
}

// "退出": a door with an arrow leaving it.
QImage quitIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF door(3.5, 2.5, 11, 19);
    p.setPen(QPen(QColor(0x6B, 0x42, 0x1E), 1));
    p.setBrush(vertical(door, QColor(0xC8, 0x8A, 0x4E), QColor(0x8E, 0x5A, 0x2C)));
    p.drawRect(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xD0, 0x4C));
    p.drawEllipse(QPointF(12, 12.5), 1.2, 1.2);
    p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(13, 12), QPointF(21.5, 12));
    p.drawLine(QPointF(18.5, 8.5), QPointF(22, 12));
    p.drawLine(QPointF(18.5, 15.5), QPointF(22, 12));
    return image;
}

// --- the region picker ------------------------------------------------------------------------

// "图片框2": a small location pin before the panel's title.
QImage regionPin() {
    QImage image(10, 11, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pin;
    pin.moveTo(5, 10.5);
    pin.cubicTo(1, 6, 0.5, 4.8, 0.5, 4.5);
    pin.arcTo(QRectF(0.5, 0.5, 9, 8.5), 180, -180);
    pin.cubicTo(9.5, 4.8, 9, 6, 5, 10.5);
    p.setPen(QPen(QColor(0xA8, 0x1E, 0x1E), 1));
    p.setBrush(QColor(0xE0, 0x3C, 0x31));
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(5, 4.5), 1.6, 1.6);
    return image;
}

// "图形按钮姓氏选择框": a button picture with the caption 关闭.
QImage regionCloseButton() {
    QImage image = canvas(71, 22, kWindow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, 70, 21);
    p.setPen(QPen(QColor(0x6F, 0x8F, 0xB8), 1));
    p.setBrush(vertical(r, QColor(0xFB, 0xFD, 0xFF), QColor(0xD3, 0xE2, 0xF4)));
    p.drawRoundedRect(r, 4, 4);
    p.setFont(uiFont(12));
    p.setPen(QColor(0x1D, 0x3F, 0x6E));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("关闭"));
    return image;
}

// An input hint of the evaluation window (210 x 100, 24-bit BMP): a lightning icon on a light
// blue ground, what part of a company name the box takes, the example name and, in pink, the
// part of the example that belongs in the box.
QImage inputHint(const QString& part, const QString& example) {
    QImage image = canvas(210, 100, QColor(0xE3, 0xF1, 0xFD));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(0x7F, 0xB2, 0xE5), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 209, 99));

    // The lightning icon: a yellow bolt with a dark outline.
    QPainterPath bolt;
    bolt.moveTo(17, 8);
    bolt.lineTo(7, 27);
    bolt.lineTo(14, 27);
    bolt.lineTo(9, 43);
    bolt.lineTo(24, 21);
    bolt.lineTo(16, 21);
    bolt.lineTo(22, 8);
    bolt.closeSubpath();
    p.setBrush(vertical(bolt.boundingRect(), QColor(0xFF, 0xE0, 0x5A), QColor(0xF5, 0xA6, 0x23)));
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x00), 1));
    p.drawPath(bolt);

    p.setFont(uiFont(12, true));
    p.setPen(QColor(0x1F, 0x4E, 0x8C));
    p.drawText(QRectF(32, 8, 176, 18), Qt::AlignLeft | Qt::AlignVCenter, part);
    p.setFont(uiFont(11));
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.drawText(QRectF(32, 32, 176, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("如“苏州岚禾软件有限公司”中的"));
    p.setFont(uiFont(20, true));
    p.setPen(QColor(0xF0, 0x3C, 0x8C));
    p.drawText(QRectF(32, 58, 176, 32), Qt::AlignLeft | Qt::AlignVCenter, example);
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
    ok = ok && save(helpIcon(), "toolbar-help.png") && save(evaluationIcon(), "toolbar-evaluation.png") &&
         save(duplicatesIcon(), "toolbar-duplicates.png") && save(dictionaryIcon(), "toolbar-dictionary.png") &&
         save(documentsIcon(), "toolbar-documents.png") && save(quitIcon(), "toolbar-quit.png");
    ok = ok && save(regionPin(), "region-pin.png") && save(regionCloseButton(), "region-close.png");
    ok = ok &&
         save(inputHint(QStringLiteral("公司名称的『地区前缀』部分"), QStringLiteral("苏州")),
              "hint-prefix.bmp", "BMP") &&
         save(inputHint(QStringLiteral("公司名称的『公司主体』部分"), QStringLiteral("岚禾")),
              "hint-body.bmp", "BMP") &&
         save(inputHint(QStringLiteral("公司名称的『行业后缀』部分"), QStringLiteral("软件有限公司")),
              "hint-suffix.bmp", "BMP");
    return ok ? 0 : 1;
}
