#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kestrova::report::ui {

// Finds text in an editor: Ctrl+F opens the bar, Enter or F3 finds the next place, Shift+Enter or Shift+F3 the
// one before (both wrap around the end), Escape closes the bar and returns to the editor.
class FindBar final : public QWidget {
public:
    explicit FindBar(QPlainTextEdit& editor, QWidget* parent = nullptr);

    void open();
    // True when the text was found; the editor then selects it.
    bool findNext();
    bool findPrevious();

    QLineEdit* searchEdit() const { return text_; }
    // "Not found" when the last search found nothing; empty otherwise.
    QString status() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool find(bool backwards);

    QPlainTextEdit& editor_;
    QLineEdit* text_;
    QCheckBox* matchCase_;
    QLabel* status_;
};

} // namespace kestrova::report::ui
