#pragma once

#include <QTreeWidget>

namespace kestrova::report::ui {

// A tree whose items stand for script text: activating an item (double-click or Enter) asks for its text to
// be inserted at the editor's cursor, and dragging it carries the text, so a drop into the editor inserts it.
class InsertionTree : public QTreeWidget {
    Q_OBJECT

public:
    // The text an item inserts; items without it (group headings) insert nothing.
    static constexpr int InsertTextRole = Qt::UserRole + 10;

    explicit InsertionTree(QWidget* parent = nullptr);

signals:
    void insertRequested(const QString& text);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

} // namespace kestrova::report::ui
