/*
 * Converts property values to and from the text the inspector's editors show. propertyText()
 * writes each value type in its display form. parsePropertyText() first converts the typed UTF-8
 * text to code page 874, so a character that code page cannot hold fails before any parsing. It
 * then reads integers, numbers, millimetre lengths and lines, and returns any other type as the
 * converted bytes.
 */
#include "property_text.h"

#include "common/cp874.h"
#include "common/numbers.h"

#include <algorithm>

namespace kestrova::report::ui {

namespace {

QString fromCp874(const std::string& text)
{
    return QString::fromStdString(cp874ToUtf8(text));
}

} // namespace

QString propertyText(const PropertyInfo& info, const PropertyValue& value)
{
    switch (info.type) {
    // std::get throws std::bad_variant_access when the value's alternative does not match the
    // declared type.
    case PropertyType::Boolean: return std::get<bool>(value) ? QStringLiteral("True") : QStringLiteral("False");
    case PropertyType::Integer: return QString::number(std::get<int>(value));
    case PropertyType::Number: return QString::fromStdString(FloatText(std::get<double>(value)));
    // Lengths are shown in millimetres, so Length::mm(25) reads "25".
    case PropertyType::Distance: return QString::fromStdString(FloatText(std::get<Length>(value).toMm()));
    case PropertyType::Text: return fromCp874(std::get<std::string>(value));
    case PropertyType::Enumeration: {
        const int index = std::get<int>(value);
        // An index outside names, including the -1 of no choice, gives empty text.
        return index >= 0 && static_cast<std::size_t>(index) < info.names.size()
                   ? QString::fromLatin1(info.names[index].data(), static_cast<int>(info.names[index].size()))
                   : QString();
    }
    // HexRgb drops alpha, giving "#rrggbb".
    case PropertyType::Color: return std::get<QColor>(value).name(QColor::HexRgb);
    case PropertyType::Lines: {
        QStringList lines;
        for (const std::string& line : std::get<std::vector<std::string>>(value))
            lines.push_back(fromCp874(line));
        return lines.join(QLatin1Char('\n'));
    }
    case PropertyType::Picture: {
        const QImage& image = std::get<QImage>(value);
        return image.isNull() ? QStringLiteral("(none)")
                              : QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
    }
    }
    // This is reached only for a type that matches no case above.
    return {};
}

PropertyValue parsePropertyText(const PropertyInfo& info, const QString& text)
{
    // The conversion runs before the switch, so it can throw for every type.
    const std::string bytes = utf8ToCp874(text.toStdString());
    switch (info.type) {
    case PropertyType::Integer: return static_cast<int>(StrToInt(bytes));
    case PropertyType::Number: return StrToFloat(bytes);
    case PropertyType::Distance: {
        // Beyond any bound, yet inside what a length holds, so that the bounds check names the limits.
        return Length::mm(std::clamp(StrToFloat(bytes), -1e9, 1e9));
    }
    case PropertyType::Lines: {
        std::vector<std::string> lines;
        // Each line is converted on its own; a trailing newline adds an empty last line.
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines.push_back(utf8ToCp874(line.toStdString()));
        return lines;
    }
    // Text and every other remaining type are returned as the code page 874 string.
    default: return bytes;
    }
}

} // namespace kestrova::report::ui
