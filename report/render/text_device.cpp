#include "internal/devices.h"
#include "internal/output_file.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kestrova::report::internal {

namespace {

// Both text devices write what the system's text files hold: code page 874 bytes, CR LF after every line.
constexpr std::string_view lineEnd = "\r\n";

// TextFile: each line of text of the page on a line of the file, texts side by side separated by a tab;
// an empty line between two pages.
std::string plainText(const Page& page)
{
    std::string text;
    for (const TextLine& line : textInReadingOrder(page)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += line[i]->text;
        }
        text += lineEnd;
    }
    return text;
}

// Thai vowel and tone marks above and below a consonant (code page 874) take no column of their own.
bool takesNoColumn(unsigned char c)
{
    return c == 0xD1 || (c >= 0xD4 && c <= 0xDA) || (c >= 0xE7 && c <= 0xEE);
}

std::size_t columnsOf(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !takesNoColumn(static_cast<unsigned char>(c)); }));
}

// A line of the character grid: the texts placed so far and the column after the last one.
struct GridLine {
    std::string text;
    std::size_t columns = 0;
};

// ReportTextFile: the page as a printer's character grid of 10 characters to the inch across and 6 lines to
// the inch down, each text at the cell nearest its position. A text that would overlap the one before it on
// its line moves right, so that nothing is lost. Pages are separated by a form feed.
std::string characterGrid(const Page& page)
{
    constexpr double cellWidth = 25400.0 / 10;
    constexpr double cellHeight = 25400.0 / 6;
    std::map<long, GridLine> grid;
    for (const TextLine& line : textInReadingOrder(page))
        for (const TextItem* item : line) {
            GridLine& row = grid[std::lround(std::floor(item->box.center().y() / cellHeight))];
            const auto column = static_cast<std::size_t>(std::max(0L, std::lround(item->box.left() / cellWidth)));
            const std::size_t start = row.columns == 0 ? column : std::max(column, row.columns + 1);
            row.text.append(start - row.columns, ' ');
            row.text += item->text;
            row.columns = start + columnsOf(item->text);
        }
    std::string text;
    long next = 0;
    for (const auto& [row, line] : grid) {
        for (; next < row; ++next)
            text += lineEnd;
        text += line.text;
        text += lineEnd;
        next = row + 1;
    }
    return text;
}

class TextDevice : public OutputDevice {
public:
    TextDevice(const DeviceOptions& options, std::string (*format)(const Page&), std::string_view pageSeparator)
        : file_(options.fileName, options), format_(format), pageSeparator_(pageSeparator)
    {
    }

    void printPage(const Page& page) override
    {
        std::string text = pages_++ > 0 ? std::string(pageSeparator_) : std::string();
        text += format_(page);
        if (file_.device().write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
            throw EInOutError("Cannot write file " + file_.fileName() + ": " +
                              file_.device().errorString().toStdString());
    }

    void finish() override { file_.commit(); }

private:
    OutputFile file_;
    std::string (*format_)(const Page&);
    std::string_view pageSeparator_;
    int pages_ = 0;
};

} // namespace

std::unique_ptr<OutputDevice> createTextDevice(const DeviceOptions& options)
{
    return std::make_unique<TextDevice>(options, plainText, lineEnd);
}

std::unique_ptr<OutputDevice> createReportTextDevice(const DeviceOptions& options)
{
    return std::make_unique<TextDevice>(options, characterGrid, "\f");
}

} // namespace kestrova::report::internal
