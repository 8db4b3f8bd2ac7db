/*
 * Builds a three-tab script helper: functions grouped by category, data fields from the pipeline,
 * and the selected object's properties. Function and property rows carry their insertion text
 * under InsertionTree's role. The insertRequested signal of every tree is forwarded as the
 * toolbox's own. The function tree is filled from the registry at construction and again on
 * refreshFunctions; the property tree is rebuilt on each setSelectedObject.
 */
#include "code_toolbox.h"

#include "common/cp874.h"
#include "insertion_tree.h"
#include "report/model/property.h"
#include "report/ui/data/data_tree.h"
#include "toolbox_catalog.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrova::report::ui {

namespace {

// Registry names and signatures are code page 874 bytes, while fromStdString reads UTF-8.
QString fromCp874(const std::string& text)
{
    return QString::fromStdString(cp874ToUtf8(text));
}

// Gives the Type column text; Picture gives an empty string, but setSelectedObject skips pictures
// anyway.
QString typeName(PropertyType type)
{
    switch (type) {
    case PropertyType::Boolean: return QStringLiteral("Boolean");
    case PropertyType::Integer: return QStringLiteral("Integer");
    case PropertyType::Number: return QStringLiteral("Double");
    case PropertyType::Distance: return QStringLiteral("Double (mm)");
    case PropertyType::Text:
    case PropertyType::Enumeration: return QStringLiteral("String");
    case PropertyType::Color: return QStringLiteral("Integer (colour)");
    case PropertyType::Lines: return QStringLiteral("String (lines)");
    case PropertyType::Picture: break;
    }
    return {};
}

} // namespace

CodeToolbox::CodeToolbox(const script::TraFunctionRegistry& registry, const TppDBPipeline& pipeline, QWidget* parent)
    : QTabWidget(parent), registry_(registry), functions_(new InsertionTree(this)), signature_(new QLabel(this)),
      data_(new DataTree(pipeline, this)), properties_(new InsertionTree(this))
{
    signature_->setWordWrap(true);
    signature_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* functionPage = new QWidget(this);
    auto* functionLayout = new QVBoxLayout(functionPage);
    functionLayout->setContentsMargins(0, 0, 0, 0);
    functionLayout->addWidget(functions_, 1);
    functionLayout->addWidget(signature_);
    // A category row has no signature text, so selecting it clears the label, as does losing the
    // current item.
    connect(functions_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { signature_->setText(item ? item->text(SignatureColumn) : QString()); });
    functions_->setObjectName(QStringLiteral("functionTree"));
    functions_->setHeaderLabels({tr("Function"), tr("Signature")});
    functions_->header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    properties_->setObjectName(QStringLiteral("propertyTree"));
    properties_->setHeaderLabels({tr("Property"), tr("Type")});
    properties_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    addTab(functionPage, tr("&Functions"));
    addTab(data_, tr("&Data"));
    addTab(properties_, tr("&Objects"));
    // The static_cast requires DataTree to derive from InsertionTree; it lets all three trees
    // share one connect loop.
    for (InsertionTree* tree : {functions_, static_cast<InsertionTree*>(data_), properties_})
        connect(tree, &InsertionTree::insertRequested, this, &CodeToolbox::insertRequested);
    refreshFunctions();
}

void CodeToolbox::refreshFunctions()
{
    functions_->clear();
    for (const ToolboxCategory& category : toolboxCategories(registry_)) {
        auto* group = new QTreeWidgetItem(functions_, {fromCp874(category.name)});
        // Category headings cannot be dragged and store no insertion text, so activating them
        // inserts nothing.
        group->setFlags(group->flags() & ~Qt::ItemIsDragEnabled);
        for (const script::FunctionEntry& function : category.functions) {
            const QString signature = fromCp874(function.signature);
            auto* item = new QTreeWidgetItem(group, {fromCp874(function.name), signature});
            item->setToolTip(NameColumn, signature);
            item->setToolTip(SignatureColumn, signature);
            // What gets inserted is the call with its parameter names, not the full signature
            // shown.
            item->setData(0, InsertionTree::InsertTextRole, fromCp874(callText(function)));
        }
    }
    functions_->expandAll();
}

void CodeToolbox::setSelectedObject(const PropertyObject* object, const QString& scriptName)
{
    properties_->clear();
    if (!object)
        return;
    auto* root = new QTreeWidgetItem(properties_, {scriptName});
    root->setFlags(root->flags() & ~Qt::ItemIsDragEnabled);
    for (const PropertyInfo& info : object->properties()) {
        // Properties not marked inspected are left out, and so are pictures.
        if (!info.inspected || info.type == PropertyType::Picture)
            continue;
        const QString name = QString::fromStdString(info.name);
        auto* item = new QTreeWidgetItem(root, {name, typeName(info.type)});
        // With scriptName Memo1 and property Top, this inserts "Memo1.Top".
        item->setData(0, InsertionTree::InsertTextRole, scriptName + u'.' + name);
    }
    properties_->expandAll();
}

} // namespace kestrova::report::ui
