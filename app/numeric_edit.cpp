/*
 * Formats whole numbers under a "positive;negative" display format and provides a line edit that
 * holds a 32-bit value. The validator limits typing to that range, and every edit updates the
 * value from the text. Focus changes and setValue redraw the text through showValue: the plain
 * number while the edit has the focus, the formatted number otherwise.
 */
#include "numeric_edit.h"

#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace kestrova {

namespace {

bool isDigitPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u',';
}

QString groupedDigits(QString digits)
{
    // Inserts a comma every three digits counting from the right and stops before the front. For
    // example, "1234567" gets commas at 4 and then at 1, giving "1,234,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

// Accepts "", "-" and whole numbers that fit 32 bits while typing.
class Int32Validator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty() || input == u"-")
            return Intermediate;
        // Ten digits at most plus an optional sign, so toLongLong cannot overflow before the range
        // check below.
        static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]{1,10}$"));
        if (!wholeNumber.match(input).hasMatch())
            return Invalid;
        const qlonglong number = input.toLongLong();
        const bool fits =
            number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
        return fits ? Acceptable : Invalid;
    }
};

} // namespace

QString formatWithDisplayFormat(std::int64_t value, const QString& displayFormat)
{
    const QStringList sections = displayFormat.split(u';');
    // With a single section, a negative value uses that section and gets a '-' before its digits
    // further down.
    const bool negativeSection = value < 0 && sections.size() > 1;
    QString section = negativeSection ? sections[1] : sections[0];
    // Negating in unsigned arithmetic keeps the smallest int64 value from overflowing.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;

    // With no placeholder, start and end equal the section's length, so the digits are appended.
    // For example, -1234 under ",0;(,0)" takes "(,0)", run 1..3, giving "(1,234)".
    const qsizetype start = std::find_if(section.cbegin(), section.cend(), isDigitPlaceholder) - section.cbegin();
    qsizetype end = start;
    while (end < section.size() && isDigitPlaceholder(section[end]))
        ++end;
    QString digits = QString::number(magnitude);
    if (section.mid(start, end - start).contains(u','))
        digits = groupedDigits(digits);
    if (value < 0 && !negativeSection)
        digits.prepend(u'-');
    return section.replace(start, end - start, digits);
}

NumericEdit::NumericEdit(const QString& displayFormat, QWidget* parent)
    : QLineEdit(parent), displayFormat_(displayFormat)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new Int32Validator(this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The validator bounds accepted text to the int32 range, so this cast keeps the typed
        // number.
        value_ = static_cast<std::int32_t>(text.toLongLong()); // "" and "-" read as 0
    });
    showValue();
}

void NumericEdit::setValue(std::int32_t value)
{
    value_ = value;
    showValue();
}

void NumericEdit::showValue()
{
    setText(hasFocus() ? QString::number(value_) : formatWithDisplayFormat(value_, displayFormat_));
}

void NumericEdit::focusInEvent(QFocusEvent* event)
{
    showValue();
    QLineEdit::focusInEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    showValue();
}

} // namespace kestrova
