#include "ui/FormControls.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tavimere::ui {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPicture(const QByteArray& bytes) {
    // Decoded when first drawn or measured: a button's picture costs nothing before that.
    pictureBytes_ = bytes;
    pixmap_ = QPixmap();
    decoded_ = false;
    update();
}

const QPixmap& PictureButton::pixmap() const {
    if (!decoded_) {
        decoded_ = true;
        pixmap_.loadFromData(pictureBytes_);
    }
    return pixmap_;
}

QSize PictureButton::sizeHint() const { return pixmap().isNull() ? QSize(16, 16) : pixmap().size(); }

void PictureButton::paintEvent(QPaintEvent*) {
    const QPixmap& picture = pixmap();
    if (picture.isNull()) return;
    QPainter p(this);
    // The picture keeps its own size, centred; a button smaller than its picture cuts it.
    const QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
    if (!isEnabled()) p.setOpacity(0.5);
    p.drawPixmap(at, picture);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QByteArray& bytes) {
    // Decoded at the first paint: a box's picture costs nothing before the box is seen.
    pictureBytes_ = bytes;
    pixmap_ = QPixmap();
    decoded_ = false;
    update();
}

void PictureBox::setBackground(const QColor& top, const QColor& bottom) {
    top_ = top;
    bottom_ = bottom;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (top_.isValid()) {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, top_);
        g.setColorAt(1, bottom_.isValid() ? bottom_ : top_);
        p.fillRect(rect(), g);
    }
    if (!decoded_) {
        decoded_ = true;
        pixmap_.loadFromData(pictureBytes_);
    }
    if (pixmap_.isNull()) return;
    p.drawPixmap((width() - pixmap_.width()) / 2, (height() - pixmap_.height()) / 2, pixmap_);
}

QRect CompactListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl sub, const QWidget* widget) const {
    if (control == CC_ComboBox) {
        constexpr int kArrow = 14;
        const QRect r = option->rect;
        QRect part;
        if (sub == SC_ComboBoxArrow)
            part = QRect(r.right() - kArrow + 1, r.top(), kArrow, r.height());
        else if (sub == SC_ComboBoxEditField)
            part = QRect(r.left() + 3, r.top() + 1, r.width() - kArrow - 4, r.height() - 2);
        if (part.isValid()) return visualRect(option->direction, r, part);
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

CompactListStyle* CompactListStyle::instance() {
    static QPointer<CompactListStyle> style;
    if (!style) {
        style = new CompactListStyle();
        if (QCoreApplication::instance()) style->setParent(QCoreApplication::instance());
    }
    return style;
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

PartStatusBar::PartStatusBar(std::vector<int> widths, QWidget* parent)
    : QStatusBar(parent), widths_(std::move(widths)) {
    for (std::size_t i = 0; i < widths_.size(); ++i) texts_.append(QString());
    setSizeGripEnabled(false);
}

void PartStatusBar::setPartText(int part, const QString& text) {
    if (part < 0 || part >= texts_.size()) return;
    texts_[part] = text;
    update();
}

QString PartStatusBar::partText(int part) const {
    return part >= 0 && part < texts_.size() ? texts_[part] : QString();
}

QSize PartStatusBar::sizeHint() const { return {100, 22}; }
QSize PartStatusBar::minimumSizeHint() const { return {0, 22}; }

void PartStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int x = 0;
    for (int i = 0; i < partCount() && x < width(); ++i) {
        const QRect part(x, 2, widths_[static_cast<std::size_t>(i)] - 2, height() - 3);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(part.topLeft(), part.topRight());
        p.drawLine(part.topLeft(), part.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(part.bottomLeft(), part.bottomRight());
        p.drawLine(part.topRight(), part.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(part.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   texts_[i]);
        x += widths_[static_cast<std::size_t>(i)];
    }
}

QLabel* newTransparentLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QProgressBar* newProgressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

namespace {
constexpr const char* kDesignPlace = "designPlace";
}

void placeOnTabPage(QWidget* control, const QRect& design) {
    control->setGeometry(design);
    control->setProperty(kDesignPlace, design.topLeft());
}

void placeTabPageControls(QTabWidget* tabs) {
    for (int p = 0; p < tabs->count(); ++p) {
        QWidget* page = tabs->widget(p);
        const QPoint offset = page->mapTo(tabs, QPoint(0, 0));
        for (auto* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QVariant design = child->property(kDesignPlace);
            if (design.isValid()) child->move(design.toPoint() - offset);
        }
    }
}

}  // namespace tavimere::ui
