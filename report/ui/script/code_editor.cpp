/*
 * A plain-text script editor that paints line numbers in a left viewport margin, marks the
 * cursor's line, refuses text that cannot be converted to code page 874, and offers name
 * completion. The margin widget takes both its width and its painting from the editor, and the
 * updateRequest and blockCountChanged connections keep it in step with scrolling and the line
 * count. Typed keys, input-method commits and pastes all pass through acceptable before any text
 * is inserted. Completion uses a QCompleter over one sorted model of the reserved words plus the
 * caller's names.
 */
#include "code_editor.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "report/script/keywords.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

namespace kestrova::report::ui {

namespace {

// Holds no state of its own: its width and its painting both come from the editor.
class LineNumberArea final : public QWidget {
public:
    explicit LineNumberArea(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
    QSize sizeHint() const override { return {editor_->lineNumberAreaWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintLineNumbers(event); }

private:
    CodeEditor* editor_;
};

// The number of word characters before the cursor that the popup needs to open by itself;
// Ctrl+Space opens it with fewer.
constexpr int minimumCompletionPrefix = 3;

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : QPlainTextEdit(parent), lineNumberArea_(new LineNumberArea(this)), completer_(new QCompleter(this)),
      words_(new QStringListModel(this))
{
    setLineWrapMode(NoWrap);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    // Tab stops are two space widths in the editor's font.
    setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * 2);

    for (std::string_view word : script::reservedWords())
        keywords_ << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
    // Starts the model with the reserved words alone.
    setCompletionWords({});
    completer_->setModel(words_);
    completer_->setWidget(this);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &CodeEditor::insertCompletion);

    // A new line may need one more digit, for example going from 999 to 1000 lines, so the margin
    // width is worked out again.
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(lineNumberAreaWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::markCurrentLine);
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
    markCurrentLine();
}

void CodeEditor::goTo(int line, int column)
{
    // A line below 1 goes to the first line, and a line past the end leaves the cursor where it
    // was. The column is clamped to the block's length minus one, its terminator, so column 50 on
    // "abc" (length 4) moves 3 places, to the end of the line.
    const QTextBlock block = document()->findBlockByNumber(std::max(line, 1) - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::clamp(column - 1, 0, block.length() - 1));
    setTextCursor(cursor);
    centerCursor();
    setFocus();
}

void CodeEditor::setCompletionWords(const QStringList& words)
{
    QStringList all = keywords_ + words;
    all.removeDuplicates();
    all.sort(Qt::CaseInsensitive);
    words_->setStringList(all);
}

int CodeEditor::lineNumberAreaWidth() const
{
    const int digits = QString::number(std::max(1, blockCount())).size();
    // Leaves room for at least three digits plus 8 pixels, so the width stays the same up to 999
    // lines; with 7-pixel digits and 120 lines it is 8 + 7 * 3 = 29 pixels.
    return 8 + fontMetrics().horizontalAdvance(u'9') * std::max(digits, 3);
}

void CodeEditor::paintLineNumbers(QPaintEvent* event)
{
    QPainter painter(lineNumberArea_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // Starts at the first visible block's on-screen top and steps down by each block's height
    // until it passes the area to repaint. Hidden blocks get no number.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            painter.drawText(0, top, lineNumberArea_->width() - 4, height, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

void CodeEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // Puts the margin over the left strip of the contents rectangle, the space that
    // setViewportMargins keeps free.
    lineNumberArea_->setGeometry(area.left(), area.top(), lineNumberAreaWidth(), area.height());
}

void CodeEditor::updateLineNumberArea(const QRect& rect, int dy)
{
    // On a scroll the margin's pixels move by the same amount; otherwise only the band the editor
    // repaints is repainted.
    if (dy != 0)
        lineNumberArea_->scroll(0, dy);
    else
        lineNumberArea_->update(0, rect.y(), lineNumberArea_->width(), rect.height());
}

void CodeEditor::markCurrentLine()
{
    QTextEdit::ExtraSelection line;
    line.format.setBackground(QColor(255, 250, 205));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    // The selection is cleared so that the full-width background covers the whole line rather than
    // the selected text. Setting the list again each time leaves only one line marked.
    line.cursor = textCursor();
    line.cursor.clearSelection();
    setExtraSelections({line});
}

bool CodeEditor::acceptable(const QString& text)
{
    try {
        // The converted text is thrown away; only whether the conversion throws matters. A refusal
        // is kept for lastRefusal and shown as a tooltip just below the cursor.
        utf8ToCp874(text.toStdString());
        return true;
    } catch (const ECodePageError& error) {
        lastRefusal_ = QString::fromUtf8(error.what());
        QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), lastRefusal_, this);
        return false;
    }
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    // While the popup is open, the keys that accept or close it are ignored here so that they
    // reach the popup.
    if (completer_->popup()->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Escape: event->ignore(); return; // the popup takes them
        default: break;
        }
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
        showCompletion(true);
        return;
    }
    // Only printable text is checked, so keys such as Backspace or the arrows, whose text is empty
    // or not printable, are never refused.
    if (!event->text().isEmpty() && event->text()[0].isPrint() && !acceptable(event->text()))
        return;
    QPlainTextEdit::keyPressEvent(event);
    // After the base class has inserted the key, a word character narrows the completion list;
    // anything else, such as a space or a bracket, closes the popup.
    if (!event->text().isEmpty() && isIdentifierChar(event->text().back()))
        showCompletion(false);
    else
        completer_->popup()->hide();
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // A refused commit is accepted without being passed on, so the composed text is dropped.
    if (!event->commitString().isEmpty() && !acceptable(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool CodeEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Any text may be dropped or pasted; the code-page check happens at insertion, where refused
    // text inserts nothing.
    return source->hasText();
}

void CodeEditor::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText() && acceptable(source->text()))
        textCursor().insertText(source->text());
}

QString CodeEditor::wordBeforeCursor() const
{
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    int start = cursor.positionInBlock();
    // Walks back over word characters from the cursor, so "x := cou" with the cursor after the u
    // gives "cou". Inside a word, only the part left of the cursor is taken.
    while (start > 0 && isIdentifierChar(line[start - 1]))
        --start;
    return line.mid(start, cursor.positionInBlock() - start);
}

void CodeEditor::showCompletion(bool always)
{
    const QString prefix = wordBeforeCursor();
    // A short prefix closes the popup unless completion was asked for. When it was asked for with
    // an empty prefix, every word matches.
    if (!always && prefix.size() < minimumCompletionPrefix) {
        completer_->popup()->hide();
        return;
    }
    completer_->setCompletionPrefix(prefix);
    if (completer_->completionCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    // Selects the first match so that Enter takes it, and widens the popup's rectangle at the
    // cursor to the longest entry plus the scroll bar.
    completer_->popup()->setCurrentIndex(completer_->completionModel()->index(0, 0));
    QRect at = cursorRect();
    at.setWidth(completer_->popup()->sizeHintForColumn(0) +
                completer_->popup()->verticalScrollBar()->sizeHint().width());
    completer_->complete(at);
}

void CodeEditor::insertCompletion(const QString& word)
{
    QTextCursor cursor = textCursor();
    // Selects the partial word left of the cursor, so "cou" is replaced by the chosen word rather
    // than having the whole word added after it.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(wordBeforeCursor().size()));
    cursor.insertText(word);
    setTextCursor(cursor);
}

} // namespace kestrova::report::ui
