#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::script::internal {

struct Position {
    int line = 1;
    int column = 1;
};

enum class Tok : std::uint8_t {
    End,
    Identifier,
    IntegerLiteral,
    FloatLiteral,
    StringLiteral,
    // symbols
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Semicolon,
    Colon,
    Dot,
    DotDot,
    Assign,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Plus,
    Minus,
    Star,
    Slash,
    // reserved words
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    End_,
    For,
    Function,
    If,
    Mod,
    Nil,
    Not,
    Of,
    Or,
    Procedure,
    Repeat,
    Shl,
    Shr,
    Then,
    To,
    Until,
    Var,
    While,
    Xor,
};

struct Token {
    Tok kind = Tok::End;
    Position pos;
    std::string text;          // identifiers as written, string literals decoded
    std::uint64_t integer = 0; // integer literals (up to 64 bits; wider is an error)
    double number = 0;         // float literals
};

// Splits code page 874 source into tokens, skipping blanks and { }, (* *) and // comments; identifiers and
// reserved words ignore case. Raises EScriptError at the position of a character or literal it cannot read.
std::vector<Token> tokenize(std::string_view source);

// How a token reads in a message: "';'", "'end'", "identifier 'Foo'", "end of file".
std::string describe(const Token& token);
std::string_view spelling(Tok kind);

} // namespace kestrova::script::internal
