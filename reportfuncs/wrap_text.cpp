#include "computations.h"

#include <cstddef>

namespace kestrova {

namespace {

constexpr char cr = '\r';
constexpr char lf = '\n';
constexpr std::string_view lineBreak = "\r\n";
constexpr char breakChar = ',';

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// Walks the line once with positions counted from 1, as the layouts' wrapping always has.
class Wrapper {
public:
    Wrapper(std::string_view line, std::int32_t maxCol)
        : line_(line), length_(static_cast<std::ptrdiff_t>(line.size())), maxCol_(maxCol)
    {
    }

    std::string run()
    {
        while (pos_ <= length_) {
            const char ch = at(pos_);
            scan(ch);
            ++pos_;
            ++col_;
            if (quote_ == 0 && (existingBreak_ || (col_ > maxCol_ && breakPos_ > lineStart_)))
                breakLine(ch);
        }
        output_ += piece(lineStart_, length_);
        return output_;
    }

private:
    char at(std::ptrdiff_t pos) const { return line_[static_cast<std::size_t>(pos - 1)]; }
    bool crLfAt(std::ptrdiff_t pos) const { return pos < length_ && at(pos) == cr && at(pos + 1) == lf; }
    std::string_view piece(std::ptrdiff_t first, std::ptrdiff_t last) const
    {
        return line_.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    }

    // Notes break positions and quotes; a CR or comma inside quotes counts for nothing.
    void scan(char ch)
    {
        if (ch == cr) {
            if (quote_ == 0) {
                existingBreak_ = crLfAt(pos_);
                if (existingBreak_)
                    breakPos_ = ++pos_;
            }
        } else if (ch == breakChar) {
            if (quote_ == 0)
                breakPos_ = pos_;
        } else if (isQuote(ch)) {
            if (ch == quote_)
                quote_ = 0;
            else if (quote_ == 0)
                quote_ = ch;
        }
    }

    void breakLine(char ch)
    {
        col_ = pos_ - breakPos_;
        output_ += piece(lineStart_, breakPos_);
        // Further commas and CR LF pairs are not scanned again; they start the next piece.
        if (!isQuote(ch)) {
            while (pos_ <= length_ && (at(pos_) == breakChar || crLfAt(pos_)))
                pos_ += at(pos_) == breakChar ? 1 : 2;
        }
        // No break of our own after an existing one or right before one (that would leave an empty line),
        // nor when only the last character is left.
        if (!existingBreak_ && !crLfAt(breakPos_ + 1) && pos_ < length_)
            output_ += lineBreak;
        lineStart_ = ++breakPos_;
        existingBreak_ = false;
    }

    std::string_view line_;
    std::ptrdiff_t length_;
    std::int32_t maxCol_;
    std::ptrdiff_t pos_ = 1;
    std::ptrdiff_t col_ = 1;
    std::ptrdiff_t lineStart_ = 1;
    std::ptrdiff_t breakPos_ = 0;
    char quote_ = 0;
    bool existingBreak_ = false;
    std::string output_;
};

} // namespace

std::string WrapText(std::string_view line, std::int32_t maxCol)
{
    return Wrapper(line, maxCol).run();
}

} // namespace kestrova
