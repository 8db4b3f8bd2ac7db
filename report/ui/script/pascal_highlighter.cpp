/*
 * Colours Pascal-style script for a Qt text document one block (line) at a time. Each line is
 * scanned left to right, trying comments first, then literals, then identifiers. A brace or paren
 * comment still open at a line's end is saved as the block state, so the next line starts inside
 * it.
 */
#include "pascal_highlighter.h"

#include "report/script/keywords.h"

#include <QSet>

namespace kestrova::report::ui {

namespace {

// Built once per highlighter from the shared reserved-word list, with each word converted as
// Latin-1.
QSet<QString> keywordSet()
{
    QSet<QString> words;
    for (std::string_view word : script::reservedWords())
        words.insert(QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
    return words;
}

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

PascalHighlighter::PascalHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document), keywords_(keywordSet()),
      // A string literal with its doubled quotes, a character code (#13), or a decimal or hexadecimal number.
      literals_(QStringLiteral(R"('(?:[^']|'')*'?|#\$?[0-9A-Fa-f]+|\$[0-9A-Fa-f]+|\b\d+(?:\.\d+)?(?:[eE][+-]?\d+)?\b)"))
{
    keyword_.setFontWeight(QFont::Bold);
    keyword_.setForeground(QColor(0, 0, 128));
    comment_.setFontItalic(true);
    comment_.setForeground(QColor(0, 128, 0));
    string_.setForeground(QColor(160, 0, 0));
    number_.setForeground(QColor(0, 110, 160));
}

// Formats from `from` through the closing delimiter and returns the index just past it. Example:
// "{ a } b" from 0 finds "}" at 4 and returns 5. With no close on the line, the rest of the line
// is formatted and the state is stored for the next block.
int PascalHighlighter::skipComment(const QString& text, int from, State state)
{
    const QString close = state == InBraceComment ? QStringLiteral("}") : QStringLiteral("*)");
    const int end = text.indexOf(close, from);
    if (end < 0) {
        setFormat(from, text.size() - from, comment_);
        setCurrentBlockState(state);
        return text.size();
    }
    setFormat(from, end + close.size() - from, comment_);
    return end + close.size();
}

void PascalHighlighter::highlightBlock(const QString& text)
{
    // Reset first, so a line whose comment has closed does not hand the old state on; skipComment
    // overwrites it when a comment runs on.
    setCurrentBlockState(Code);
    int at = 0;
    if (const int previous = previousBlockState(); previous == InBraceComment || previous == InParenComment)
        at = skipComment(text, 0, static_cast<State>(previous));

    while (at < text.size()) {
        const QChar c = text[at];
        if (c == u'{') {
            at = skipComment(text, at, InBraceComment);
        } else if (c == u'(' && text.mid(at + 1, 1) == u"*") {
            at = skipComment(text, at, InParenComment);
        } else if (c == u'/' && text.mid(at + 1, 1) == u"/") {
            setFormat(at, text.size() - at, comment_);
            at = text.size();
        } else if (const auto literal = literals_.match(text, at, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
                   literal.hasMatch()) {
            setFormat(at, literal.capturedLength(), c == u'\'' || c == u'#' ? string_ : number_);
            at += literal.capturedLength();
        } else if (c.isLetter() || c == u'_') {
            const int start = at;
            while (at < text.size() && isIdentifierChar(text[at]))
                ++at;
            // Compared in lower case, so "BEGIN" and "Begin" both match.
            if (keywords_.contains(text.mid(start, at - start).toLower()))
                setFormat(start, at - start, keyword_);
        } else {
            // Any other character is stepped over without a format.
            ++at;
        }
    }
}

} // namespace kestrova::report::ui
