#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace kestrova::report::ui {

// Colours the layout's script: reserved words, comments ({ }, (* *) and //, the first two across lines),
// string and character literals, and numbers.
class PascalHighlighter final : public QSyntaxHighlighter {
public:
    explicit PascalHighlighter(QTextDocument* document);

    // The formats, so that tests can tell what a character was given.
    const QTextCharFormat& keywordFormat() const { return keyword_; }
    const QTextCharFormat& commentFormat() const { return comment_; }
    const QTextCharFormat& stringFormat() const { return string_; }
    const QTextCharFormat& numberFormat() const { return number_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    // The block state says which comment runs on into the next line.
    enum State { Code = 0, InBraceComment = 1, InParenComment = 2 };

    int skipComment(const QString& text, int from, State state);

    QSet<QString> keywords_; // lower case
    QRegularExpression literals_;
    QTextCharFormat keyword_;
    QTextCharFormat comment_;
    QTextCharFormat string_;
    QTextCharFormat number_;
};

} // namespace kestrova::report::ui
