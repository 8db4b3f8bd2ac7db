/*
 * Builds the Page Setup dialog from four groups, loads the report's printer setup into them, and
 * turns the widgets back into a ReportSettings list on accept. Each paper item carries its index
 * into platformPaperSizes() as data, or -1 for a custom size, and that value decides whether width
 * and height can be edited. The paper, orientation and printer reactions are connected only after
 * load fills the widgets, so loading triggers none of them. editPageSetup pushes a command only
 * when settingsCommand returns one.
 */
#include "page_setup_dialog.h"

#include "common/cp874.h"
#include "paper_sizes.h"
#include "printer_catalog.h"
#include "report/model/report_definition.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace kestrova::report::ui {

namespace {

// No index into platformPaperSizes() can be negative, so this value never clashes with a real
// paper.
constexpr int customPaperIndex = -1; // the item data of "Custom"

QDoubleSpinBox* millimetreBox(QWidget* parent, double maximum)
{
    auto* box = new QDoubleSpinBox(parent);
    // Three decimals are whole micrometres, matching fromBox: 210.000 mm becomes 210000.
    box->setDecimals(3);
    box->setRange(0, maximum);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

double toMillimetres(Length length)
{
    return static_cast<double>(length.micrometres()) / 1000;
}

Length fromBox(const QDoubleSpinBox* box)
{
    // Rounding to the nearest micrometre turns a value such as 209.9999999 into 210000, not
    // 209999.
    return Length::micrometres(std::llround(box->value() * 1000));
}

QString fromCp874(const std::string& text)
{
    return QString::fromStdString(cp874ToUtf8(text));
}

std::string toCp874(const QString& text)
{
    return utf8ToCp874(text.toStdString());
}

// A value not in the list, such as a printer the catalog does not name, is added rather than
// replaced by the first item.
void selectOrAdd(QComboBox* box, const QString& text)
{
    int index = box->findText(text);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace

PageSetupDialog::PageSetupDialog(const TppReport& report, const PrinterCatalog& printers, QWidget* parent)
    : QDialog(parent), printers_(printers)
{
    setWindowTitle(tr("Page Setup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createPaperGroup());
    layout->addWidget(createMarginGroup());
    layout->addWidget(createColumnGroup());
    layout->addWidget(createPrinterGroup());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    load(report);
    connect(paper_, &QComboBox::activated, this, &PageSetupDialog::paperChosen);
    connect(landscape_, &QRadioButton::toggled, this, &PageSetupDialog::orientationChosen);
    // Rebuilds the bins for the newly chosen printer while keeping the current bin's name
    // selected; the name is added if the new printer lacks it.
    connect(printer_, &QComboBox::currentTextChanged, this, [this] { listBins(bin_->currentText()); });
}

QWidget* PageSetupDialog::createPaperGroup()
{
    auto* group = new QGroupBox(tr("Paper"), this);
    auto* form = new QFormLayout(group);
    paper_ = new QComboBox(group);
    // The item data is the position in platformPaperSizes(), read back by paperChosen, load and
    // settings.
    for (std::size_t i = 0; i < platformPaperSizes().size(); ++i)
        paper_->addItem(platformPaperSizes()[i].name, static_cast<int>(i));
    paper_->addItem(tr("Custom size"), customPaperIndex);
    width_ = millimetreBox(group, 5000);
    height_ = millimetreBox(group, 5000);
    portrait_ = new QRadioButton(tr("&Portrait"), group);
    landscape_ = new QRadioButton(tr("&Landscape"), group);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    form->addRow(tr("Pape&r size:"), paper_);
    form->addRow(tr("&Width:"), width_);
    form->addRow(tr("&Height:"), height_);
    form->addRow(tr("Orientation:"), orientation);
    return group;
}

QWidget* PageSetupDialog::createMarginGroup()
{
    auto* group = new QGroupBox(tr("Margins"), this);
    auto* form = new QFormLayout(group);
    const QString labels[4] = {tr("&Top:"), tr("&Bottom:"), tr("L&eft:"), tr("R&ight:")};
    for (int side = 0; side < 4; ++side) {
        margins_[side] = millimetreBox(group, 1000);
        form->addRow(labels[side], margins_[side]);
    }
    return group;
}

QWidget* PageSetupDialog::createColumnGroup()
{
    auto* group = new QGroupBox(tr("Label columns"), this);
    auto* form = new QFormLayout(group);
    columns_ = new QSpinBox(group);
    columns_->setRange(1, 100);
    columnWidth_ = millimetreBox(group, 5000);
    columnSpacing_ = millimetreBox(group, 5000);
    form->addRow(tr("&Columns:"), columns_);
    form->addRow(tr("Column wi&dth:"), columnWidth_);
    form->addRow(tr("Column &spacing:"), columnSpacing_);
    return group;
}

QWidget* PageSetupDialog::createPrinterGroup()
{
    auto* group = new QGroupBox(tr("Printer"), this);
    auto* form = new QFormLayout(group);
    printer_ = new QComboBox(group);
    printer_->addItem(QString::fromLatin1(defaultPrinterName));
    printer_->addItems(printers_.printerNames());
    bin_ = new QComboBox(group);
    form->addRow(tr("Pri&nter:"), printer_);
    form->addRow(tr("Paper s&ource:"), bin_);
    return group;
}

void PageSetupDialog::load(const TppReport& report)
{
    const PrinterSetup& setup = report.printerSetup();
    // findPaper tries the stored name, then the paper code. A null result selects the custom item
    // and unlocks width and height.
    const PaperSize* paper = findPaper(fromCp874(setup.paperName), setup.paperSize);
    paper_->setCurrentIndex(
        paper_->findData(paper ? static_cast<int>(paper - platformPaperSizes().data()) : customPaperIndex));
    width_->setEnabled(!paper);
    height_->setEnabled(!paper);
    // Width and height are loaded as stored even for a known paper, so the boxes show the page as
    // it prints.
    width_->setValue(toMillimetres(setup.paperWidth));
    height_->setValue(toMillimetres(setup.paperHeight));
    const QSignalBlocker quiet(landscape_);
    (setup.orientation == PageOrientation::poLandscape ? landscape_ : portrait_)->setChecked(true);
    const Length margins[4] = {setup.marginTop, setup.marginBottom, setup.marginLeft, setup.marginRight};
    for (int side = 0; side < 4; ++side)
        margins_[side]->setValue(toMillimetres(margins[side]));
    columns_->setValue(report.columns());
    columnWidth_->setValue(toMillimetres(report.columnWidth()));
    columnSpacing_->setValue(toMillimetres(report.columnSpacing()));
    selectOrAdd(printer_, fromCp874(setup.printerName));
    // Lists the bins of the printer just selected; an empty stored bin name selects the default
    // bin.
    listBins(fromCp874(setup.binName));
}

void PageSetupDialog::paperChosen()
{
    const int index = paper_->currentData().toInt();
    width_->setEnabled(index == customPaperIndex);
    height_->setEnabled(index == customPaperIndex);
    if (index == customPaperIndex)
        return;
    // A known paper fills in its upright size, swapped when landscape is checked: A4 at 210 × 297
    // gives width 297 and height 210.
    const PaperSize& paper = platformPaperSizes()[static_cast<std::size_t>(index)];
    const bool across = landscape_->isChecked();
    width_->setValue(toMillimetres(across ? paper.height : paper.width));
    height_->setValue(toMillimetres(across ? paper.width : paper.height));
}

void PageSetupDialog::orientationChosen()
{
    // The stored width and height are those of the page as it prints: turning it swaps them.
    const double width = width_->value();
    width_->setValue(height_->value());
    height_->setValue(width);
}

void PageSetupDialog::listBins(const QString& keep)
{
    // The default bin always comes first, then the printer's own bins; `keep` is added when
    // neither list holds it.
    bin_->clear();
    bin_->addItem(QString::fromLatin1(defaultBinName));
    bin_->addItems(printers_.binNames(printer_->currentText()));
    selectOrAdd(bin_, keep.isEmpty() ? QString::fromLatin1(defaultBinName) : keep);
}

ReportSettings PageSetupDialog::settings() const
{
    const int index = paper_->currentData().toInt();
    const PaperSize* paper =
        index == customPaperIndex ? nullptr : &platformPaperSizes()[static_cast<std::size_t>(index)];
    // A custom paper stores customPaperName and customPaperCode, a known one its key and platform
    // code. The orientation is stored as the enum's integer value.
    const auto orientation = landscape_->isChecked() ? PageOrientation::poLandscape : PageOrientation::poPortrait;
    return {
        {"PrinterSetup.PaperName", paper ? toCp874(paper->key) : std::string(customPaperName)},
        {"PrinterSetup.PaperSize", paper ? paper->windowsId : customPaperCode},
        {"PrinterSetup.PaperWidth", fromBox(width_)},
        {"PrinterSetup.PaperHeight", fromBox(height_)},
        {"PrinterSetup.Orientation", static_cast<int>(orientation)},
        {"PrinterSetup.MarginTop", fromBox(margins_[0])},
        {"PrinterSetup.MarginBottom", fromBox(margins_[1])},
        {"PrinterSetup.MarginLeft", fromBox(margins_[2])},
        {"PrinterSetup.MarginRight", fromBox(margins_[3])},
        {"Columns", columns_->value()},
        {"ColumnWidth", fromBox(columnWidth_)},
        {"ColumnSpacing", fromBox(columnSpacing_)},
        {"PrinterSetup.PrinterName", toCp874(printer_->currentText())},
        {"PrinterSetup.BinName", toCp874(bin_->currentText())},
    };
}

// Nothing is pushed on Cancel or when settingsCommand yields no command.
void editPageSetup(const TppReport& report, const PrinterCatalog& printers, const PushCommand& push, QWidget* parent)
{
    PageSetupDialog dialog(report, printers, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (auto command = settingsCommand("Page Setup", report, dialog.settings()))
        push(std::move(command));
}

} // namespace kestrova::report::ui
