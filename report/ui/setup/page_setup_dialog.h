#pragma once

#include "report/ui/push_command.h"
#include "settings_command.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

namespace kestrova::report::ui {

class PrinterCatalog;

// Page Setup: paper (the platform's sizes or one of the operator's own), orientation, margins, the label
// columns with their width and spacing, the printer and its paper bin. Lengths are shown in millimetres to
// the micrometre, so a setting left alone comes back unchanged.
class PageSetupDialog final : public QDialog {
public:
    PageSetupDialog(const TppReport& report, const PrinterCatalog& printers, QWidget* parent = nullptr);

    // The settings as the dialog shows them.
    ReportSettings settings() const;

    QComboBox* paper() const { return paper_; }
    QDoubleSpinBox* paperWidth() const { return width_; }
    QDoubleSpinBox* paperHeight() const { return height_; }
    QRadioButton* portrait() const { return portrait_; }
    QRadioButton* landscape() const { return landscape_; }
    QDoubleSpinBox* margin(int side) const { return margins_[side]; } // top, bottom, left, right
    QSpinBox* columns() const { return columns_; }
    QDoubleSpinBox* columnWidth() const { return columnWidth_; }
    QDoubleSpinBox* columnSpacing() const { return columnSpacing_; }
    QComboBox* printer() const { return printer_; }
    QComboBox* bin() const { return bin_; }

private:
    QWidget* createPaperGroup();
    QWidget* createMarginGroup();
    QWidget* createColumnGroup();
    QWidget* createPrinterGroup();
    void load(const TppReport& report);
    void paperChosen();
    void orientationChosen();
    void listBins(const QString& keep);

    const PrinterCatalog& printers_;
    QComboBox* paper_;
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QDoubleSpinBox* margins_[4];
    QSpinBox* columns_;
    QDoubleSpinBox* columnWidth_;
    QDoubleSpinBox* columnSpacing_;
    QComboBox* printer_;
    QComboBox* bin_;
};

// Shows Page Setup modally over `parent`; what it accepts goes to the report as one "Page Setup" command.
void editPageSetup(const TppReport& report, const PrinterCatalog& printers, const PushCommand& push, QWidget* parent);

} // namespace kestrova::report::ui
