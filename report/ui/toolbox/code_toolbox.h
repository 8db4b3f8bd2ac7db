#pragma once

#include <QTabWidget>

class QLabel;

namespace kestrova::script {
class TraFunctionRegistry;
}

namespace kestrova::report {
class PropertyObject;
class TppDBPipeline;
} // namespace kestrova::report

namespace kestrova::report::ui {

class DataTree;
class InsertionTree;

// The code toolbox beside the script editor: the registered functions by category with their signature
// texts, the data fields, and the selected object's properties. Activating or dragging an entry inserts a
// call, a field or a property into the script.
class CodeToolbox final : public QTabWidget {
    Q_OBJECT

public:
    // Columns of the function tree: a category's row names it; a function's row gives its name and signature.
    enum FunctionColumn { NameColumn = 0, SignatureColumn = 1 };

    CodeToolbox(const script::TraFunctionRegistry& registry, const TppDBPipeline& pipeline, QWidget* parent = nullptr);

    // Lists the registry's functions again (after a function was registered or removed).
    void refreshFunctions();
    // Lists the properties of the object scripts know under `scriptName`; nullptr lists none.
    void setSelectedObject(const PropertyObject* object, const QString& scriptName);

    InsertionTree* functionTree() const { return functions_; }
    // The whole signature text of the current function, under the tree.
    QLabel* signatureLine() const { return signature_; }
    DataTree* dataTree() const { return data_; }
    InsertionTree* propertyTree() const { return properties_; }

signals:
    void insertRequested(const QString& text);

private:
    const script::TraFunctionRegistry& registry_;
    InsertionTree* functions_;
    QLabel* signature_;
    DataTree* data_;
    InsertionTree* properties_;
};

} // namespace kestrova::report::ui
