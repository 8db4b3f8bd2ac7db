#pragma once

#include "report/commands/model_change.h"

#include <QWidget>

#include <string>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrova::report::ui {

class DesignerSession;

// The bands and their elements by name, in painting order. Choosing elements selects them; choosing a band
// asks for its properties. Elements are renamed in place (F2 or a double-click); a taken or invalid name is
// refused with the engine's message shown below the tree.
class ElementTree : public QWidget {
    Q_OBJECT

public:
    explicit ElementTree(DesignerSession& session, QWidget* parent = nullptr);

    QTreeWidget& tree() { return *tree_; }
    QString refusal() const;

signals:
    // A band was chosen (its script name, "DetailBand"), or the report (the empty name).
    void objectChosen(const std::string& name);

private:
    void rebuild();
    void showSelection();
    void onItemChanged(QTreeWidgetItem* item);
    void onChosen();

    DesignerSession& session_;
    QTreeWidget* tree_;
    QLabel* refusal_;
    bool updating_ = false;
};

} // namespace kestrova::report::ui
