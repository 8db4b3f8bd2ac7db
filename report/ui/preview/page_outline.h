#pragma once

#include "report/model/report_definition.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <optional>

namespace kestrova::report::ui {

// The outline of a report's pages as the layout's OutlineSettings ask for it: a node for the report
// (CreateNode) holding a node for each page (CreatePageNodes). Rows are made as they are shown, so a report
// of many pages costs nothing up front.
class PageOutlineModel : public QAbstractItemModel {
    Q_OBJECT
public:
    PageOutlineModel(const QString& reportName, int pageCount, const OutlineSettings& settings,
                     QObject* parent = nullptr);

    // The node that leads to a page: its own node, else the report's; invalid when there is neither.
    QModelIndex indexOfPage(int page) const;
    // The page a node leads to: its page, or the first page for the report's node.
    std::optional<int> pageAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // Internal ids: 0 for the report's node, the page number (from 1) for a page's node.
    static constexpr quintptr reportNode = 0;

    QString reportName_;
    int pageCount_;
    bool reportNodeShown_;
    bool pageNodesShown_;
};

// The outline panel beside the pages: moving to a node goes to its page, and the node of the page shown is
// kept current.
class PageOutlineView : public QTreeView {
    Q_OBJECT
public:
    PageOutlineView(PageOutlineModel& model, QWidget* parent = nullptr);

    void showPage(int page);

signals:
    void pageChosen(int page);

private:
    PageOutlineModel& model_;
    bool following_ = false; // the selection follows the pages, and is no choice of the operator's
};

} // namespace kestrova::report::ui
