#pragma once

#include "report/model/property.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QBoxLayout;

namespace kestrova::report::ui {

class DesignerServices;

// One property's editor in the inspector, chosen by the property's type, with the reason for a refused value
// shown beside it. It holds no value of its own beyond what is typed: the inspector shows the model's value
// in it and hears the operator's edits.
class PropertyEditor : public QWidget {
    Q_OBJECT

public:
    const PropertyInfo& info() const { return info_; }
    // Shows the model's value; nothing when the selected elements differ. Clears a refusal.
    virtual void showValue(const std::optional<PropertyValue>& value) = 0;
    void showError(const QString& message);
    void clearError();
    QString errorText() const;

signals:
    // A value the operator entered, already read as the property's type.
    void edited(const kestrova::report::PropertyValue& value);

protected:
    PropertyEditor(const PropertyInfo& info, QWidget* parent);
    // Puts the editing widget in its place beside the error text.
    void setEditor(QWidget* editor);
    void emitEdited(const PropertyValue& value) { emit edited(value); }

private:
    const PropertyInfo& info_;
    QBoxLayout* row_;
    QLabel* error_;
};

// What some editors offer beyond the value: lists to choose from and the dialogs.
struct EditorChoices {
    QStringList dataFields; // the pipeline's fields and joins ("ID+CRC"), for DataField
    DesignerServices* services = nullptr;
};

PropertyEditor* makePropertyEditor(const PropertyInfo& info, const EditorChoices& choices, QWidget* parent);

} // namespace kestrova::report::ui
