/*
 * Declares the layout model's enumerations and, for each one, a table of its stored names in
 * declaration order. Each enumNames overload returns a span over one table. The overload is chosen
 * by a value of the enumeration, and enumName indexes that span with the enumerator's underlying
 * value. bindProperty hands these tables to an Enumeration property as its names, so a template
 * file or script refers to an enumerator by the string at its index. No enumeration here gives its
 * enumerators explicit values, so they count up from zero, and the index lookup relies on that.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kestrova::report {

// The enumerations of the layout model. Enumerator names are the names the template files store and the
// inspector shows; enumNames(E{}) lists them in value order.

enum class TmyCheckStyleType { csCheckInBox, csXInBox, csCheckMark, csXMark };
enum class Alignment { taLeftJustify, taRightJustify, taCenter };
enum class LinePosition { lpTop, lpBottom, lpLeft, lpRight };
enum class LineStyle { lsSingle, lsDouble };
enum class PenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum class BrushStyle { bsSolid, bsClear };
enum class ShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
// Which way a barcode's bars run, as read: left to right is the usual horizontal symbol.
enum class BarCodeOrientation { orLeftToRight, orRightToLeft, orTopToBottom, orBottomToTop };
// vtPageNoDesc is "Page N of M".
enum class SystemVariableType { vtPageNo, vtPageCount, vtPageNoDesc, vtDate, vtTime, vtDateTime, vtPrintDateTime };
enum class PageOrientation { poPortrait, poLandscape };
// ctLeftToRight fills a row of columns across the page before the next row (label sheets);
// ctTopToBottom fills a column down the page before the next column.
enum class ColumnTraversal { ctLeftToRight, ctTopToBottom };
enum class WindowState { wsNormal, wsMinimized, wsMaximized };
enum class ZoomSetting { zsWholePage, zsPageWidth, zs100Percent, zsPercentage };
enum class BandKind { Title, Header, Detail, Footer, Summary };

namespace detail {
// Each array's size is written out and must equal its enumeration's count. An enumerator added to
// an enum without a name at the same position here shifts or loses the names after it.
template <std::size_t N> using Names = std::array<std::string_view, N>;
inline constexpr Names<4> checkStyleNames{"csCheckInBox", "csXInBox", "csCheckMark", "csXMark"};
inline constexpr Names<3> alignmentNames{"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr Names<4> linePositionNames{"lpTop", "lpBottom", "lpLeft", "lpRight"};
inline constexpr Names<2> lineStyleNames{"lsSingle", "lsDouble"};
inline constexpr Names<6> penStyleNames{"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear"};
inline constexpr Names<2> brushStyleNames{"bsSolid", "bsClear"};
inline constexpr Names<6> shapeTypeNames{"stRectangle",   "stSquare",  "stRoundRect",
                                         "stRoundSquare", "stEllipse", "stCircle"};
inline constexpr Names<4> orientationNames{"orLeftToRight", "orRightToLeft", "orTopToBottom", "orBottomToTop"};
inline constexpr Names<7> systemVariableNames{"vtPageNo", "vtPageCount", "vtPageNoDesc",   "vtDate",
                                              "vtTime",   "vtDateTime",  "vtPrintDateTime"};
inline constexpr Names<2> pageOrientationNames{"poPortrait", "poLandscape"};
inline constexpr Names<2> columnTraversalNames{"ctLeftToRight", "ctTopToBottom"};
inline constexpr Names<3> windowStateNames{"wsNormal", "wsMinimized", "wsMaximized"};
inline constexpr Names<4> zoomSettingNames{"zsWholePage", "zsPageWidth", "zs100Percent", "zsPercentage"};
// Band kinds keep bare names with no two-letter prefix, so a detail band is stored as "Detail".
inline constexpr Names<5> bandKindNames{"Title", "Header", "Detail", "Footer", "Summary"};
} // namespace detail

// The parameter is unnamed and serves only to pick the overload. Callers pass E{}, which for these
// enumerations is the first enumerator.
constexpr std::span<const std::string_view> enumNames(TmyCheckStyleType)
{
    return detail::checkStyleNames;
}
constexpr std::span<const std::string_view> enumNames(Alignment)
{
    return detail::alignmentNames;
}
constexpr std::span<const std::string_view> enumNames(LinePosition)
{
    return detail::linePositionNames;
}
constexpr std::span<const std::string_view> enumNames(LineStyle)
{
    return detail::lineStyleNames;
}
constexpr std::span<const std::string_view> enumNames(PenStyle)
{
    return detail::penStyleNames;
}
constexpr std::span<const std::string_view> enumNames(BrushStyle)
{
    return detail::brushStyleNames;
}
constexpr std::span<const std::string_view> enumNames(ShapeType)
{
    return detail::shapeTypeNames;
}
constexpr std::span<const std::string_view> enumNames(BarCodeOrientation)
{
    return detail::orientationNames;
}
constexpr std::span<const std::string_view> enumNames(SystemVariableType)
{
    return detail::systemVariableNames;
}
constexpr std::span<const std::string_view> enumNames(PageOrientation)
{
    return detail::pageOrientationNames;
}
constexpr std::span<const std::string_view> enumNames(ColumnTraversal)
{
    return detail::columnTraversalNames;
}
constexpr std::span<const std::string_view> enumNames(WindowState)
{
    return detail::windowStateNames;
}
constexpr std::span<const std::string_view> enumNames(ZoomSetting)
{
    return detail::zoomSettingNames;
}
constexpr std::span<const std::string_view> enumNames(BandKind)
{
    return detail::bandKindNames;
}

// The stored name of an enumeration value ("zsWholePage").
template <class E> constexpr std::string_view enumName(E value)
{
    // E{} selects the table, then the value cast to size_t indexes it. For example,
    // ZoomSetting::zs100Percent is the third enumerator, value 2, so it reads zoomSettingNames[2],
    // "zs100Percent". The result views the constexpr table, so it stays valid for the whole run.
    return enumNames(E{})[static_cast<std::size_t>(value)];
}

} // namespace kestrova::report
