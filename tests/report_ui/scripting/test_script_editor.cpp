/*
 * Tests the script editor widgets in a real shown window. It covers the Pascal highlighter's
 * per-character formats, the code editor's go-to-line with its current-line mark, its refusal of
 * characters outside code page 874, and its completer. It also covers the find bar's forward and
 * backward search. Each test builds an EditorWindow, which waits for its window to become active
 * and then focuses the editor, because type() and QTest send their keys to whichever widget has
 * the focus. Highlighting is read back from each block's layout formats, where the highlighter
 * leaves them.
 */
#include "report/ui/script/code_editor.h"
#include "report/ui/script/find_bar.h"
#include "report/ui/script/pascal_highlighter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kestrova::report::ui;

namespace {

// The format the highlighter gave the character at a line and column (both from 1).
QTextCharFormat formatAt(const QTextDocument& document, int line, int column)
{
    const QTextBlock block = document.findBlockByNumber(line - 1);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column - 1 >= range.start && column - 1 < range.start + range.length)
            return range.format;
    // When no range covers the column, the result is the default format, which is what
    // unhighlighted text such as a plain name compares equal to.
    return {};
}

// Types text into the widget with the focus, one key event per character, as the keyboard delivers it.
void type(const QString& text)
{
    for (QChar c : text) {
        // ASCII characters go with their upper-case key code, as a keyboard reports letters.
        // Others go as Key_unknown carrying only the text, so the editor must act on the event
        // text.
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

// A shown window with an editor and its find bar, the editor having the focus.
struct EditorWindow {
    EditorWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&editor);
        layout->addWidget(&bar);
        window.show();
        // ADD_FAILURE records the failure without ending the test; a window that never activates
        // would leave the later key events without the focus they need.
        if (!QTest::qWaitForWindowActive(&window))
            ADD_FAILURE() << "the editor's window never became active";
        editor.setFocus();
    }
    // Members are built in declaration order: the window first so the editor and bar can be its
    // children, then the bar over the built editor, then the highlighter on the editor's document.
    // Destruction runs in reverse, so each child leaves the window before the window dies and the
    // window never deletes these members.
    QWidget window;
    CodeEditor editor{&window};
    FindBar bar{editor, &window};
    PascalHighlighter highlighter{editor.document()};
};

} // namespace

TEST(PascalHighlighter, ColoursWordsCommentsStringsAndNumbers)
{
    EditorWindow window;
    // Three lines: a brace comment that crosses the first line break, and a paren comment at the
    // start of the third line.
    window.editor.setPlainText(QStringLiteral("procedure Begin1; { a comment\n"
                                              "still comment } Begin x := 'it''s' + #13 + 12.5; // done\n"
                                              "(* and *) END;"));
    const QTextDocument& document = *window.editor.document();
    const PascalHighlighter& h = window.highlighter;
    struct Case {
        int line;
        int column;
        const QTextCharFormat& format;
        const char* what;
    };
    const Case cases[] = {
        {1, 1, h.keywordFormat(), "procedure"},
        {1, 20, h.commentFormat(), "a brace comment"},
        {2, 3, h.commentFormat(), "the brace comment's next line"},
        {2, 17, h.keywordFormat(), "Begin in any case"},
        {2, 28, h.stringFormat(), "a string with a doubled quote"},
        {2, 39, h.stringFormat(), "a character code"},
        {2, 45, h.numberFormat(), "a number"},
        {2, 53, h.commentFormat(), "a line comment"},
        {3, 4, h.commentFormat(), "a paren comment"},
        {3, 11, h.keywordFormat(), "END"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatAt(document, c.line, c.column), c.format) << c.what;
    // Column 12 lies inside Begin1 and must stay plain, so the keyword match needs a whole word.
    EXPECT_EQ(formatAt(document, 1, 12), QTextCharFormat()) << "Begin1 is a name, not the reserved word";
    EXPECT_EQ(formatAt(document, 2, 23), QTextCharFormat()) << "x";
}

TEST(CodeEditor, PutsTheCursorAtALineAndColumnAndMarksItsLine)
{
    EditorWindow window;
    window.editor.setPlainText(QStringLiteral("begin\n  x := 1;\nend;"));
    window.editor.goTo(2, 5);
    EXPECT_EQ(window.editor.textCursor().blockNumber(), 1);
    EXPECT_EQ(window.editor.textCursor().positionInBlock(), 4);
    // Exactly one extra selection, the current-line mark, and it sits on the cursor's block.
    ASSERT_EQ(window.editor.extraSelections().size(), 1);
    EXPECT_EQ(window.editor.extraSelections().front().cursor.blockNumber(), 1) << "the current line is marked";
    window.editor.goTo(9, 99);
    EXPECT_EQ(window.editor.textCursor().blockNumber(), 1) << "a line past the end moves nothing";
    window.editor.goTo(3, 99);
    EXPECT_EQ(window.editor.textCursor().positionInBlock(), 4) << "a column past the end stops at the line's end";
    EXPECT_GT(window.editor.lineNumberAreaWidth(), 0);
}

TEST(CodeEditor, RefusesCharactersCodePage874CannotHold)
{
    EditorWindow window;
    // Typed one at a time: 'a' and the Thai letter fit code page 874, and only the Chinese
    // character is dropped.
    type(QStringLiteral("a中ก"));
    EXPECT_EQ(window.editor.toPlainText(), QStringLiteral("aก")) << "Thai is taken, the Chinese character refused";
    EXPECT_FALSE(window.editor.lastRefusal().isEmpty());

    // The snowman is also outside code page 874, so the whole paste is refused, 'x' included.
    QApplication::clipboard()->setText(QStringLiteral("x☃"));
    QTest::keyClick(&window.editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.editor.toPlainText(), QStringLiteral("aก")) << "a paste with such a character is refused whole";
}

TEST(CodeEditor, CompletesNamesAfterThreeLettersOrOnCtrlSpace)
{
    EditorWindow window;
    window.editor.setCompletionWords({QStringLiteral("GetNumText"), QStringLiteral("Label1")});
    // Two letters do not open the popup. The third, making "get", does, and it matches GetNumText
    // despite the capitals.
    type(QStringLiteral("ge"));
    EXPECT_FALSE(window.editor.completer()->popup()->isVisible());
    type(QStringLiteral("t"));
    ASSERT_TRUE(window.editor.completer()->popup()->isVisible());
    // Return in the popup replaces the typed prefix with the whole word, leaving GetNumText rather
    // than getGetNumText.
    QTest::keyClick(window.editor.completer()->popup(), Qt::Key_Return);
    EXPECT_EQ(window.editor.toPlainText(), QStringLiteral("GetNumText"));

    type(QStringLiteral(" l"));
    // One letter after the space is below the three-letter threshold, so Ctrl+Space opens the
    // popup for 'l', which offers Label1.
    QTest::keyClick(&window.editor, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(window.editor.completer()->popup()->isVisible());
    QTest::keyClick(window.editor.completer()->popup(), Qt::Key_Return);
    EXPECT_EQ(window.editor.toPlainText(), QStringLiteral("GetNumText Label1"));
}

TEST(FindBar, FindsForwardAndBackwardAroundTheEnds)
{
    EditorWindow window;
    FindBar& bar = window.bar;
    window.editor.setPlainText(QStringLiteral("Caption\nx\ncaption\nCAPTION"));
    // Ctrl+F in the editor shows the bar and moves the focus to its search field, so the typed
    // text lands there.
    QTest::keyClick(&window.editor, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar.isVisible());
    ASSERT_EQ(QApplication::focusWidget(), bar.searchEdit());
    type(QStringLiteral("caption"));
    const auto line = [&] { return window.editor.textCursor().blockNumber(); };
    QTest::keyClick(bar.searchEdit(), Qt::Key_Return);
    EXPECT_EQ(line(), 0);
    QTest::keyClick(bar.searchEdit(), Qt::Key_Return);
    EXPECT_EQ(line(), 2);
    QTest::keyClick(bar.searchEdit(), Qt::Key_F3);
    EXPECT_EQ(line(), 3);
    QTest::keyClick(bar.searchEdit(), Qt::Key_Return);
    EXPECT_EQ(line(), 0) << "wraps around the end";
    QTest::keyClick(bar.searchEdit(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(line(), 3) << "backwards wraps around the start";
    // The match is selected, so the selection is the last line as written.
    EXPECT_EQ(window.editor.textCursor().selectedText(), QStringLiteral("CAPTION"));

    bar.searchEdit()->setText(QStringLiteral("nowhere"));
    // A failed search returns false, sets the status, and keeps the earlier selection.
    EXPECT_FALSE(bar.findNext());
    EXPECT_EQ(bar.status(), QStringLiteral("Not found"));
    EXPECT_EQ(window.editor.textCursor().selectedText(), QStringLiteral("CAPTION")) << "the cursor stays";

    // Escape hides the bar and returns the focus to the editor.
    QTest::keyClick(bar.searchEdit(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &window.editor);
}
