#pragma once

#include "report/commands/model_change.h"
#include "report/model/property.h"

#include <QWidget>

#include <string>
#include <vector>

class QVBoxLayout;

namespace kestrova::report {
class PropertyObject;
}

namespace kestrova::report::ui {

class DesignerServices;
class DesignerSession;
class PropertyEditor;

// The properties of what is selected, built from the property descriptions and grouped by their categories:
// one object (an element, a band by its script name, or the report by the empty name), or the properties
// that several elements share (a value shown only where they agree). Each edit is one undoable step for all
// targets; a refused value is shown beside its editor and nothing is stored.
class PropertyInspector : public QWidget {
    Q_OBJECT

public:
    PropertyInspector(DesignerSession& session, DesignerServices& services, QWidget* parent = nullptr);

    void setTargets(std::vector<std::string> objectNames);
    const std::vector<std::string>& targets() const { return targets_; }
    // The editor of a property by name; nullptr when not shown.
    PropertyEditor* editor(std::string_view propertyName) const;

private:
    void rebuild();
    void refresh();
    void onModelChanged(const ModelChange& change);
    void apply(PropertyEditor& editor, const PropertyValue& value);
    std::vector<PropertyObject*> targetObjects() const;

    DesignerSession& session_;
    DesignerServices& services_;
    std::vector<std::string> targets_;
    QWidget* page_ = nullptr;
    QVBoxLayout* pageLayout_ = nullptr;
    std::vector<PropertyEditor*> editors_;
};

} // namespace kestrova::report::ui
