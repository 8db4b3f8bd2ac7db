#pragma once

#include <QLineEdit>

#include <cstdint>

namespace kestrova {

// The text of `value` under a display format of the form "positive;negative" such as "0;(0)" or ",0;(,0)":
// the first run of "0", "#" and "," in a section stands for the digits (grouped by thousands when it holds a
// ","), everything around it is copied. A negative value takes the second section with its absolute value.
QString formatWithDisplayFormat(std::int64_t value, const QString& displayFormat);

// An edit for a whole number in the 32-bit signed range, right-aligned. While it has the focus it shows the
// plain number for typing; otherwise the number under its display format.
class NumericEdit : public QLineEdit {
public:
    NumericEdit(const QString& displayFormat, QWidget* parent);

    std::int32_t value() const { return value_; }
    void setValue(std::int32_t value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();

    QString displayFormat_;
    std::int32_t value_ = 0;
};

} // namespace kestrova
