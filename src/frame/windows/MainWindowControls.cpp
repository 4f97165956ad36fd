#include "frame/windows/MainWindowControls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "platform/EmbeddedData.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

using ui::qs;

QByteArray embeddedPicture(const char* name) {
    const auto bytes = platform::embeddedFile(name);
    return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
}

namespace {

// --- the table of controls ---------------------------------------------------------------------

enum class Kind {
    Edit,           // rich edit box (one line)
    List,           // drop-down list, fixed items
    Label,          // caption label
    Hint,           // transparent hint label
    ClickLabel,     // transparent label that takes clicks
    RowCaption,     // framed caption panel left of a form row
    ShapeBox,       // framed container
    Container,      // container without a frame
    Picture,        // picture box
    PictureButton,  // picture button
    Button,
    Radio,
    Progress,
    HLine,          // separator lines
    VLine,
    ResultList,
};

struct ControlSpec {
    Kind kind;
    const char* name;
    const char* container;  // nullptr: the client area
    int x, y, w, h;
    const char* text;
    bool shown;
};

// Positions relative to the container's client area. The form was designed on a client area
// of 746 x 477 (a 754 x 553 window less its caption, menu bar, frame and status bar); the
// anchoring is recorded on that size, so the controls along the bottom and the right edge
// keep their design distances to the edges of the client area the window really has. The
// top 36 pixels of the client area are the toolbar's row; the separator "进度条5" closes it.
const ControlSpec kControls[] = {
    // Frame lines of the work area.
    {Kind::HLine, "进度条5", nullptr, 0, 36, 746, 2, "", true},
    {Kind::VLine, "进度条2", nullptr, 0, 38, 2, 433, "", true},
    {Kind::VLine, "进度条3", nullptr, 744, 38, 2, 433, "", true},

    // Row captions.
    {Kind::RowCaption, "行标题1", nullptr, 12, 42, 78, 24, "公司老板", true},
    {Kind::RowCaption, "行标题2", nullptr, 12, 86, 78, 24, "地区前缀", true},
    {Kind::RowCaption, "行标题3", nullptr, 12, 117, 78, 24, "字词限定", true},
    {Kind::RowCaption, "行标题4", nullptr, 12, 148, 78, 24, "行业后缀", true},

    // The boss strip.
    {Kind::ShapeBox, "外形框5", nullptr, 96, 40, 744, 28, "", true},
    {Kind::Label, "透明标签6", "外形框5", 7, 5, 24, 24, "姓", true},
    {Kind::Edit, "编辑框N1", "外形框5", 31, 7, 38, 22, "", true},
    {Kind::Label, "透明标签7", "外形框5", 89, 5, 24, 24, "名", true},
    {Kind::Edit, "编辑框N2", "外形框5", 112, 7, 72, 22, "", true},
    {Kind::Label, "透明标签9", "外形框5", 198, 5, 32, 24, "性别", true},
    {Kind::PictureButton, "图形按钮m4", "外形框5", 236, 7, 46, 20, "", true},
    {Kind::List, "组合框SX", "外形框5", 235, 7, 54, 19, "男|女", false},
    {Kind::Label, "透明标签8", "外形框5", 310, 5, 36, 24, "生日", true},
    {Kind::List, "组合框18", "外形框5", 346, 7, 54, 19, "", true},
    {Kind::Label, "透明标签49", "外形框5", 406, 6, 16, 24, "年", true},
    {Kind::List, "组合框21", "外形框5", 427, 7, 43, 20, "", true},
    {Kind::Label, "透明标签50", "外形框5", 474, 6, 16, 24, "月", true},
    {Kind::List, "组合框22", "外形框5", 493, 7, 43, 20, "", true},
    {Kind::Label, "透明标签51", "外形框5", 540, 6, 16, 24, "日", true},
    {Kind::List, "组合框23", "外形框5", 561, 7, 51, 20, "", true},
    {Kind::Label, "透明标签52", "外形框5", 619, 6, 16, 24, "时", true},

    // The form.
    {Kind::Edit, "编辑框1", nullptr, 101, 87, 83, 23, "苏州", true},
    {Kind::Edit, "编辑框2", nullptr, 101, 149, 179, 23, "软件有限公司", true},
    {Kind::Edit, "编辑框A1", nullptr, 101, 118, 38, 22, "", true},
    {Kind::Edit, "编辑框A2", nullptr, 147, 118, 38, 22, "", true},
    {Kind::Edit, "编辑框A3", nullptr, 194, 118, 38, 22, "", false},
    {Kind::Edit, "编辑框A4", nullptr, 242, 118, 38, 22, "", false},
    {Kind::Edit, "编辑框A5", nullptr, 291, 118, 38, 22, "", false},
    {Kind::List, "组合框1", nullptr, 347, 119, 52, 20, "二字|三字|四字", true},
    {Kind::Hint, "透明标签1", nullptr, 206, 86, 386, 24,
     "如『苏州岚禾软件有限公司』的“苏州”,代表的是公司所在地区", true},
    {Kind::Hint, "透明标签2", nullptr, 412, 117, 383, 24, kHintTwo, true},
    {Kind::Hint, "透明标签3", nullptr, 299, 148, 374, 24,
     "如『苏州岚禾软件有限公司』的“软件有限公司”,代表的是公司类别", true},

    // The size toggle: the icon takes no clicks, the label over it does.
    {Kind::Picture, "图形按钮1", nullptr, 656, 91, 80, 79, "pictures/size-toggle.png", true},
    {Kind::ClickLabel, "透明标签4", nullptr, 678, 100, 48, 64, "", true},

    // The result list and the picture over it while it is empty.
    {Kind::ResultList, "超级列表框1", nullptr, 7, 179, 727, 254, "", true},
    {Kind::Picture, "图片框3", nullptr, 7, 179, 727, 254, "pictures/list-placeholder.png", true},

    // Along the bottom edge.
    {Kind::Progress, "进度条4", nullptr, 7, 441, 578, 22, "", false},
    {Kind::Radio, "单选框1", nullptr, 17, 446, 90, 16, "智能模式1", false},
    {Kind::Radio, "单选框3", nullptr, 123, 446, 90, 16, "智能模式2", false},
    {Kind::Radio, "单选框2", nullptr, 228, 446, 90, 16, "组合模式", false},
    {Kind::Container, "图片框模式底", nullptr, 16, 444, 244, 20, "", true},
    {Kind::PictureButton, "图形按钮m1", "图片框模式底", 0, 0, 69, 20, "", true},
    {Kind::PictureButton, "图形按钮m2", "图片框模式底", 88, 0, 69, 20, "", true},
    {Kind::PictureButton, "图形按钮m3", "图片框模式底", 175, 0, 69, 20, "", true},
    {Kind::Button, "按钮2", nullptr, 300, 440, 140, 28, "从结果里筛选", false},
    {Kind::Button, "按钮3", nullptr, 446, 440, 140, 28, "查看各名称属性", false},
    {Kind::Button, "按钮4", nullptr, 446, 440, 140, 28, "使用帮助", false},
    {Kind::Button, "按钮1", nullptr, 592, 440, 142, 28, "立即起名", true},
};

constexpr const char* kRowCaptionStyle =
    "QLabel { color: #1d3f6e; font-weight: bold; border: 1px solid #a8bcd6; border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dde8f5); }";
constexpr const char* kShapeBoxStyle =
    "QFrame#%1 { border: 1px solid #a8bcd6; border-radius: 3px; background: #f6f9fd; }";
constexpr const char* kHintStyle = "QLabel { color: #6a7789; background: transparent; }";

QWidget* createControl(const ControlSpec& spec, QWidget* container) {
    const QString text = qs(spec.text);
    QWidget* w = nullptr;
    switch (spec.kind) {
        case Kind::Edit: {
            auto* e = new QLineEdit(container);
            e->setText(text);
            w = e;
            break;
        }
        case Kind::List: {
            auto* c = new QComboBox(container);
            if (!text.isEmpty()) c->addItems(text.split(QLatin1Char('|')));
            c->setMaxVisibleItems(16);
            w = c;
            break;
        }
        case Kind::Label: {
            auto* l = new QLabel(text, container);
            l->setAlignment(Qt::AlignCenter);
            w = l;
            break;
        }
        case Kind::Hint: {
            auto* l = new QLabel(text, container);
            l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
            l->setStyleSheet(qs(kHintStyle));
            w = l;
            break;
        }
        case Kind::ClickLabel: {
            auto* l = new ui::ClickLabel(container);
            l->setText(text);
            l->setCursor(Qt::PointingHandCursor);
            w = l;
            break;
        }
        case Kind::RowCaption: {
            auto* l = new QLabel(text, container);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(qs(kRowCaptionStyle));
            w = l;
            break;
        }
        case Kind::ShapeBox: {
            auto* f = new QFrame(container);
            f->setObjectName(qs(spec.name));
            f->setStyleSheet(qs(kShapeBoxStyle).arg(qs(spec.name)));
            w = f;
            break;
        }
        case Kind::Container:
            w = new QWidget(container);
            break;
        case Kind::Picture: {
            auto* b = new ui::PictureBox(container);
            b->setPicture(embeddedPicture(spec.text));
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = b;
            break;
        }
        case Kind::PictureButton:
            w = new ui::PictureButton(container);
            break;
        case Kind::Button:
            w = new QPushButton(text, container);
            break;
        case Kind::Radio:
            w = new QRadioButton(text, container);
            break;
        case Kind::Progress:
            w = ui::newProgressBar(container);
            break;
        case Kind::HLine:
        case Kind::VLine: {
            auto* f = new QFrame(container);
            f->setFrameShape(spec.kind == Kind::HLine ? QFrame::HLine : QFrame::VLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        case Kind::ResultList:
            w = new QTableView(container);
            break;
    }
    w->setObjectName(qs(spec.name));
    w->setGeometry(spec.x, spec.y, spec.w, spec.h);
    if (!spec.shown) w->hide();
    return w;
}

}  // namespace

void createMainWindowControls(QWidget* client) {
    for (const ControlSpec& spec : kControls) {
        QWidget* container = client;
        if (spec.container) container = client->findChild<QWidget*>(qs(spec.container));
        createControl(spec, container);
    }
}

}  // namespace tavimere::frame
