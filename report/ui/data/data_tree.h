#pragma once

#include "report/ui/toolbox/insertion_tree.h"

namespace kestrova::report {
class TppDBPipeline;
}

namespace kestrova::report::ui {

// The data pipeline under its user name ("Data") with its fields. A field dragged onto a band of the design
// surface becomes a data text (a data barcode with dataBarcodeModifier held); dropped into the script editor,
// or activated, it inserts the field's script text (Data['ID']).
class DataTree final : public InsertionTree {
public:
    explicit DataTree(const TppDBPipeline& pipeline, QWidget* parent = nullptr);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

private:
    const TppDBPipeline& pipeline_;
};

} // namespace kestrova::report::ui
