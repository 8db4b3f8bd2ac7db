#pragma once

#include "fake_preview_services.h"

#include "report/ui/designer/designer_services.h"

#include <QStringList>

#include <optional>
#include <vector>

// The designer's dialogs answered by the test: a colour, a picture file, the layout files to open and to save
// to, the answer about unsaved changes; the errors shown and the setup dialogs asked for are recorded.
class FakeDesignerServices : public kestrova::report::ui::DesignerServices {
public:
    void showError(QWidget*, const QString& message) override { errors.push_back(message); }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return color; }
    QString choosePictureFile(QWidget*) override { return pictureFile; }
    QString chooseLayoutToOpen(QWidget*, const QString&) override { return layoutToOpen; }
    QString chooseLayoutToSave(QWidget*, const QString&) override { return layoutToSave; }
    kestrova::report::ui::UnsavedChanges askUnsavedChanges(QWidget*, const QString& layoutName) override
    {
        unsavedChangesAsked << layoutName;
        return unsavedChanges;
    }
    void editPageSetup(QWidget*, const kestrova::report::TppReport&,
                       const kestrova::report::ui::PushCommand& push) override
    {
        setupsShown << QStringLiteral("Page Setup");
        if (setupCommand)
            push(setupCommand());
    }
    void editPrintToFileSetup(QWidget*, const kestrova::report::TppReport&,
                              const kestrova::report::ui::PushCommand& push) override
    {
        setupsShown << QStringLiteral("Print to File Setup");
        if (setupCommand)
            push(setupCommand());
    }
    kestrova::report::ui::PreviewServices& previewServices() override { return preview; }

    std::vector<QString> errors;
    std::optional<QColor> color;
    QString pictureFile;
    QString layoutToOpen;
    QString layoutToSave;
    kestrova::report::ui::UnsavedChanges unsavedChanges = kestrova::report::ui::UnsavedChanges::Cancel;
    QStringList unsavedChangesAsked;
    QStringList setupsShown;
    // What a setup dialog accepts, as the command it hands over; nothing is a cancel.
    std::function<std::unique_ptr<kestrova::report::EditCommand>()> setupCommand;
    FakePreviewServices preview;
};
