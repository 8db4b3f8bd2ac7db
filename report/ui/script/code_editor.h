#pragma once

#include <QPlainTextEdit>

class QCompleter;
class QStringListModel;

namespace kestrova::report::ui {

// The script editor: line numbers in a margin, the cursor's line marked, Pascal highlighting, and completion
// of names (after three letters of a name, or at once with Ctrl+Space). Scripts are code page 874, so a
// character the code page cannot hold is refused where it is typed or pasted, with the reason shown beside
// the cursor.
class CodeEditor final : public QPlainTextEdit {
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    // Puts the cursor at a line and column counted from 1, as script errors name them, and shows it.
    void goTo(int line, int column);
    // The names completion offers besides the reserved words.
    void setCompletionWords(const QStringList& words);
    QCompleter* completer() const { return completer_; }
    // The reason the last character was refused; empty when none was.
    const QString& lastRefusal() const { return lastRefusal_; }

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool acceptable(const QString& text);
    void markCurrentLine();
    void updateLineNumberArea(const QRect& rect, int dy);
    QString wordBeforeCursor() const;
    void showCompletion(bool always);
    void insertCompletion(const QString& word);

    QWidget* lineNumberArea_;
    QCompleter* completer_;
    QStringListModel* words_;
    QStringList keywords_;
    QString lastRefusal_;
};

} // namespace kestrova::report::ui
