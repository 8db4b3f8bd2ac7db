#include "form1.h"

#include "services.h"
#include "slide_grid.h"
#include "slides/list_import.h"
#include "slides/text_export.h"
#include "slides/workbook_export.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace kestrova {

void TForm1::runListFileWork(ListFileWork work, const QString& label, const QString& fileName)
{
    const std::unique_ptr<ProgressScope> progress =
        services_.beginProgress(*this, label.arg(QFileInfo(fileName).fileName()));
    work(QData, QFile::encodeName(fileName).toStdString(), progress->callback());
}

std::optional<QString> TForm1::chooseExportFile(const QString& filter, const QString& defaultExtension)
{
    std::optional<QString> chosen = services_.getSaveFileName(filter, defaultExtension);
    // Ctrl+E leaves the focus in a cell being edited: its text goes into the record, which the export settles.
    if (chosen)
        cxGrid1->commitEdit();
    return chosen;
}

void TForm1::RzBitBtn2Click()
{
    const std::optional<QString> chosen = services_.getOpenFileName();
    if (!chosen)
        return;
    RzEdit1->setText(*chosen);
    runListFileWork(ImportListFile, QStringLiteral("Reading %1"), RzEdit1->text());
}

void TForm1::btnTextFileClick()
{
    const std::optional<QString> chosen = chooseExportFile(QStringLiteral("Text File (*.TXT)"), QStringLiteral("TXT"));
    if (chosen)
        runListFileWork(ExportTextList, QStringLiteral("Writing %1"), *chosen);
}

// An Office Open XML workbook: under an .XLS name spreadsheet programs would warn of a mismatched extension.
void TForm1::btnExcelClick()
{
    const std::optional<QString> chosen =
        chooseExportFile(QStringLiteral("Excel File (*.XLSX)"), QStringLiteral("XLSX"));
    if (!chosen)
        return;
    runListFileWork(ExportWorkbook, QStringLiteral("Writing %1"), *chosen);
    services_.openWithDesktop(*chosen);
}

} // namespace kestrova
