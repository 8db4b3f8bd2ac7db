/*
 * Mirrors the report's bands and their elements in a QTreeWidget and syncs it both ways with the
 * session's selection. The updating_ flag keeps changes made by code from coming back as the
 * operator's choices. Element items carry their name under nameRole and band items their script
 * name under bandRole, which is how onChosen and onItemChanged tell them apart. Structural changes
 * rebuild the tree through a queued call. A rename is pushed as a SetPropertyCommand on "Name",
 * and a refused one restores the item's text and shows the engine's message.
 */
#include "element_tree.h"

#include "designer_session.h"

#include "common/cp874.h"
#include "report/commands/edit_command.h"
#include "report/model/report_definition.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace kestrova::report::ui {

namespace {

constexpr int nameRole = Qt::UserRole;
constexpr int bandRole = Qt::UserRole + 1;

} // namespace

ElementTree::ElementTree(DesignerSession& session, QWidget* parent)
    : QWidget(parent), session_(session), tree_(new QTreeWidget(this)), refusal_(new QLabel(this))
{
    tree_->setObjectName(QStringLiteral("elementTree"));
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    refusal_->setObjectName(QStringLiteral("renameRefusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #b00000;"));
    refusal_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
    layout->addWidget(refusal_);
    connect(tree_, &QTreeWidget::itemChanged, this, &ElementTree::onItemChanged);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &ElementTree::onChosen);
    connect(&session_, &DesignerSession::changed, this, [this](const ModelChange& change) {
        // Only structural changes rebuild; property edits leave the tree alone.
        if (change.everything || !change.added.empty() || !change.removed.empty() || !change.renamed.empty() ||
            !change.bands.empty())
            // Later, for the item being renamed may be the one whose signal led here.
            QMetaObject::invokeMethod(this, &ElementTree::rebuild, Qt::QueuedConnection);
    });
    connect(&session_, &DesignerSession::selectionChanged, this, &ElementTree::showSelection);
    rebuild();
}

QString ElementTree::refusal() const
{
    return refusal_->isHidden() ? QString() : refusal_->text();
}

void ElementTree::rebuild()
{
    // Clearing and filling the tree emits item and selection signals, which must not reach the
    // session.
    updating_ = true;
    tree_->clear();
    for (const auto& band : session_.report().bands()) {
        auto* bandItem = new QTreeWidgetItem(tree_, {QString::fromStdString(band->scriptName())});
        bandItem->setData(0, bandRole, QString::fromStdString(band->scriptName()));
        for (const auto& element : band->elements()) {
            const QString name = QString::fromStdString(element->name());
            auto* item = new QTreeWidgetItem(bandItem, {name});
            item->setData(0, nameRole, name);
            item->setToolTip(
                0, QString::fromLatin1(element->className().data(), static_cast<int>(element->className().size())));
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    }
    tree_->expandAll();
    updating_ = false;
    // The rebuild lost the item selection, so it is reapplied from the session.
    showSelection();
}

void ElementTree::showSelection()
{
    updating_ = true;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const QString name = (*it)->data(0, nameRole).toString();
        (*it)->setSelected(!name.isEmpty() && session_.isSelected(name.toStdString()));
    }
    updating_ = false;
}

void ElementTree::onChosen()
{
    if (updating_)
        return;
    std::vector<std::string> names;
    for (QTreeWidgetItem* item : tree_->selectedItems()) {
        // A band in the selection wins: the element selection is cleared and any elements chosen
        // with the band are ignored.
        if (const QString band = item->data(0, bandRole).toString(); !band.isEmpty()) {
            session_.select({});
            emit objectChosen(band.toStdString());
            return;
        }
        names.push_back(item->data(0, nameRole).toString().toStdString());
    }
    // An empty item selection clears the session's selection.
    session_.select(std::move(names));
}

void ElementTree::onItemChanged(QTreeWidgetItem* item)
{
    if (updating_)
        return;
    const QString oldName = item->data(0, nameRole).toString();
    const QString newName = item->text(0);
    // Band items have no stored name; itemChanged also fires when the text has not changed.
    if (oldName.isEmpty() || newName == oldName)
        return;
    try {
        refusal_->hide();
        // The new name is converted from UTF-8 to CP874 for the engine, which throws when the name
        // is taken or invalid.
        session_.push(
            std::make_unique<SetPropertyCommand>(oldName.toStdString(), "Name", utf8ToCp874(newName.toStdString())));
    } catch (const std::exception& error) {
        refusal_->setText(QString::fromStdString(cp874ToUtf8(error.what())));
        refusal_->show();
        // Without the flag, restoring the text would come back here as another rename.
        updating_ = true;
        item->setText(0, oldName);
        updating_ = false;
    }
}

} // namespace kestrova::report::ui
