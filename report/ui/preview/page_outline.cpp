/*
 * A tree model of a report's pages that stores no nodes: indexes, parents and row counts are
 * computed from the page count and the two outline flags. Internal id 0 marks the report node, and
 * page n (from 0) carries id n + 1. The view turns both current-index changes and activations into
 * pageChosen. showPage moves the current index with following_ set, so a programmatic change does
 * not emit pageChosen again.
 */
#include "page_outline.h"

#include <QHeaderView>

namespace kestrova::report::ui {

PageOutlineModel::PageOutlineModel(const QString& reportName, int pageCount, const OutlineSettings& settings,
                                   QObject* parent)
    : QAbstractItemModel(parent), reportName_(reportName), pageCount_(pageCount), reportNodeShown_(settings.createNode),
      pageNodesShown_(settings.createPageNodes)
{
}

QModelIndex PageOutlineModel::indexOfPage(int page) const
{
    if (page < 0 || page >= pageCount_)
        return {};
    if (pageNodesShown_)
        return createIndex(page, 0, static_cast<quintptr>(page) + 1);
    // Without page nodes, the report node stands for every page.
    return reportNodeShown_ ? createIndex(0, 0, reportNode) : QModelIndex();
}

std::optional<int> PageOutlineModel::pageAt(const QModelIndex& index) const
{
    if (!index.isValid() || pageCount_ == 0)
        return std::nullopt;
    // The report node leads to page 0; a page node's id minus one gives its page.
    return index.internalId() == reportNode ? 0 : static_cast<int>(index.internalId()) - 1;
}

QModelIndex PageOutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    // With the report node shown, the only top-level row is the report node, and every other row
    // is a page.
    if (!parent.isValid() && reportNodeShown_)
        return createIndex(row, 0, reportNode);
    return createIndex(row, 0, static_cast<quintptr>(row) + 1);
}

QModelIndex PageOutlineModel::parent(const QModelIndex& child) const
{
    // A page node's parent is the report node when that node is shown; otherwise page nodes are
    // top-level.
    if (!child.isValid() || child.internalId() == reportNode || !reportNodeShown_)
        return {};
    return createIndex(0, 0, reportNode);
}

int PageOutlineModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return reportNodeShown_ ? 1 : (pageNodesShown_ ? pageCount_ : 0);
    if (parent.internalId() == reportNode && pageNodesShown_)
        return pageCount_;
    return 0;
}

int PageOutlineModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant PageOutlineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (index.internalId() == reportNode)
        return reportName_;
    // The id is the page number from 1, so page 0 reads "Page 1".
    return tr("Page %1").arg(index.internalId());
}

PageOutlineView::PageOutlineView(PageOutlineModel& model, QWidget* parent) : QTreeView(parent), model_(model)
{
    setModel(&model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // Expanding the first level makes the page nodes under the report node visible.
    expandToDepth(0);
    const auto choose = [this](const QModelIndex& index) {
        if (following_)
            return;
        if (const auto page = model_.pageAt(index))
            emit pageChosen(*page);
    };
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, choose);
    connect(this, &QTreeView::activated, this, choose);
}

void PageOutlineView::showPage(int page)
{
    const QModelIndex index = model_.indexOfPage(page);
    if (!index.isValid() || index == currentIndex())
        return;
    following_ = true;
    setCurrentIndex(index);
    following_ = false;
    // The scroll happens after the flag is cleared; it does not change the current index.
    scrollTo(index);
}

} // namespace kestrova::report::ui
