/*
 * Draws and erases the borders and titles of groups and the borders of repeat groups. For a group,
 * both directions work from a GroupFrame taken by FrameOf, so a caller that changes a group takes
 * the frame beforehand and erases with it afterwards. While something is erased, BorderHidden sets
 * the group's stored border to none, and puts it back at the end of the scope.
 */
#include "runtime/core/items/frames.h"

#include "runtime/core/repeat/file_rows.h"
#include "runtime/core/seams/display/fonts.h"

namespace runtime {
namespace {

BorderType StyleOf(BorderType border, BorderType defaultStyle) {
    return border == BorderType::Default ? defaultStyle : border;
}

// A colour alone is enough: a group without a border but with a colour is still drawn and erased.
bool IsVisible(const GroupFrame& frame) {
    return frame.border != BorderType::None || frame.color != 0;
}

bool ShowsTitle(const GroupFrame& frame) {
    return frame.title && !frame.title->empty();
}

/// Erasing repaints the area from the panel, which must not bring the frame back.
template <typename AnyGroup>
class BorderHidden {
public:
    explicit BorderHidden(AnyGroup group) : group_(group), border_(group.attributes().border) {
        setBorder(BorderType::None);
    }
    // A copy would put the border back when it is destroyed, while the first object still needs it
    // hidden.
    BorderHidden(const BorderHidden&) = delete;
    BorderHidden& operator=(const BorderHidden&) = delete;
    ~BorderHidden() { setBorder(border_); }

private:
    void setBorder(BorderType border) const {
        // This is a copy of all the attributes. It is written back whole, so everything except the
        // border keeps its value.
        auto attributes = group_.attributes();
        attributes.border = border;
        group_.setAttributes(attributes);
    }

    AnyGroup group_;
    BorderType border_;
};

}  // namespace

GroupFrame FrameOf(Group group) {
    const GroupAttributes attributes = group.attributes();
    GroupFrame frame{AreaInWindow(group.panel(), group.layout()), attributes.border, attributes.color, {}};
    const std::string_view title = common::AsText(group.record().text(kGroupTitleText));
    // A title of blanks only becomes an empty string rather than nothing, which is why ShowsTitle
    // tests for both.
    if (!title.empty()) frame.title = common::Trimmed(title);
    return frame;
}

void DrawGroupFrame(Group group) {
    const GroupFrame frame = FrameOf(group);
    if (!IsVisible(frame)) return;
    const BorderType style = StyleOf(frame.border, BorderType::GroupDefault);
    display::SelectDefaultFont(Pitch::Variable);
    display::DrawItemBorder(group, frame.area, style, frame.color);
    if (ShowsTitle(frame)) display::DrawGroupTitle(frame.area.row, frame.area.column, *frame.title, style);
}

void EraseGroupFrame(Group group, const GroupFrame& frame) {
    if (!IsVisible(frame)) return;
    // The default is resolved just as in drawing, so the same border style is erased that was
    // drawn.
    const BorderType style = StyleOf(frame.border, BorderType::GroupDefault);
    // This has to live until the function ends, since both erasing calls below repaint from the
    // panel. It hides the border that the group has now, which may differ from the one in the
    // frame.
    const BorderHidden hidden(group);
    if (ShowsTitle(frame)) display::EraseGroupTitle(frame.area.row, frame.area.column, *frame.title, style);
    display::EraseItemBorder(group, frame.area, style);
}

void DrawRepeatGroupFrame(RepeatGroup group) {
    const BorderType style = StyleOf(group.attributes().border, BorderType::RepeatGroupDefault);
    if (style != BorderType::None) {
        display::SelectDefaultFont(Pitch::Variable);
        display::DrawItemBorder(group, AreaInWindow(group.panel(), group.layout()), style, 0);
    }
    // The rows are shown even when there is no border.
    RedisplayRepeatGroup(group);
}

// The border is handed in, but the area comes from the group's present layout. The old frame is
// therefore found only while the layout is still the one that it was drawn with.
void EraseRepeatGroupFrame(RepeatGroup group, BorderType border) {
    if (border == BorderType::None) return;
    const BorderHidden hidden(group);
    display::EraseItemBorder(group, AreaInWindow(group.panel(), group.layout()),
                             StyleOf(border, BorderType::RepeatGroupDefault));
}

}  // namespace runtime
