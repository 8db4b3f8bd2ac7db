/*
 * A search bar tied to one plain-text editor, hidden until opened. The constructor adds shortcut
 * actions to the editor, so Ctrl+F, F3 and Shift+F3 work while the editor has the focus. Every
 * search goes through find, which starts at the editor's cursor, wraps once to the other end, and
 * shows "Not found" in the status label when it fails.
 */
#include "find_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kestrova::report::ui {

FindBar::FindBar(QPlainTextEdit& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), text_(new QLineEdit(this)), matchCase_(new QCheckBox(tr("&Match case"), this)),
      status_(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(tr("Fi&nd:"), this);
    label->setBuddy(text_);
    auto* next = new QPushButton(tr("&Next"), this);
    auto* previous = new QPushButton(tr("&Previous"), this);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(matchCase_);
    layout->addWidget(status_);
    layout->addWidget(close);
    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        editor_.setFocus();
    });

    // The editor's own keys: Ctrl+F opens the bar, F3 and Shift+F3 search again from the editor.
    const auto addEditorAction = [this](const QKeySequence& keys, auto slot) {
        // The actions are children of the editor, so they are deleted with it. WidgetShortcut
        // makes their keys work only while the editor itself has the focus.
        auto* action = new QAction(&editor_);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        editor_.addAction(action);
    };
    addEditorAction(QKeySequence::Find, &FindBar::open);
    addEditorAction(QKeySequence(Qt::Key_F3), &FindBar::findNext);
    addEditorAction(QKeySequence(Qt::SHIFT | Qt::Key_F3), &FindBar::findPrevious);
    hide();
}

void FindBar::open()
{
    const QString selected = editor_.textCursor().selectedText();
    // A selection across lines holds a paragraph separator and is not used. Selecting "Total"
    // fills the box, while selecting two lines keeps the old text.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        text_->setText(selected);
    show();
    text_->setFocus();
    text_->selectAll();
}

bool FindBar::findNext()
{
    return find(false);
}

bool FindBar::findPrevious()
{
    return find(true);
}

QString FindBar::status() const
{
    return status_->text();
}

bool FindBar::find(bool backwards)
{
    // An empty search returns false and leaves the status label as it was.
    if (text_->text().isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (backwards)
        flags |= QTextDocument::FindBackward;
    if (matchCase_->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    bool found = editor_.find(text_->text(), flags);
    if (!found) {
        // Wrap around: start again from the other end of the script.
        const QTextCursor kept = editor_.textCursor();
        // When the second search also fails, the cursor and its selection are put back where they
        // were before the wrap.
        editor_.moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
        found = editor_.find(text_->text(), flags);
        if (!found)
            editor_.setTextCursor(kept);
    }
    status_->setText(found ? QString() : tr("Not found"));
    return found;
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Shift with Enter or F3 searches backwards, in the bar just as in the editor.
    case Qt::Key_F3: find(event->modifiers() & Qt::ShiftModifier); return;
    case Qt::Key_Escape:
        // Escape works like the Close button: the bar hides and the editor gets the focus back.
        hide();
        editor_.setFocus();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

} // namespace kestrova::report::ui
