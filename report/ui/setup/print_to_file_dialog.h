#pragma once

#include "report/ui/push_command.h"
#include "settings_command.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrova::report::ui {

// Print to File Setup: whether the print dialog may print to file (AllowPrintToFile), and the file device and
// file name it offers first.
class PrintToFileDialog final : public QDialog {
public:
    // Asks for a file to write, given a filter ("PDF File (*.PDF)") and the current name; nothing when cancelled.
    using ChooseFile = std::function<std::optional<QString>(const QString& filter, const QString& current)>;

    // `chooseFile` defaults to the platform's save dialog.
    PrintToFileDialog(const TppReport& report, ChooseFile chooseFile = {}, QWidget* parent = nullptr);

    ReportSettings settings() const;

    QCheckBox* allowPrintToFile() const { return allow_; }
    QComboBox* device() const { return device_; }
    QLineEdit* fileName() const { return fileName_; }
    void browse();

private:
    void deviceChosen(int previous);

    ChooseFile chooseFile_;
    QCheckBox* allow_;
    QComboBox* device_;
    QLineEdit* fileName_;
    int deviceIndex_ = -1;
};

// Shows the dialog modally over `parent`; what it accepts goes to the report as one "Print to File Setup" command.
void editPrintToFileSetup(const TppReport& report, const PushCommand& push, QWidget* parent);

} // namespace kestrova::report::ui
