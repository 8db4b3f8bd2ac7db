#pragma once

#include "report/ui/push_command.h"

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace kestrova::report {
class TppReport;
}

namespace kestrova::report::ui {

class PreviewServices;

// What File > New and File > Open do with changes not yet saved.
enum class UnsavedChanges { Save, Discard, Cancel };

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
    // A layout file to open, starting in `folder`; empty when cancelled.
    virtual QString chooseLayoutToOpen(QWidget* parent, const QString& folder) = 0;
    // A layout file to save to, starting at `current`; empty when cancelled. An existing file is confirmed.
    virtual QString chooseLayoutToSave(QWidget* parent, const QString& current) = 0;
    // Asked before a new or another layout replaces one with unsaved changes.
    virtual UnsavedChanges askUnsavedChanges(QWidget* parent, const QString& layoutName) = 0;
    // Page Setup and Print to File Setup over the report; what is accepted goes through `push` as one step.
    virtual void editPageSetup(QWidget* parent, const TppReport& report, const PushCommand& push) = 0;
    virtual void editPrintToFileSetup(QWidget* parent, const TppReport& report, const PushCommand& push) = 0;
    // The preview tab's message boxes and print dialogs.
    virtual PreviewServices& previewServices() = 0;
};

// The standard Qt dialogs.
DesignerServices& standardDesignerServices();

} // namespace kestrova::report::ui
