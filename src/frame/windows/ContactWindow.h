#pragma once
// "联系我们": the product's home address as a link that opens in the default browser, and a
// close button. The window has no owner: it stays open when the main window closes, and the
// program ends with the last of its windows.
#include <QWidget>

class QLabel;
class QPushButton;

namespace tavimere::ui {
class ClickLabel;
}

namespace tavimere::frame {

class ContactWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 635;
    static constexpr int kDesignHeight = 362;

    explicit ContactWindow(QWidget* parent = nullptr);

    ui::ClickLabel* homeAddressLabel() const { return address_; }  // "透明标签4"
    QPushButton* closeButton() const { return close_; }            // "按钮1"
    QLabel* hyperlink() const { return hyperlink_; }               // "超级链接框1" (invisible)

    // A click on "透明标签4": the site's home page in the default browser.
    void openHomePageFromContact();
    // "按钮1": the window goes.
    void closeContactWindow();

private:
    ui::ClickLabel* address_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* hyperlink_ = nullptr;
};

// Opens the window without owner; an open one is only brought forward.
ContactWindow* openContactWindow();
ContactWindow* openedContactWindow();

}  // namespace tavimere::frame
