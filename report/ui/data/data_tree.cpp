/*
 * Shows one pipeline as a tree, with its user name at the root and its fields below it, and starts
 * data field drags from it. Each field item holds its UTF-8 name under FieldNameRole and its
 * script text under InsertTextRole, and mimeData reads both.
 */
#include "data_tree.h"

#include "common/cp874.h"
#include "data_field_drag.h"
#include "report/pipeline/db_pipeline.h"

namespace kestrova::report::ui {

namespace {
constexpr int FieldNameRole = Qt::UserRole + 11;
}

DataTree::DataTree(const TppDBPipeline& pipeline, QWidget* parent) : InsertionTree(parent), pipeline_(pipeline)
{
    setHeaderLabel(tr("Data"));
    const QString userName = QString::fromStdString(cp874ToUtf8(pipeline.userName()));
    auto* root = new QTreeWidgetItem(this, {userName});
    root->setFlags(root->flags() & ~Qt::ItemIsDragEnabled);
    for (const QString& field : dataFieldNames(pipeline)) {
        auto* item = new QTreeWidgetItem(root, {field});
        item->setData(0, FieldNameRole, field);
        // For a user name Customers and a field ID, the insert text is Customers['ID'].
        item->setData(0, InsertTextRole, QStringLiteral("%1['%2']").arg(userName, field));
    }
    expandAll();
}

QStringList DataTree::mimeTypes() const
{
    return {QString::fromLatin1(dataFieldMimeType), QStringLiteral("text/plain")};
}

QMimeData* DataTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.isEmpty() || !items.front()->data(0, FieldNameRole).isValid())
        return nullptr;
    const QTreeWidgetItem& item = *items.front();
    // Only the first selected item is dragged. The pipeline's name, not the user name shown, goes
    // into the payload, and the field name goes back to code page 874.
    const DataFieldDrag field{pipeline_.name(), utf8ToCp874(item.data(0, FieldNameRole).toString().toStdString())};
    return dataFieldMimeData(field, item.data(0, InsertTextRole).toString());
}

} // namespace kestrova::report::ui
