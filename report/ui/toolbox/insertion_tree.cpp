/*
 * Makes a drag-only, single-selection tree that inserts an item's stored text, either by a signal
 * on activation or as plain text in a drag.
 */
#include "insertion_tree.h"

#include <QMimeData>

namespace kestrova::report::ui {

InsertionTree::InsertionTree(QWidget* parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(DragOnly);
    setSelectionMode(SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const QString text = item->data(0, InsertTextRole).toString(); !text.isEmpty())
            emit insertRequested(text);
    });
}

QStringList InsertionTree::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QMimeData* InsertionTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    // Only the first item counts; a null result for a heading row means no drag starts.
    if (items.isEmpty() || items.front()->data(0, InsertTextRole).toString().isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(items.front()->data(0, InsertTextRole).toString());
    return data;
}

} // namespace kestrova::report::ui
