/*
 * Holds one table of inspector descriptions keyed by property name and answers describeProperty
 * from it, so a name such as Left gets the same category, summary and bounds on every class that
 * has it. makePropertyList copies each entry into its PropertyInfo when a class's list is built.
 * checkEditableValue then uses the copied read-only flag and bounds to reject a value.
 * boundsMessage words the rejection, giving length bounds in millimetres although they are held in
 * micrometres.
 */
#include "common/errors.h"
#include "common/numbers.h"
#include "common/text.h"
#include "internal/property_binding.h"

#include <array>

namespace kestrova::report {

namespace {

// Each entry initialises PropertyDescription in member order: category, summary, readOnly,
// minimum, maximum. An empty {} for a bound leaves it unset, meaning no limit on that side.
struct NamedDescription {
    std::string_view name;
    PropertyDescription description;
};

// Category names used by several entries are kept as constants so their entries share one
// spelling; "Identity" and "Text" are written inline instead.
constexpr std::string_view position = "Position";
constexpr std::string_view appearance = "Appearance";
constexpr std::string_view font = "Font";
constexpr std::string_view data = "Data";
constexpr std::string_view events = "Events";
constexpr std::string_view barcode = "Barcode";
constexpr std::string_view page = "Page";
constexpr std::string_view output = "Output";

// Lengths in micrometres: a label sheet is at most a large paper size, so two metres bound every distance.
constexpr double anyLength = 2'000'000;

// Properties share their meaning across classes (Left is the same on every element), so one table by name
// describes them all; a name missing here lands in "Misc" with no summary.
constexpr std::array descriptions{
    NamedDescription{"Name", {"Identity", "The element's name; scripts and the layout refer to it", false, {}, {}}},
    NamedDescription{"Left", {position, "Distance from the band's left edge", false, -anyLength, anyLength}},
    NamedDescription{"Top", {position, "Distance from the band's top edge", false, -anyLength, anyLength}},
    NamedDescription{"Width", {position, "Width of the element's box", false, 0, anyLength}},
    NamedDescription{"Height", {position, "Height of the box or band", false, 0, anyLength}},
    NamedDescription{"Visible", {appearance, "Whether it prints at all", false, {}, {}}},
    NamedDescription{"OnPrint", {events, "Script procedure run just before it prints", false, {}, {}}},
    NamedDescription{"OnGetText", {events, "Script procedure that may change the text about to print", false, {}, {}}},
    NamedDescription{"Font.Name", {font, "Typeface of the text", false, {}, {}}},
    NamedDescription{"Font.Size", {font, "Size of the text in points", false, 1, 1638}},
    NamedDescription{"Font.Bold", {font, "Bold text", false, {}, {}}},
    NamedDescription{"Font.Italic", {font, "Italic text", false, {}, {}}},
    NamedDescription{"Font.Underline", {font, "Underlined text", false, {}, {}}},
    NamedDescription{"Font.Color", {font, "Colour of the text", false, {}, {}}},
    NamedDescription{"Color", {appearance, "Background colour, painted unless transparent", false, {}, {}}},
    NamedDescription{"Transparent", {appearance, "Leave the background unpainted", false, {}, {}}},
    NamedDescription{"Alignment", {appearance, "How the text lines up across the box", false, {}, {}}},
    NamedDescription{"WordWrap", {appearance, "Break long text into lines at word boundaries", false, {}, {}}},
    NamedDescription{"Caption", {"Text", "The text the label prints", false, {}, {}}},
    NamedDescription{"Lines", {"Text", "The lines the memo prints", false, {}, {}}},
    NamedDescription{"DataPipeline",
                     {data, "The pipeline the field is read from; empty for the report's", false, {}, {}}},
    NamedDescription{"DataField",
                     {data, "The field printed; fields joined by + print one after the other", false, {}, {}}},
    NamedDescription{"DisplayFormat", {data, "Format of numbers, dates and times (#,0.00)", false, {}, {}}},
    NamedDescription{"VarType", {data, "Which value the engine supplies", false, {}, {}}},
    NamedDescription{"BooleanTrue", {data, "Field text that checks the box", false, {}, {}}},
    NamedDescription{"BooleanFalse", {data, "Field text of an unchecked box", false, {}, {}}},
    NamedDescription{"Checked", {appearance, "Whether the box shows its mark", false, {}, {}}},
    NamedDescription{"Style", {appearance, "The mark or the line style", false, {}, {}}},
    NamedDescription{"CheckBoxColor", {appearance, "Colour of the box and its mark", false, {}, {}}},
    NamedDescription{"Stretch", {appearance, "Scale the picture to the box", false, {}, {}}},
    NamedDescription{"Center", {appearance, "Centre the picture in the box", false, {}, {}}},
    NamedDescription{"MaintainAspectRatio",
                     {appearance, "Keep the picture's proportions when stretched", false, {}, {}}},
    NamedDescription{"Picture", {appearance, "The picture printed", false, {}, {}}},
    NamedDescription{"Position", {appearance, "The edge of the box the line runs along", false, {}, {}}},
    NamedDescription{"Weight", {appearance, "Thickness of the line in points", false, 0, 72}},
    NamedDescription{"Pen.Color", {appearance, "Colour of the line or outline", false, {}, {}}},
    NamedDescription{"Pen.Style", {appearance, "Dashes of the line or outline", false, {}, {}}},
    NamedDescription{"Pen.Width", {appearance, "Thickness of the outline in points", false, 0, 72}},
    NamedDescription{"Shape", {appearance, "The figure drawn in the box", false, {}, {}}},
    NamedDescription{"Brush.Color", {appearance, "Fill colour of the shape", false, {}, {}}},
    NamedDescription{"Brush.Style", {appearance, "Whether the shape is filled", false, {}, {}}},
    NamedDescription{"BarCodeType", {barcode, "The symbology", false, {}, {}}},
    NamedDescription{"ModuleWidth", {barcode, "Narrowest bar or one module; zero fits the box", false, 0, 20'000}},
    NamedDescription{"PrintHumanReadable", {barcode, "Print the text under a linear code", false, {}, {}}},
    NamedDescription{"Orientation", {barcode, "Which way the symbol reads", false, {}, {}}},
    NamedDescription{"ErrorCorrection", {barcode, "Error correction level of 2-D codes", false, {}, {}}},
    NamedDescription{"AutoSize", {barcode, "Size the box to the symbol", false, {}, {}}},
    NamedDescription{"BarColor", {barcode, "Colour of the bars", false, {}, {}}},
    NamedDescription{"Data", {barcode, "The text encoded", false, {}, {}}},
    NamedDescription{"BottomOffset", {position, "Blank space after each printing of the band", false, 0, anyLength}},
    NamedDescription{"PrintPosition",
                     {position, "Fixed place on the page; zero follows the band before", false, 0, anyLength}},
    NamedDescription{"BeforePrint", {events, "Script procedure run before it prints", false, {}, {}}},
    NamedDescription{"AfterPrint", {events, "Script procedure run after it prints", false, {}, {}}},
    NamedDescription{"PrinterSetup.PaperName", {page, "Name of the paper size", false, {}, {}}},
    NamedDescription{"PrinterSetup.PaperSize",
                     {page, "The printer's code of the paper size (9 is A4)", false, 0, 32767}},
    NamedDescription{"PrinterSetup.Orientation", {page, "Portrait or landscape", false, {}, {}}},
    NamedDescription{"PrinterSetup.PrinterName", {page, "The printer used; Default for the system's", false, {}, {}}},
    NamedDescription{"PrinterSetup.BinName", {page, "The paper tray", false, {}, {}}},
    NamedDescription{"PrinterSetup.DocumentName", {page, "Name of the print job", false, {}, {}}},
    NamedDescription{"PrinterSetup.PaperWidth", {page, "Width of the paper", false, 10'000, anyLength}},
    NamedDescription{"PrinterSetup.PaperHeight", {page, "Height of the paper", false, 10'000, anyLength}},
    NamedDescription{"PrinterSetup.MarginTop", {page, "Blank space above the bands", false, 0, anyLength}},
    NamedDescription{"PrinterSetup.MarginBottom", {page, "Blank space below the bands", false, 0, anyLength}},
    NamedDescription{"PrinterSetup.MarginLeft", {page, "Blank space left of the bands", false, 0, anyLength}},
    NamedDescription{"PrinterSetup.MarginRight", {page, "Blank space right of the bands", false, 0, anyLength}},
    NamedDescription{"PrinterSetup.Copies", {page, "Copies printed", false, 1, 9999}},
    NamedDescription{"Columns", {page, "Labels across the page", false, 1, 100}},
    NamedDescription{"ColumnWidth", {page, "Width of one label column", false, 0, anyLength}},
    NamedDescription{"ColumnSpacing", {page, "Gap between two label columns", false, 0, anyLength}},
    NamedDescription{"ColumnTraversal", {page, "Fill rows across or columns down first", false, {}, {}}},
    NamedDescription{"DataPipelineName", {data, "The pipeline the report reads", false, {}, {}}},
    NamedDescription{"DeviceType", {output, "Where printing goes", false, {}, {}}},
    NamedDescription{"AllowPrintToFile", {output, "Offer the file devices in the print dialog", false, {}, {}}},
    NamedDescription{"DefaultFileDeviceType", {output, "The file device the print dialog offers first", false, {}, {}}},
    NamedDescription{"TextFileName", {output, "The file a print to file writes", false, {}, {}}},
    NamedDescription{"CachePages", {output, "Keep pages made for the preview", false, {}, {}}},
    NamedDescription{"AutoStop", {output, "Stop after one page", false, {}, {}}},
    NamedDescription{"OutlineSettings.Enabled", {output, "Make a page outline", false, {}, {}}},
    NamedDescription{"OutlineSettings.Visible", {output, "Show the outline in the preview", false, {}, {}}},
    NamedDescription{"OutlineSettings.CreateNode", {output, "An outline entry per group", false, {}, {}}},
    NamedDescription{"OutlineSettings.CreatePageNodes", {output, "An outline entry per page", false, {}, {}}},
    NamedDescription{"TextSearchSettings.Enabled", {output, "Allow searching the preview", false, {}, {}}},
    NamedDescription{"TextSearchSettings.DefaultString", {output, "Text the search starts with", false, {}, {}}},
    NamedDescription{"Version", {"Identity", "Engine version the layout records", true, {}, {}}},
    NamedDescription{"Script", {events, "The layout's script module", false, {}, {}}},
};

// "Font.Size" outside its bounds reads "Font.Size must be from 1 to 1638."; lengths are given in mm.
std::string boundsMessage(const PropertyInfo& info)
{
    // Only Distance properties hold their value and bounds in micrometres; numbers and integers
    // are shown as they are.
    const bool length = info.type == PropertyType::Distance;
    // The bound is converted before FloatText turns it into text, so a length bound of 2'000'000
    // is passed as 2000.
    const auto shown = [length](double bound) { return FloatText(length ? bound / 1000.0 : bound); };
    // The message starts with the property's full name, dots included, as in "Pen.Width must be
    // ...".
    std::string text = info.name + " must be ";
    const auto& d = info.description;
    // The final branch assumes a maximum exists. boundsMessage is reached only from
    // checkEditableValue after a bound was crossed, so at least one bound is set.
    if (d.minimum && d.maximum)
        text += "from " + shown(*d.minimum) + " to " + shown(*d.maximum);
    else if (d.minimum)
        text += "at least " + shown(*d.minimum);
    else
        text += "at most " + shown(*d.maximum);
    // Weight, a double with bounds 0 and 72, gets a message ending in a plain full stop with the
    // bounds as FloatText writes them, while a Distance property's message ends in " mm.".
    return text + (length ? " mm." : ".");
}

// Reduces a value to one double to compare with the bounds. A Length gives its micrometre count,
// which matches how length bounds are held.
std::optional<double> numberIn(const PropertyValue& value)
{
    // A variant holds one alternative at a time, so the order of these tests changes no result.
    if (const auto* length = std::get_if<Length>(&value))
        return static_cast<double>(length->micrometres());
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* integer = std::get_if<int>(&value))
        return *integer;
    // Booleans, texts, colours, lines and pictures have no number, so they are never
    // bound-checked.
    return std::nullopt;
}

} // namespace

namespace internal {

// Scans the table in order and returns a copy of the first entry whose name matches. It runs once
// per property while a class's list is built, not on every lookup.
PropertyDescription describeProperty(std::string_view name)
{
    // Names differing only in case share one entry.
    for (const NamedDescription& entry : descriptions)
        if (sameTextIgnoringCase(entry.name, name))
            return entry.description;
    // An unknown name gets the default description: category "Misc", an empty summary, editable
    // and no bounds, so any value of it passes checkEditableValue.
    return {};
}

} // namespace internal

// Only throws or returns; it never changes the value or the object.
void checkEditableValue(const PropertyInfo& info, const PropertyValue& value)
{
    // The description checked is the copy makePropertyList stored in the PropertyInfo, not a fresh
    // lookup in the table.
    const PropertyDescription& d = info.description;
    // The read-only test comes first, so a read-only property such as Version rejects any value,
    // even one within its bounds.
    if (d.readOnly)
        throw ERangeError(info.name + " is read-only.");
    // Enumerations are never bound-checked here; setPropertyValue checks their index against the
    // names.
    if (info.type == PropertyType::Enumeration)
        return;
    // For Font.Size set to 0, held as either int or double, the number is 0, which is below the
    // minimum of 1, so the edit throws.
    const auto number = numberIn(value);
    // Bounds are inclusive. Width set to Length::mm(2000) is 2'000'000 micrometres, equal to the
    // maximum, and passes, while Length::mm(2000.001) is 2'000'001 and throws. Each bound is
    // tested only when it is set.
    if (number && ((d.minimum && *number < *d.minimum) || (d.maximum && *number > *d.maximum)))
        throw ERangeError(boundsMessage(info));
}

} // namespace kestrova::report
