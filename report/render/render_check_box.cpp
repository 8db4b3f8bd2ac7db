#include "internal/element_renderer.h"

#include "report/model/check_box_elements.h"

namespace kestrova::report::internal {

namespace {

// The marks in a unit square: a tick, or the two strokes of an X.
QPainterPath markPath(TmyCheckStyleType style, const QRectF& square)
{
    const auto at = [&square](double x, double y) {
        return QPointF(square.left() + x * square.width(), square.top() + y * square.height());
    };
    QPainterPath path;
    if (style == TmyCheckStyleType::csCheckInBox || style == TmyCheckStyleType::csCheckMark) {
        path.moveTo(at(0.2, 0.52));
        path.lineTo(at(0.42, 0.74));
        path.lineTo(at(0.8, 0.28));
    } else {
        path.moveTo(at(0.24, 0.24));
        path.lineTo(at(0.76, 0.76));
        path.moveTo(at(0.76, 0.24));
        path.lineTo(at(0.24, 0.76));
    }
    return path;
}

} // namespace

// A square as large as the element allows, centred in it. The "in box" styles always draw the box; the mark
// shows only when the box is checked.
void renderCheckBox(const ReportElement& element, std::string_view content, QPointF origin,
                    std::vector<DisplayItem>& items)
{
    const auto& checkBox = static_cast<const CheckBoxElement&>(element);
    const QRectF box = boxOf(element, origin);
    if (!checkBox.transparent())
        items.emplace_back(ShapeItem{element.name(), ShapeItem::Kind::Rectangle, box, checkBox.color(), {}, 0});

    const QRectF square = centredSquare(box);
    const double side = square.width();
    const TmyCheckStyleType style = checkBox.style();
    if (style == TmyCheckStyleType::csCheckInBox || style == TmyCheckStyleType::csXInBox) {
        const PenSpec frame{checkBox.checkBoxColor(), side / 12};
        const double inset = frame.width / 2;
        items.emplace_back(ShapeItem{element.name(), ShapeItem::Kind::Rectangle,
                                     square.adjusted(inset, inset, -inset, -inset), QColor(), frame, 0});
    }
    const bool checked = element.kind() == ElementKind::CheckBox
                             ? static_cast<const TmyCheckBox&>(element).checked()
                             : static_cast<const TmyDBCheckBox&>(element).isChecked(content);
    if (checked)
        items.emplace_back(
            PathItem{element.name(), markPath(style, square), QColor(), PenSpec{checkBox.checkBoxColor(), side / 8}});
}

} // namespace kestrova::report::internal
