#pragma once
// Small controls the form-built windows share: picture buttons, clickable transparent labels
// a status bar with fixed parts, the forms' transparent label and progress bar.
#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStringList>
#include <QTabWidget>
#include <vector>

namespace tavimere::ui {

// A button that shows a picture (the bytes of a PNG, kept as given, so a caller can tell
// which picture the button shows by comparing bytes).
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    void setPicture(const QByteArray& bytes);
    const QByteArray& picture() const { return pictureBytes_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QPixmap& pixmap() const;  // decoded when first needed

    QByteArray pictureBytes_;
    mutable QPixmap pixmap_;
    mutable bool decoded_ = false;
};

// A picture box: shows its picture centred, the same whether enabled or not (a disabled box
// only takes no input). An optional vertical gradient fills the box behind the picture.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QByteArray& bytes);
    const QByteArray& picture() const { return pictureBytes_; }
    void setBackground(const QColor& top, const QColor& bottom);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QByteArray pictureBytes_;
    QPixmap pixmap_;  // decoded at the first paint
    bool decoded_ = false;
    QColor top_, bottom_;
};

// The window style with a narrow drop-down button, for lists designed only a little wider
// than their longest item (the birth year list shows four digits in 54 pixels).
class CompactListStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl sub, const QWidget* widget) const override;
    // One instance for the whole program (owned by the application).
    static CompactListStyle* instance();
};

// A label without background that reports clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The forms' transparent label: the text over whatever lies behind it, no background.
QLabel* newTransparentLabel(const QString& text, QWidget* parent);
// The progress bar of the forms: positions 0 to 100, at 0, without the percentage text.
QProgressBar* newProgressBar(QWidget* parent);

// Controls of a tab control's pages are designed in the coordinates of the whole tab control,
// but a page begins below the tab bar. placeOnTabPage gives a page control its design
// geometry and keeps the design place; placeTabPageControls, called once the tab control is
// laid out (on the window's first show), moves every such control up by the page's offset.
void placeOnTabPage(QWidget* control, const QRect& design);
void placeTabPageControls(QTabWidget* tabs);

// A status bar made of parts of fixed widths, laid from the left; parts that do not fit are
// cut off at the right edge.
class PartStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PartStatusBar(std::vector<int> widths, QWidget* parent = nullptr);
    int partCount() const { return static_cast<int>(widths_.size()); }
    void setPartText(int part, const QString& text);
    QString partText(int part) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<int> widths_;
    QStringList texts_;
};

}  // namespace tavimere::ui
