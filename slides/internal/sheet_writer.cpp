/*
 * Writes spreadsheet workbooks in the Office Open XML format. The fixed parts go into the zip file
 * when the writer is built. Each sheet's XML is then built cell by cell in a buffer, which is
 * handed to the zip writer whenever it passes a size limit. beginSheet closes the previous sheet
 * and opens the next entry. close finishes the last sheet and adds the workbook, styles, theme and
 * property parts. Cell texts are code page 874 and are converted to escaped UTF-8 on the way.
 */
#include "sheet_writer.h"

#include "workbook_parts.h"

#include "common/cp874.h"

#include <charconv>
#include <ctime>
#include <string>

namespace kestrova::internal {

namespace {

// Past 1 MiB the buffer is flushed to the zip writer, so memory per sheet stays bounded however
// many rows it has.
constexpr std::size_t flushSize = 1 << 20;

constexpr std::string_view sheetHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats."
    "org/spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
// The first sheet is the one shown when the workbook opens.
constexpr std::string_view firstSheetView = "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/>";
constexpr std::string_view laterSheetView = "<sheetViews><sheetView workbookViewId=\"0\"/>";
constexpr std::string_view sheetFormat = "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>";
constexpr std::string_view pageSetup = "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                                       "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>";

// Appends the digits without a temporary string. 24 characters hold any 64-bit value.
void appendNumber(std::string& out, std::uint64_t number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

// A cell reference: the column's letters (A to Z, AA, ...) and the row counted from 1.
void appendCellName(std::string& out, std::uint32_t row, std::uint16_t column)
{
    char letters[4];
    int count = 0;
    // Bijective base 26. Column 0 gives c = 1, which is "A". Column 26 gives c = 27: (27-1)%26 = 0
    // gives A, then c = 1 gives A again, so "AA". Letters come out last first, and the loop below
    // reverses them.
    for (unsigned c = column + 1u; c > 0; c = (c - 1) / 26)
        letters[count++] = static_cast<char>('A' + (c - 1) % 26);
    while (count > 0)
        out += letters[--count];
    // Row and column arrive counted from 0, so row 0, column 0 is "A1".
    appendNumber(out, std::uint64_t{row} + 1);
}

bool isControl(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n';
}

// A cell's text as UTF-8 element text, bytes the code page leaves undefined as U+FFFD. Control characters, which XML
// cannot hold, are written in Excel's escape _xHHHH_.
void appendCellText(std::string& out, std::string_view cp874)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::size_t run = 0;
    // Ordinary bytes are gathered in a run and converted in one call. Each special byte ends the
    // run.
    for (std::size_t i = 0; i < cp874.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp874[i]);
        if (c != '&' && c != '<' && c != '>' && !isControl(c))
            continue;
        appendCp874AsUtf8(out, cp874.substr(run, i - run), UnassignedBytes::Replacement);
        run = i + 1;
        // A control byte such as 0x01 becomes "_x0001_". The double quote needs no entity in
        // element text.
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out.append("_x00").append(1, hex[c >> 4]).append(1, hex[c & 0xF]).append(1, '_');
    }
    appendCp874AsUtf8(out, cp874.substr(run), UnassignedBytes::Replacement);
}

// Blanks at either end of a text survive only when the element says so.
bool needsPreserve(std::string_view cp874)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // Needs a non-empty text for front and back. writeText returns before this when the text is
    // empty.
    return blank(cp874.front()) || blank(cp874.back());
}

} // namespace

std::string_view cellText(std::string_view cp874)
{
    // When there is no NUL, find gives npos and the whole text is kept.
    return cp874.substr(0, cp874.find('\0'));
}

SheetWriter::SheetWriter(const std::string& path, const std::string& nameForErrors,
                         std::vector<std::string> sheetTitles)
    : zip_(path, nameForErrors), sheetTitles_(std::move(sheetTitles))
{
    zip_.add("[Content_Types].xml", contentTypesPart(sheetTitles_.size()));
    zip_.add("_rels/.rels", packageRelationshipsPart());
    zip_.add("xl/_rels/workbook.xml.rels", workbookRelationshipsPart(sheetTitles_.size()));
    // The extra room above the flush limit lets the cell that crosses the limit usually fit
    // without the buffer growing.
    xml_.reserve(flushSize + 4096);
}

void SheetWriter::beginSheet(std::uint32_t lastRow, std::uint16_t lastColumn)
{
    // Beginning any sheet after the first closes the one before it, so callers need no separate
    // end call.
    if (sheetsBegun_ > 0)
        endSheet();
    ++sheetsBegun_;
    // Sheets are numbered from 1 to match the part names and the rIdn ids the constructor's
    // relationship part assumes.
    zip_.begin("xl/worksheets/sheet" + std::to_string(sheetsBegun_) + ".xml");
    xml_ += sheetHead;
    xml_ += "<dimension ref=\"A1:";
    appendCellName(xml_, lastRow, lastColumn);
    xml_ += "\"/>";
    xml_ += sheetsBegun_ == 1 ? firstSheetView : laterSheetView;
    xml_ += sheetFormat;
}

void SheetWriter::flush()
{
    zip_.write(xml_);
    xml_.clear();
}

void SheetWriter::writeText(std::uint32_t row, std::uint16_t column, std::string_view text, bool bold)
{
    const std::string_view cp874 = cellText(text);
    if (cp874.empty())
        return;
    if (openRow_ != row) {
        // openRow_ is an optional so that row 0 can be told apart from having no open row.
        if (openRow_)
            xml_ += "</row>";
        xml_ += "<row r=\"";
        appendNumber(xml_, std::uint64_t{row} + 1);
        xml_ += "\">";
        openRow_ = row;
    }
    xml_ += "<c r=\"";
    appendCellName(xml_, row, column);
    // s="1" selects the bold format of the styles part.
    xml_ += bold ? "\" s=\"1\" t=\"inlineStr\"><is><t" : "\" t=\"inlineStr\"><is><t";
    if (needsPreserve(cp874))
        xml_ += " xml:space=\"preserve\"";
    xml_ += '>';
    appendCellText(xml_, cp874);
    xml_ += "</t></is></c>";
    if (xml_.size() >= flushSize)
        flush();
}

void SheetWriter::endSheet()
{
    if (openRow_)
        xml_ += "</row>";
    openRow_.reset();
    xml_ += pageSetup;
    // The footer is escaped because it is caller text placed inside XML.
    xml_ += "<headerFooter><oddFooter>" + escapeXml(footer_) + "</oddFooter></headerFooter></worksheet>";
    flush();
    zip_.end();
}

void SheetWriter::close()
{
    endSheet();
    // These parts are added only after every sheet entry, since the zip writer handles one entry
    // at a time and the sheets stream first.
    zip_.add("xl/workbook.xml", workbookPart(sheetTitles_));
    zip_.add("xl/theme/theme1.xml", themePart());
    zip_.add("xl/styles.xml", stylesPart());
    zip_.add("docProps/core.xml", corePart(std::time(nullptr)));
    zip_.add("docProps/app.xml", appPart(sheetTitles_));
    zip_.finish();
}

} // namespace kestrova::internal
