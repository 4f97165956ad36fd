#pragma once
// Control anchoring: a control keeps fixed distances from chosen edges of its parent's client
// area when the parent is resized. The distances are taken once, when the control is
// anchored (the window's created handler does that at design geometry, before the window is
// maximised); from then on every resize of the parent moves and sizes its anchored children.
//
// Each parent gets one event filter of its own (installed with its first anchored child);
// the filter places the children on every resize before the parent's own resize handling.
//
// Records belong to live widgets only: a record whose control or parent has been destroyed
// is dropped at once, so a new widget that happens to get a destroyed widget's address is
// never taken for it (it is anchored and filtered afresh).
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace tavimere::ui {

struct AnchorRecord {
    QPointer<QWidget> parent;
    QPointer<QWidget> child;
    std::int32_t left = 0;          // from the parent's client left edge
    std::int32_t top = 0;           // from the parent's client top edge
    std::int32_t rightMargin = 0;   // from the parent's client right edge
    std::int32_t bottomMargin = 0;  // from the parent's client bottom edge
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t leftFlag = 0;
    std::int32_t topFlag = 0;
    std::int32_t rightFlag = 0;
    std::int32_t bottomFlag = 0;
};

struct AnchorParentRecord {
    QPointer<QWidget> parent;
    QPointer<QObject> filter;  // the resize filter installed on the parent
};

// The records, in the order the controls and parents were first anchored.
const std::vector<AnchorRecord>& anchoredControls();
const std::vector<AnchorParentRecord>& subclassedParents();

// Styles 1-7 (left, top, right, bottom):
//   1 1111 stretch both ways        2 1001 keep left and size, follow the bottom
//   3 0011 follow the bottom-right  4 1101 stretch with the height
//   5 1011 stretch with the width, follow the bottom
//   6 0111 follow the right edge, stretch with the height
//   7 0110 follow the right edge, keep the top
// Any other style does nothing.
void anchorControl(QWidget* control, std::int32_t style);
// Records the control's distances now and filters its parent (once per parent). Anchoring a
// control again overwrites its one record.
void anchorControlSides(QWidget* control, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom);

// 1-based index of the control's record in anchoredControls(), -1 when none.
int findAnchorRecord(const QWidget* control);
// 1-based index of the parent's record in subclassedParents(), -1 when none.
int findAnchorParent(const QWidget* parent);

// The measures of a window the anchoring works with.
struct WindowMeasures {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // window rectangle, screen
    std::int32_t clientWidth = 0, clientHeight = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    // (window width - client width) / 2, truncated toward zero.
    std::int32_t border() const { return (width() - clientWidth) / 2; }
    // Caption and menu bar: window height - client height - border.
    std::int32_t topFrame() const { return height() - clientHeight - border(); }
};
WindowMeasures measureWindow(const QWidget* w);

// Places the parent's anchored children for its current client size (what the filter does on
// every resize). Exposed for windows that must re-place after changing their client area.
void placeAnchoredChildren(QWidget* parent);

}  // namespace tavimere::ui
