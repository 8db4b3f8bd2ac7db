/*
 * Builds the print dialog. Its destination list holds the system's printers, then each file output
 * device when printing to file is allowed, the graphic device once per picture format. Each entry
 * of destinations_ matches the combo box item at the same index. Changing the destination adjusts
 * the file name's extension and which controls are enabled. request() turns the controls into a
 * PrintRequest, Properties passes the choices through Qt's printer dialog via the services, and
 * Browse passes the file name through a save dialog.
 */
#include "print_dialog.h"

#include "preview_services.h"

#include "common/cp874.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::report::ui {

namespace {

// The graphic device writes the picture format its file name's extension names.
struct GraphicFormat {
    const char* name;
    const char* extension;
};
// Extensions are kept without the dot; they serve both the file name and the Browse filter.
constexpr GraphicFormat graphicFormats[] = {{"BMP", "bmp"}, {"PNG", "png"}, {"JPEG", "jpg"}, {"TIFF", "tif"}};

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first widget takes the row's spare width and the second keeps its natural size; no margins,
// so the rows line up in the form.
QWidget* row(QWidget* first, QWidget* second)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first, 1);
    layout->addWidget(second);
    return box;
}

} // namespace

PrintDialog::PrintDialog(QWidget* parent, const PrintDialogSetup& setup, const PrinterList& printers,
                         PreviewServices& services)
    : QDialog(parent), setup_(setup), services_(services), destinationBox_(new QComboBox),
      properties_(new QPushButton(tr("P&roperties..."))), fileName_(new QLineEdit),
      browse_(new QPushButton(tr("&Browse..."))), copies_(new QSpinBox), collate_(new QCheckBox(tr("C&ollate"))),
      allPages_(new QRadioButton(tr("&All pages"))), currentPage_(new QRadioButton(tr("C&urrent page"))),
      pageRange_(new QRadioButton(tr("Pa&ges from"))), from_(new QSpinBox), to_(new QSpinBox)
{
    setWindowTitle(tr("Print"));
    destinationBox_->setObjectName(QStringLiteral("destination"));
    fileName_->setObjectName(QStringLiteral("fileName"));
    // Sized to about 40 average characters of the field's font.
    fileName_->setMinimumWidth(fileName_->fontMetrics().averageCharWidth() * 40);
    copies_->setObjectName(QStringLiteral("copies"));
    collate_->setObjectName(QStringLiteral("collate"));
    allPages_->setObjectName(QStringLiteral("allPages"));
    currentPage_->setObjectName(QStringLiteral("currentPage"));
    pageRange_->setObjectName(QStringLiteral("pageRange"));
    from_->setObjectName(QStringLiteral("fromPage"));
    to_->setObjectName(QStringLiteral("toPage"));
    // Not auto-default, so Enter presses Print even when one of these buttons has focus.
    properties_->setAutoDefault(false);
    browse_->setAutoDefault(false);

    copies_->setRange(1, 999);
    // At least one copy, even when the layout's options hold 0 or less.
    copies_->setValue(std::max(1, setup.options.copies));
    collate_->setChecked(setup.options.collate);
    // With no pages the spin boxes still run from 1 to 1; updateButtons keeps Print disabled then.
    const int lastPage = std::max(1, setup.pageCount);
    from_->setRange(1, lastPage);
    to_->setRange(1, lastPage);
    from_->setValue(1);
    to_->setValue(lastPage);
    allPages_->setChecked(true);
    currentPage_->setText(tr("C&urrent page (%1)").arg(setup.currentPage));

    auto* form = new QFormLayout;
    form->addRow(tr("&Print to:"), row(destinationBox_, properties_));
    form->addRow(tr("&File name:"), row(fileName_, browse_));
    form->addRow(tr("&Copies:"), row(copies_, collate_));
    auto* pages = new QGroupBox(tr("Pages"));
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->addWidget(allPages_);
    pagesLayout->addWidget(currentPage_);
    auto* range = new QHBoxLayout;
    range->addWidget(pageRange_);
    range->addWidget(from_);
    auto* toLabel = new QLabel(tr("&to"));
    toLabel->setBuddy(to_);
    range->addWidget(toLabel);
    range->addWidget(to_);
    range->addStretch(1);
    pagesLayout->addLayout(range);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    print_ = buttons->addButton(tr("Print"), QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    // The note's wording depends on whether a file can be chosen instead of a printer.
    if (printers.names.isEmpty()) {
        auto* note =
            new QLabel(setup.allowPrintToFile ? tr("No printer is set up on this computer; you can print to a file.")
                                              : tr("No printer is set up on this computer."));
        note->setObjectName(QStringLiteral("noPrinterNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addLayout(form);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    // Only a button inside the dialog can become its default button.
    print_->setDefault(true);

    // A layout whose printer this computer lacks prints nowhere until the operator picks another.
    if (!addDestinations(printers, setup.allowPrintToFile)) {
        auto* note = new QLabel(
            tr("Printer not found: %1. Choose where to print.").arg(QString::fromStdString(setup.options.printerName)));
        note->setObjectName(QStringLiteral("printerNotFoundNote"));
        note->setWordWrap(true);
        layout->insertWidget(0, note);
    }
    connect(destinationBox_, &QComboBox::currentIndexChanged, this, &PrintDialog::destinationChanged);
    connect(fileName_, &QLineEdit::textChanged, this, &PrintDialog::updateButtons);
    connect(copies_, &QSpinBox::valueChanged, this, &PrintDialog::updateButtons);
    connect(pageRange_, &QRadioButton::toggled, this, &PrintDialog::updateButtons);
    // Raising From raises To's minimum with it, so QSpinBox pulls To up and the range never runs
    // backwards.
    connect(from_, &QSpinBox::valueChanged, to_, [this](int from) { to_->setMinimum(from); });
    connect(properties_, &QPushButton::clicked, this, &PrintDialog::editPrinterSettings);
    connect(browse_, &QPushButton::clicked, this, &PrintDialog::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // addDestinations set the current index before this connection existed, so this first call
    // sets the extension and the enabled states.
    destinationChanged();
    destinationBox_->setFocus();
}

bool PrintDialog::addDestinations(const PrinterList& printers, bool allowPrintToFile)
{
    for (const QString& name : printers.names) {
        // A printer entry has no device and no extension; a file entry has a device and no printer
        // name.
        destinations_.push_back({name, nullptr, {}});
        // Only the label carries "(default)"; the stored name stays plain for matching.
        destinationBox_->addItem(name == printers.defaultName ? tr("%1 (default)").arg(name) : name);
    }
    if (allowPrintToFile)
        for (const DeviceInfo& device : outputDevices()) {
            // Only devices that write files are offered here.
            if (!device.fileDevice)
                continue;
            const QString description = textOf(device.description);
            // Each format gets its own entry; the extension it adds to the file name picks the
            // format the device writes.
            if (device.name == "GraphicFile") {
                for (const GraphicFormat& format : graphicFormats) {
                    destinations_.push_back({{}, &device, QString::fromLatin1(format.extension)});
                    destinationBox_->addItem(QStringLiteral("%1 (%2)").arg(description, format.name));
                }
                continue;
            }
            // Other devices use their default extension, lowercased.
            destinations_.push_back({{}, &device, textOf(device.defaultExtension).toLower()});
            destinationBox_->addItem(description);
        }

    // The layout's own printer when the system has it; the system's default printer for "Default".
    const QString wanted = QString::fromStdString(setup_.options.printerName);
    const auto named = [&](const QString& name) {
        return std::find_if(destinations_.begin(), destinations_.end(), [&](const Destination& destination) {
            // Only printer entries are matched, ignoring case.
            return !destination.device && destination.printer.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    // An empty printer name or "Default" selects the system's default printer.
    const bool useDefault = wanted.isEmpty() || wanted == QLatin1String("Default");
    const auto chosen = named(useDefault ? printers.defaultName : wanted);
    if (chosen != destinations_.end()) {
        destinationBox_->setCurrentIndex(static_cast<int>(chosen - destinations_.begin()));
        return true;
    }
    // An unknown default or an empty printer list is not reported as a missing printer. The combo
    // box keeps its first item, which is a file device when there are no printers.
    if (useDefault || printers.names.isEmpty())
        return true;
    // Index -1 leaves nothing chosen: destination() gives the empty entry and Print stays disabled
    // until the operator picks one.
    destinationBox_->setCurrentIndex(-1);
    return false;
}

const PrintDialog::Destination& PrintDialog::destination() const
{
    // A static empty entry stands for no selection, so callers can always take a reference.
    static const Destination none;
    const int index = destinationBox_->currentIndex();
    return index < 0 ? none : destinations_[static_cast<std::size_t>(index)];
}

// A file device's name gets the extension of the device chosen, in place of another device's extension.
void PrintDialog::destinationChanged()
{
    const Destination& chosen = destination();
    if (chosen.device) {
        QString name = fileName_->text().trimmed();
        if (name.isEmpty())
            name = QDir::home().filePath(QString::fromStdString(cp874ToUtf8(setup_.options.documentName)));
        // For example, report.bmp with the PNG entry chosen loses its bmp suffix and becomes
        // report.png. A suffix that no file entry uses stays, and the new extension is added after
        // it.
        const QString suffix = QFileInfo(name).suffix();
        const bool deviceSuffix =
            std::any_of(destinations_.begin(), destinations_.end(), [&](const Destination& destination) {
                return destination.device && suffix.compare(destination.extension, Qt::CaseInsensitive) == 0;
            });
        if (deviceSuffix)
            name.chop(suffix.size() + 1);
        fileName_->setText(name + u'.' + chosen.extension);
    }
    updateButtons();
}

QString PrintDialog::fileNameWithExtension() const
{
    QString name = fileName_->text().trimmed();
    // A name that already has any suffix is returned unchanged; only a bare name gets the chosen
    // entry's extension.
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + u'.' + destination().extension;
}

void PrintDialog::updateButtons()
{
    const Destination& chosen = destination();
    const bool toFile = chosen.device != nullptr;
    // With nothing chosen both are false, which disables Print.
    const bool toPrinter = !toFile && !chosen.printer.isEmpty();
    properties_->setEnabled(toPrinter);
    fileName_->setEnabled(toFile);
    browse_->setEnabled(toFile);
    copies_->setEnabled(toPrinter);
    // Collate is offered only for more than one copy.
    collate_->setEnabled(toPrinter && copies_->value() > 1);
    from_->setEnabled(pageRange_->isChecked());
    to_->setEnabled(pageRange_->isChecked());
    // Print needs at least one page and either a printer or a file name that is not blank.
    print_->setEnabled(setup_.pageCount > 0 && (toPrinter || (toFile && !fileName_->text().trimmed().isEmpty())));
}

PrintRequest PrintDialog::request() const
{
    PrintRequest request;
    // Starts from the layout's options, so settings the dialog does not show pass through
    // unchanged.
    request.options = setup_.options;
    const Destination& chosen = destination();
    if (chosen.device) {
        request.deviceName = std::string(chosen.device->name);
        request.options.fileName = fileNameWithExtension().toStdString();
        // A file is written once; copies apply only to a printer.
        request.options.copies = 1;
    } else {
        // Every printer entry goes to the device named Printer, with the chosen printer's name in
        // the options.
        request.deviceName = "Printer";
        request.options.printerName = chosen.printer.toStdString();
        request.options.copies = copies_->value();
        request.options.collate = collate_->isChecked();
    }
    // With All pages checked, the request keeps its default range.
    if (currentPage_->isChecked())
        request.range = {setup_.currentPage, setup_.currentPage};
    else if (pageRange_->isChecked())
        request.range = {from_->value(), to_->value()};
    return request;
}

void PrintDialog::editPrinterSettings()
{
    // The request is built only to read the page range now set in the controls.
    const PrintRequest current = request();
    PrinterSettings settings{destination().printer,
                             copies_->value(),
                             collate_->isChecked(),
                             setup_.pageCount,
                             pageRange_->isChecked() ? current.range : PageRange{},
                             currentPage_->isChecked()};
    if (!services_.editPrinterSettings(*this, settings))
        return;
    const auto printer = std::find_if(destinations_.begin(), destinations_.end(), [&](const Destination& destination) {
        // The name Qt's dialog returns must match exactly. A printer not in the list leaves the
        // destination as it was, while copies and pages are still applied.
        return !destination.device && destination.printer == settings.printerName;
    });
    if (printer != destinations_.end())
        destinationBox_->setCurrentIndex(static_cast<int>(printer - destinations_.begin()));
    copies_->setValue(settings.copies);
    collate_->setChecked(settings.collate);
    if (settings.currentPageOnly) {
        currentPage_->setChecked(true);
    } else if (settings.range.from > 0) {
        pageRange_->setChecked(true);
        from_->setValue(settings.range.from);
        to_->setValue(settings.range.to);
    } else {
        allPages_->setChecked(true);
    }
}

void PrintDialog::browse()
{
    const Destination& chosen = destination();
    // The filter shows the chosen entry's label and allows only its extension.
    const QString filter = QStringLiteral("%1 (*.%2)").arg(destinationBox_->currentText(), chosen.extension);
    // A cancelled save dialog leaves the field as it was.
    if (const auto file = services_.chooseOutputFile(*this, fileNameWithExtension(), filter))
        fileName_->setText(*file);
}

} // namespace kestrova::report::ui
