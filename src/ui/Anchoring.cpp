#include "ui/Anchoring.h"

#include <QEvent>
#include <algorithm>
#include <array>

namespace tavimere::ui {

namespace {

std::vector<AnchorRecord>& controls() {
    static std::vector<AnchorRecord> records;
    return records;
}
std::vector<AnchorParentRecord>& parents() {
    static std::vector<AnchorParentRecord> records;
    return records;
}

// Drops the records of widgets that are gone. Runs whenever an anchored control or a
// filtered parent is destroyed, so a later widget at the same address starts afresh.
void forgetDestroyedWidgets() {
    auto& c = controls();
    c.erase(std::remove_if(c.begin(), c.end(),
                           [](const AnchorRecord& r) { return r.child.isNull() || r.parent.isNull(); }),
            c.end());
    auto& p = parents();
    p.erase(std::remove_if(p.begin(), p.end(),
                           [](const AnchorParentRecord& r) { return r.parent.isNull(); }),
            p.end());
}

class AnchorFilter : public QObject {
public:
    explicit AnchorFilter(QWidget* parent) : QObject(parent), parent_(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent_ && event->type() == QEvent::Resize) placeAnchoredChildren(parent_);
        return false;  // the parent's own resize handling runs after the children are placed
    }

private:
    QWidget* parent_;
};

constexpr std::array<std::array<std::int32_t, 4>, 7> kStyles = {{
    {1, 1, 1, 1},
    {1, 0, 0, 1},
    {0, 0, 1, 1},
    {1, 1, 0, 1},
    {1, 0, 1, 1},
    {0, 1, 1, 1},
    {0, 1, 1, 0},
}};

}  // namespace

const std::vector<AnchorRecord>& anchoredControls() { return controls(); }
const std::vector<AnchorParentRecord>& subclassedParents() { return parents(); }

WindowMeasures measureWindow(const QWidget* w) {
    WindowMeasures m;
    QRect outer;
    if (w->isWindow()) {
        outer = w->frameGeometry();
    } else {
        outer = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    m.left = outer.x();
    m.top = outer.y();
    m.right = outer.x() + outer.width();
    m.bottom = outer.y() + outer.height();
    m.clientWidth = w->width();
    m.clientHeight = w->height();
    return m;
}

void anchorControl(QWidget* control, std::int32_t style) {
    if (style < 1 || style > 7) return;
    const auto& f = kStyles[static_cast<std::size_t>(style - 1)];
    anchorControlSides(control, f[0], f[1], f[2], f[3]);
}

void anchorControlSides(QWidget* control, std::int32_t l, std::int32_t t, std::int32_t r,
                        std::int32_t b) {
    if (!control) return;
    QWidget* parent = control->parentWidget();
    if (!parent) return;

    const WindowMeasures p = measureWindow(parent);
    const WindowMeasures c = measureWindow(control);
    AnchorRecord record;
    record.parent = parent;
    record.child = control;
    record.left = c.left - p.left - p.border();
    record.top = c.top - p.top - p.topFrame();
    record.rightMargin = p.right - c.right - p.border();
    record.bottomMargin = p.bottom - c.bottom - p.border();
    record.width = c.width();
    record.height = c.height();
    record.leftFlag = l;
    record.topFlag = t;
    record.rightFlag = r;
    record.bottomFlag = b;

    const int index = findAnchorRecord(control);
    if (index == -1) {
        controls().push_back(record);
        QObject::connect(control, &QObject::destroyed, [] { forgetDestroyedWidgets(); });
    } else {
        controls()[static_cast<std::size_t>(index - 1)] = record;
    }

    if (findAnchorParent(parent) == -1) {
        auto* filter = new AnchorFilter(parent);
        parent->installEventFilter(filter);
        parents().push_back({parent, filter});
        QObject::connect(parent, &QObject::destroyed, [] { forgetDestroyedWidgets(); });
    }
}

int findAnchorRecord(const QWidget* control) {
    if (!control) return -1;
    const auto& c = controls();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i].child.data() == control) return static_cast<int>(i) + 1;
    return -1;
}

int findAnchorParent(const QWidget* parent) {
    if (!parent) return -1;
    const auto& p = parents();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].parent.data() == parent) return static_cast<int>(i) + 1;
    return -1;
}

void placeAnchoredChildren(QWidget* parent) {
    if (!parent) return;
    const std::int32_t W = parent->width();
    const std::int32_t H = parent->height();
    // By index: placing a child can resize it, and a child that is itself a parent places
    // its own children from the same list.
    for (std::size_t i = 0; i < controls().size(); ++i) {
        const AnchorRecord r = controls()[i];
        if (r.parent.data() != parent || r.child.isNull()) continue;
        std::int32_t left = r.left, top = r.top, width = r.width, height = r.height;
        if (r.rightFlag) {
            if (r.leftFlag)
                width = W - r.left - r.rightMargin;
            else
                left = W - r.width - r.rightMargin;
        }
        if (r.topFlag) {
            if (r.bottomFlag) height = H - r.top - r.bottomMargin;
        } else {
            top = H - r.height - r.bottomMargin;
        }
        // A client area smaller than the stored distances (a minimised window reports 0 x 0)
        // would give negative sizes; such a control is simply collapsed until the next resize.
        r.child->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
        r.child->update();
    }
}

}  // namespace tavimere::ui
