#pragma once

#include "element_impl.h"

#include <QColor>

namespace kestrova::report {

struct ElementPen {
    QColor color = QColor(0, 0, 0);
    PenStyle style = PenStyle::psSolid;

    bool operator==(const ElementPen&) const = default;
};

// A line along one edge of its box (Position), Weight points thick; lsDouble draws two parallel lines.
class TppLine : public ElementImpl<TppLine, ReportElement, ElementKind::Line> {
public:
    std::string_view className() const override { return "TppLine"; }
    const PropertyList& properties() const override;

    LinePosition position() const { return position_; }
    void setPosition(LinePosition value) { position_ = value; }
    LineStyle style() const { return style_; }
    void setStyle(LineStyle value) { style_ = value; }
    double weight() const { return weight_; }
    void setWeight(double points) { weight_ = points; }
    const ElementPen& pen() const { return pen_; }
    void setPen(const ElementPen& pen) { pen_ = pen; }

private:
    LinePosition position_ = LinePosition::lpTop;
    LineStyle style_ = LineStyle::lsSingle;
    double weight_ = 0.75;
    ElementPen pen_;
};

// A rectangle, square, rounded box, ellipse or circle filling its box (squares and circles centred in it).
class TppShape : public ElementImpl<TppShape, ReportElement, ElementKind::Shape> {
public:
    std::string_view className() const override { return "TppShape"; }
    const PropertyList& properties() const override;

    ShapeType shape() const { return shape_; }
    void setShape(ShapeType value) { shape_ = value; }
    const QColor& brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& color) { brushColor_ = color; }
    BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(BrushStyle value) { brushStyle_ = value; }
    const ElementPen& pen() const { return pen_; }
    void setPen(const ElementPen& pen) { pen_ = pen; }
    // The outline's thickness in points.
    double penWidth() const { return penWidth_; }
    void setPenWidth(double points) { penWidth_ = points; }

private:
    ShapeType shape_ = ShapeType::stRectangle;
    QColor brushColor_ = QColor(255, 255, 255);
    BrushStyle brushStyle_ = BrushStyle::bsSolid;
    ElementPen pen_;
    double penWidth_ = 0.75;
};

} // namespace kestrova::report
