/*
 * Converts single property values between the model's form and template JSON, choosing the
 * conversion by the property's type. toJson maps each value to a plain JSON value. fromJson first
 * checks the JSON's kind and range, and raises EInvalidTemplateError through invalid() whenever
 * the value does not fit. Texts are code page 874 in the model and UTF-8 in JSON, so both
 * directions pass through the code page conversion.
 */
#include "internal/json_values.h"

#include "common/cp874.h"
#include "common/text.h"
#include "template_errors.h"

#include <QBuffer>
#include <QByteArray>

namespace kestrova::report::internal {

namespace {

[[noreturn]] void invalid()
{
    throw EInvalidTemplateError();
}

std::string colorText(const QColor& color)
{
    return (color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb)).toStdString();
}

QColor colorFromText(const std::string& text)
{
    // Only "#" followed by six or eight hex digits gets through, so colour names that QColor would
    // also parse are refused; with eight digits, alpha comes first, matching colorText.
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex)
        invalid();
    return QColor::fromString(QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
}

// Pictures are written in one pixel format per kind, so that a picture read back gives the same PNG bytes.
std::string pictureText(const QImage& picture)
{
    // A null picture is written as an empty string, which pictureFromText reads back as a null
    // picture.
    if (picture.isNull())
        return {};
    const QImage canonical =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    canonical.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

QImage pictureFromText(const std::string& text)
{
    if (text.empty())
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
    QImage picture;
    if (!decoded || !picture.loadFromData(*decoded, "PNG"))
        invalid();
    return picture;
}

const std::string& stringOf(const Json& json)
{
    if (!json.is_string())
        invalid();
    return json.get_ref<const std::string&>();
}

std::string textFromUtf8(const Json& json)
{
    // The bound is checked on the UTF-8 bytes before converting: with 1 << 20, a text of 1,048,576
    // bytes passes and one byte more raises the detailed error.
    if (stringOf(json).size() > maxTemplateText)
        throw EInvalidTemplateError("a text is longer than " + std::to_string(maxTemplateText) + " bytes");
    try {
        return utf8ToCp874(stringOf(json));
    } catch (const ECodePageError&) {
        invalid();
    }
}

std::int64_t integerOf(const Json& json)
{
    // Only JSON integers pass, so 12.0 or "12" is refused even where the value would fit.
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    invalid();
}

} // namespace

Json toJson(const PropertyInfo& info, const PropertyValue& value)
{
    switch (info.type) {
    case PropertyType::Boolean: return std::get<bool>(value);
    case PropertyType::Integer: return std::get<int>(value);
    case PropertyType::Number: return std::get<double>(value);
    case PropertyType::Distance: return std::get<Length>(value).micrometres();
    case PropertyType::Text: return cp874ToUtf8(std::get<std::string>(value));
    case PropertyType::Enumeration: return info.names[static_cast<std::size_t>(std::get<int>(value))];
    case PropertyType::Color: return colorText(std::get<QColor>(value));
    case PropertyType::Lines: {
        Json lines = Json::array();
        for (const std::string& line : std::get<std::vector<std::string>>(value))
            lines.push_back(cp874ToUtf8(line));
        return lines;
    }
    case PropertyType::Picture: return pictureText(std::get<QImage>(value));
    }
    invalid();
}

PropertyValue fromJson(const PropertyInfo& info, const Json& json)
{
    switch (info.type) {
    case PropertyType::Boolean:
        if (!json.is_boolean())
            invalid();
        return json.get<bool>();
    case PropertyType::Integer: {
        const std::int64_t value = integerOf(json);
        // The value is read as 64-bit first, so 3000000000 is refused instead of wrapping into an
        // int.
        if (value < INT32_MIN || value > INT32_MAX)
            invalid();
        return static_cast<int>(value);
    }
    case PropertyType::Number:
        if (!json.is_number())
            invalid();
        return json.get<double>();
    case PropertyType::Distance: {
        // A kilometre either way is far beyond any page; larger values would overflow page arithmetic.
        constexpr std::int64_t limit = 1'000'000'000;
        const std::int64_t value = integerOf(json);
        if (value < -limit || value > limit)
            invalid();
        return Length::micrometres(value);
    }
    case PropertyType::Text: return textFromUtf8(json);
    case PropertyType::Enumeration:
        for (std::size_t i = 0; i < info.names.size(); ++i)
            if (sameTextIgnoringCase(info.names[i], stringOf(json)))
                return static_cast<int>(i);
        invalid();
    case PropertyType::Color: return colorFromText(stringOf(json));
    case PropertyType::Lines: {
        if (!json.is_array())
            invalid();
        std::vector<std::string> lines;
        // Each line gets the same length bound and code page check as a single text, and any bad
        // line refuses the whole property.
        for (const Json& line : json)
            lines.push_back(textFromUtf8(line));
        return lines;
    }
    case PropertyType::Picture: return pictureFromText(stringOf(json));
    }
    invalid();
}

// Splits at every dot and drops nothing: "a.b.c" gives three keys, "a." gives "a" and an empty
// key, and an empty name gives one empty key.
std::vector<std::string> splitPath(std::string_view name)
{
    std::vector<std::string> path;
    for (;;) {
        const auto dot = name.find('.');
        path.emplace_back(name.substr(0, dot));
        if (dot == std::string_view::npos)
            return path;
        name.remove_prefix(dot + 1);
    }
}

} // namespace kestrova::report::internal
