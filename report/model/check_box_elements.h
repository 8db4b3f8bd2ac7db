#pragma once

#include "element_impl.h"

#include <QColor>

namespace kestrova::report {

// What the two check boxes share: the mark's style and colour and the background.
class CheckBoxElement : public ReportElement {
public:
    TmyCheckStyleType style() const { return style_; }
    void setStyle(TmyCheckStyleType value) { style_ = value; }
    // The colour of the box and the mark.
    const QColor& checkBoxColor() const { return checkBoxColor_; }
    void setCheckBoxColor(const QColor& color) { checkBoxColor_ = color; }
    const QColor& color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool value) { transparent_ = value; }

protected:
    CheckBoxElement() = default;
    CheckBoxElement(const CheckBoxElement&) = default;

private:
    TmyCheckStyleType style_ = TmyCheckStyleType::csCheckInBox;
    QColor checkBoxColor_ = QColor(0, 0, 0);
    QColor color_ = QColor(255, 255, 255);
    bool transparent_ = true;
};

// A check box whose state the layout (or a script) sets.
class TmyCheckBox : public ElementImpl<TmyCheckBox, CheckBoxElement, ElementKind::CheckBox> {
public:
    std::string_view className() const override { return "TmyCheckBox"; }
    const PropertyList& properties() const override;

    bool checked() const { return checked_; }
    void setChecked(bool value) { checked_ = value; }

private:
    bool checked_ = true;
};

// A check box that shows a field: checked when the field's text is BooleanTrue, unchecked otherwise
// (BooleanFalse names the unchecked text for the designer and for writing back).
class TmyDBCheckBox : public ElementImpl<TmyDBCheckBox, CheckBoxElement, ElementKind::DBCheckBox>, public DataBound {
public:
    std::string_view className() const override { return "TmyDBCheckBox"; }
    const PropertyList& properties() const override;

    const std::string& booleanTrue() const { return booleanTrue_; }
    void setBooleanTrue(std::string text) { booleanTrue_ = std::move(text); }
    const std::string& booleanFalse() const { return booleanFalse_; }
    void setBooleanFalse(std::string text) { booleanFalse_ = std::move(text); }

    // Whether a field's text checks the box: it equals BooleanTrue, ignoring case and surrounding blanks.
    bool isChecked(std::string_view fieldText) const;

private:
    std::string booleanTrue_ = "True";
    std::string booleanFalse_ = "False";
};

} // namespace kestrova::report
