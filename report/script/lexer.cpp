/*
 * Turns script source into the token list the parser reads. A Lexer walks the text once, keeping
 * the line and where that line starts, so any position can be computed. Each pass skips blanks and
 * comments, then picks a reader by the first character: identifier, number, string or symbol. The
 * two tables serve both ways, for reading tokens and for spelling them back in messages and in the
 * public list of reserved words. Any unreadable text raises EScriptError at the position where the
 * token or comment began.
 */
#include "internal/lexer.h"

#include "common/text.h"
#include "errors.h"
#include "keywords.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace kestrova::script::internal {

namespace {

// Lower case; each identifier is compared with every entry ignoring case, so "BEGIN" and "Begin"
// both become Tok::Begin.
constexpr std::array<std::pair<std::string_view, Tok>, 28> reservedWords = {{
    {"and", Tok::And},
    {"array", Tok::Array},
    {"begin", Tok::Begin},
    {"case", Tok::Case},
    {"const", Tok::Const},
    {"div", Tok::Div},
    {"do", Tok::Do},
    {"downto", Tok::Downto},
    {"else", Tok::Else},
    {"end", Tok::End_},
    {"for", Tok::For},
    {"function", Tok::Function},
    {"if", Tok::If},
    {"mod", Tok::Mod},
    {"nil", Tok::Nil},
    {"not", Tok::Not},
    {"of", Tok::Of},
    {"or", Tok::Or},
    {"procedure", Tok::Procedure},
    {"repeat", Tok::Repeat},
    {"shl", Tok::Shl},
    {"shr", Tok::Shr},
    {"then", Tok::Then},
    {"to", Tok::To},
    {"until", Tok::Until},
    {"var", Tok::Var},
    {"while", Tok::While},
    {"xor", Tok::Xor},
}};

// Longer symbols first, so that ":=" is not read as ":" and "=".
constexpr std::array<std::pair<std::string_view, Tok>, 20> symbols = {{
    {":=", Tok::Assign},  {"<>", Tok::NotEqual}, {"<=", Tok::LessEqual}, {">=", Tok::GreaterEqual},
    {"..", Tok::DotDot},  {"(", Tok::LParen},    {")", Tok::RParen},     {"[", Tok::LBracket},
    {"]", Tok::RBracket}, {",", Tok::Comma},     {";", Tok::Semicolon},  {":", Tok::Colon},
    {".", Tok::Dot},      {"=", Tok::Equal},     {"<", Tok::Less},       {">", Tok::Greater},
    {"+", Tok::Plus},     {"-", Tok::Minus},     {"*", Tok::Star},       {"/", Tok::Slash},
}};

// ASCII only: bytes above 127 are neither letters nor blanks, so outside strings and comments they
// reach readSymbol and are reported as illegal characters.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

class Lexer {
public:
    explicit Lexer(std::string_view source) : src_(source) {}

    // Skipping first means the End token carries the position just after the last text; an empty
    // or comment-only source yields just that End token.
    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        for (;;) {
            skipBlanksAndComments();
            Token token;
            token.pos = here();
            if (at_ >= src_.size()) {
                tokens.push_back(std::move(token));
                return tokens;
            }
            readToken(token);
            tokens.push_back(std::move(token));
        }
    }

private:
    // Columns count bytes from the start of the line, starting at 1; a tab counts as one column.
    Position here() const { return {line_, static_cast<int>(at_ - lineStart_) + 1}; }
    char peek(std::size_t ahead = 0) const { return at_ + ahead < src_.size() ? src_[at_ + ahead] : '\0'; }

    // Every move must go through here so that a '\n' updates the line and column; for "\r\n" the
    // '\r' is an ordinary blank.
    void advance()
    {
        if (src_[at_] == '\n') {
            ++line_;
            lineStart_ = at_ + 1;
        }
        ++at_;
    }

    [[noreturn]] void fail(Position pos, const std::string& message) const
    {
        throw EScriptError(pos.line, pos.column, message);
    }

    void skipBlanksAndComments()
    {
        while (at_ < src_.size()) {
            const char c = peek();
            // Every control byte, including tab, CR, LF and NUL, counts as a blank.
            if (static_cast<unsigned char>(c) <= ' ') {
                advance();
            } else if (c == '/' && peek(1) == '/') {
                // Stops before the '\n', which the next pass skips as a blank; a last line without
                // one ends at the end of the text.
                while (at_ < src_.size() && peek() != '\n')
                    advance();
            } else if (c == '{') {
                skipComment("}");
            } else if (c == '(' && peek(1) == '*') {
                skipComment("*)");
            } else {
                return;
            }
        }
    }

    // Comments do not nest: "{ a { b } c }" ends at the first "}", leaving "c }" to be read as
    // code.
    void skipComment(std::string_view close)
    {
        const Position start = here();
        // The search starts after the whole opening sign, so in "(*)" the star cannot close its
        // own comment.
        const std::size_t end = src_.find(close, at_ + 1 + (close.size() > 1 ? 1 : 0));
        if (end == std::string_view::npos)
            fail(start, "Unexpected end of file in comment started on line " + std::to_string(start.line));
        while (at_ < end + close.size())
            advance();
    }

    void readToken(Token& token)
    {
        const char c = peek();
        if (isLetter(c))
            return readIdentifier(token);
        // A '$' with no hex digit after it falls through to readSymbol and fails as an illegal
        // character.
        if (isDigit(c) || (c == '$' && isHexDigit(peek(1))))
            return readNumber(token);
        if (c == '\'' || c == '#')
            return readString(token);
        readSymbol(token);
    }

    void readIdentifier(Token& token)
    {
        const std::size_t start = at_;
        while (isLetter(peek()) || isDigit(peek()))
            advance();
        // The text keeps the spelling as written, even for reserved words.
        token.text = std::string(src_.substr(start, at_ - start));
        token.kind = Tok::Identifier;
        for (const auto& [word, kind] : reservedWords)
            if (sameTextIgnoringCase(word, token.text))
                token.kind = kind;
    }

    void readNumber(Token& token)
    {
        const std::size_t start = at_;
        if (peek() == '$') {
            advance();
            while (isHexDigit(peek()))
                advance();
            // Passes the digits without the '$': "$FF" gives 255.
            return integerFrom(token, src_.substr(start + 1, at_ - start - 1), 16);
        }
        while (isDigit(peek()))
            advance();
        bool isFloat = false;
        if (peek() == '.' && isDigit(peek(1))) { // "1..5" is a range, not a number
            isFloat = true;
            advance();
            while (isDigit(peek()))
                advance();
        }
        // An exponent is taken only when digits follow, so "2e" reads as integer 2 followed by
        // identifier "e".
        if ((peek() == 'e' || peek() == 'E') &&
            (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
            isFloat = true;
            advance();
            if (peek() == '+' || peek() == '-')
                advance();
            while (isDigit(peek()))
                advance();
        }
        const std::string_view text = src_.substr(start, at_ - start);
        if (!isFloat)
            return integerFrom(token, text, 10);
        token.kind = Tok::FloatLiteral;
        // from_chars must consume the whole text; a value too large for a double, such as 1e400,
        // raises the range error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), token.number);
        if (error != std::errc() || end != text.data() + text.size())
            fail(token.pos, "Floating point constant out of range: " + std::string(text));
    }

    // Literals are unsigned; a leading minus is a separate Minus token. Text above
    // 18446744073709551615 raises the error.
    void integerFrom(Token& token, std::string_view digits, int base)
    {
        token.kind = Tok::IntegerLiteral;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), token.integer, base);
        if (error != std::errc() || end != digits.data() + digits.size())
            fail(token.pos, "Integer constant too large");
    }

    // 'text' with '' for a quote, and #13 or #$0D character codes, joined without blanks: 'a'#13#10'b'.
    void readString(Token& token)
    {
        token.kind = Tok::StringLiteral;
        // Pieces join only when directly adjacent; a blank between 'a' and #13 ends the literal.
        while (peek() == '\'' || peek() == '#') {
            if (peek() == '#')
                token.text += readCharacterCode();
            else
                readQuoted(token.text);
        }
    }

    // "#13" and "#$0D" both give byte 13; "#256", or a '#' with no digits, raises an error quoting
    // the text read.
    char readCharacterCode()
    {
        const Position pos = here();
        const std::size_t hash = at_;
        advance();
        const bool hex = peek() == '$';
        if (hex)
            advance();
        const std::size_t start = at_;
        while (hex ? isHexDigit(peek()) : isDigit(peek()))
            advance();
        const std::string_view digits = src_.substr(start, at_ - start);
        unsigned code = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (digits.empty() || result.ec != std::errc() || code > 255)
            fail(pos, "Invalid character code: " + std::string(src_.substr(hash, at_ - hash)));
        return static_cast<char>(code);
    }

    void readQuoted(std::string& text)
    {
        const Position pos = here();
        advance();
        for (;;) {
            // A string may not run past the end of its line or of the file; the error points at
            // its opening quote.
            if (at_ >= src_.size() || peek() == '\n' || peek() == '\r')
                fail(pos, "Unterminated string");
            // For 'it''s' the first quote of the pair is skipped here and the second falls through
            // to be stored, giving it's.
            if (peek() == '\'') {
                advance();
                if (peek() != '\'')
                    return;
            }
            text += peek();
            advance();
        }
    }

    void readSymbol(Token& token)
    {
        // The first match in table order wins, which is why the two-character symbols come first.
        for (const auto& [text, kind] : symbols) {
            if (src_.substr(at_, text.size()) == text) {
                token.kind = kind;
                for (std::size_t i = 0; i < text.size(); ++i)
                    advance();
                return;
            }
        }
        char code[8];
        // The character is shown with its byte in hex as well, so "@" reads '@' ($40).
        std::snprintf(code, sizeof code, "$%02X", static_cast<unsigned char>(peek()));
        fail(token.pos, std::string("Illegal character in input file: '") + peek() + "' (" + code + ")");
    }

    std::string_view src_;
    std::size_t at_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

} // namespace

} // namespace kestrova::script::internal

namespace kestrova::script {

// Same words and order as the lexer's table, all in lower case.
std::vector<std::string_view> reservedWords()
{
    std::vector<std::string_view> words;
    words.reserve(internal::reservedWords.size());
    for (const auto& [word, kind] : internal::reservedWords)
        words.push_back(word);
    return words;
}

} // namespace kestrova::script

namespace kestrova::script::internal {

std::vector<Token> tokenize(std::string_view source)
{
    return Lexer(source).run();
}

// Literal kinds and End have fixed names; every other kind is looked up in the symbol table, then
// the reserved-word table.
std::string_view spelling(Tok kind)
{
    switch (kind) {
    case Tok::End: return "end of file";
    case Tok::Identifier: return "identifier";
    case Tok::IntegerLiteral: return "integer constant";
    case Tok::FloatLiteral: return "real constant";
    case Tok::StringLiteral: return "string constant";
    default: break;
    }
    for (const auto& [text, symbol] : symbols)
        if (symbol == kind)
            return text;
    for (const auto& [word, reserved] : reservedWords)
        if (reserved == kind)
            return word;
    return "?";
}

// Literals are named by kind only, never by value; only identifiers show their text as written.
std::string describe(const Token& token)
{
    switch (token.kind) {
    case Tok::End:
    case Tok::IntegerLiteral:
    case Tok::FloatLiteral:
    case Tok::StringLiteral: return std::string(spelling(token.kind));
    case Tok::Identifier: return "identifier '" + token.text + "'";
    default: break;
    }
    return "'" + std::string(spelling(token.kind)) + "'";
}

} // namespace kestrova::script::internal
