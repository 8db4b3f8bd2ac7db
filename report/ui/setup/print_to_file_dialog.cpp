/*
 * Lets the operator allow printing to file, pick one of the output devices that write files, and
 * name the file; settings returns those three values. Each device item carries the device's name
 * as data, from which deviceAt finds its DeviceInfo. deviceIndex_ keeps the previous selection, so
 * a change of device can swap the file name's extension. The file chooser comes in as ChooseFile,
 * with the platform save dialog used when none is given.
 */
#include "print_to_file_dialog.h"

#include "common/cp874.h"
#include "report/model/report_definition.h"
#include "report/render/output_device.h"
#include "report/ui/cp874_validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrova::report::ui {

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

const DeviceInfo* deviceAt(const QComboBox* box, int index)
{
    // An index of -1, meaning no current item, gives null; otherwise the device is found by the
    // name stored as item data.
    return index < 0 ? nullptr : findDevice(box->itemData(index).toString().toStdString());
}

std::optional<QString> platformSaveDialog(const QString& filter, const QString& current)
{
    const QString chosen = QFileDialog::getSaveFileName(nullptr, QObject::tr("Print to File"), current, filter);
    // getSaveFileName returns an empty name when cancelled; that becomes nothing, so browse leaves
    // the field alone.
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

} // namespace

PrintToFileDialog::PrintToFileDialog(const TppReport& report, ChooseFile chooseFile, QWidget* parent)
    : QDialog(parent), chooseFile_(chooseFile ? std::move(chooseFile) : platformSaveDialog),
      allow_(new QCheckBox(tr("&Allow printing to file"), this)), device_(new QComboBox(this)),
      fileName_(new QLineEdit(this))
{
    setWindowTitle(tr("Print to File Setup"));
    refuseNonCp874(fileName_);
    fileName_->setMinimumWidth(320);
    for (const DeviceInfo& info : outputDevices())
        if (info.fileDevice)
            device_->addItem(latin1(info.description), latin1(info.name));
    auto* browse = new QPushButton(tr("&Browse..."), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(allow_);
    form->addRow(tr("File &type:"), device_);
    auto* fileLabel = new QLabel(tr("File &name:"), this);
    fileLabel->setBuddy(fileName_);
    form->addRow(fileLabel, fileRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    allow_->setChecked(report.allowPrintToFile());
    // Matched without regard to case (MatchFixedString). An unknown or empty stored type falls
    // back to the first device when the list holds any.
    const int current = device_->findData(latin1(report.defaultFileDeviceType()), Qt::UserRole, Qt::MatchFixedString);
    device_->setCurrentIndex(std::max(current, 0));
    // Recorded before the signal is connected, so the first change has a previous index to compare
    // with.
    deviceIndex_ = device_->currentIndex();
    fileName_->setText(QString::fromStdString(cp874ToUtf8(report.textFileName())));
    // The lambda passes the index from before the change; deviceChosen then overwrites
    // deviceIndex_ with the new one.
    connect(device_, &QComboBox::currentIndexChanged, this, [this] { deviceChosen(deviceIndex_); });
    connect(browse, &QPushButton::clicked, this, &PrintToFileDialog::browse);
}

void PrintToFileDialog::deviceChosen(int previous)
{
    deviceIndex_ = device_->currentIndex();
    // A name that carries the old device's extension takes the new one's.
    const DeviceInfo* before = deviceAt(device_, previous);
    const DeviceInfo* now = deviceAt(device_, deviceIndex_);
    const QFileInfo file(fileName_->text());
    // Only a suffix equal to the old device's extension is replaced. Going from a txt device to a
    // csv one, "out.txt" becomes "out.csv" but "out.dat" stays.
    if (before && now && !fileName_->text().isEmpty() &&
        file.suffix().compare(latin1(before->defaultExtension), Qt::CaseInsensitive) == 0) {
        const QString name = fileName_->text();
        // Removes exactly the suffix's characters and appends the new extension, so the dot before
        // it is kept.
        fileName_->setText(name.left(name.size() - file.suffix().size()) + latin1(now->defaultExtension));
    }
}

void PrintToFileDialog::browse()
{
    const DeviceInfo* device = deviceAt(device_, device_->currentIndex());
    const QString filter =
        device ? QStringLiteral("%1 (*.%2)").arg(latin1(device->description), latin1(device->defaultExtension))
               : QString();
    if (const auto chosen = chooseFile_(filter, fileName_->text()))
        fileName_->setText(*chosen);
}

ReportSettings PrintToFileDialog::settings() const
{
    // The device is stored by its name, the combo's item data, and the file name as CP874.
    return {
        {"AllowPrintToFile", allow_->isChecked()},
        {"DefaultFileDeviceType", device_->currentData().toString().toStdString()},
        {"TextFileName", utf8ToCp874(fileName_->text().toStdString())},
    };
}

void editPrintToFileSetup(const TppReport& report, const PushCommand& push, QWidget* parent)
{
    // The empty ChooseFile makes the dialog use the platform save dialog.
    PrintToFileDialog dialog(report, {}, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (auto command = settingsCommand("Print to File Setup", report, dialog.settings()))
        push(std::move(command));
}

} // namespace kestrova::report::ui
