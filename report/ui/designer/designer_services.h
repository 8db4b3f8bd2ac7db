#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace kestrova::report::ui {

// The designer's dialogs and message boxes, behind an interface so that tests replace them and nothing modal
// blocks a test.
class DesignerServices {
public:
    virtual ~DesignerServices() = default;
    // An error the operator must see (a paste of no elements, a failed save).
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // A colour chosen from the standard dialog; nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) = 0;
    // A picture file chosen to open; empty when cancelled.
    virtual QString choosePictureFile(QWidget* parent) = 0;
};

// The standard Qt dialogs.
DesignerServices& standardDesignerServices();

} // namespace kestrova::report::ui
