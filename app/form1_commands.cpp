#include "form1.h"

#include "common/cp874.h"
#include "numeric_edit.h"
#include "services.h"
#include "slide_grid.h"
#include "slides/id_run.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kestrova {

namespace {

// A run reads only the digits of its beginning text, every other character counting as "0"; a character that
// code page 874 cannot hold (pasted text is not filtered) is just one more non-digit.
std::string runBeginning(const QLineEdit& edit)
{
    std::string bytes;
    for (char32_t c : edit.text().toUcs4())
        bytes += static_cast<char>(cp874Byte(c).value_or('?'));
    return bytes;
}

} // namespace

void TForm1::dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        services_.showError(QString::fromUtf8(error.what()));
    }
}

void TForm1::FormCreate()
{
    ConfigIni.emplace(executableDirectory_ + "config.ini");
    TemplateFileName = ConfigIni->readString("default", "TemplateFile", "Form.rtm");
    BarcodeTemplateFileName = ConfigIni->readString("default", "BarcodeTemplateFile", "BForm.rtm");
}

void TForm1::RzBitBtn5Click()
{
    AppendIDRun(QData, runBeginning(*txtStartID), txtIncValue->value(), txtNumID->value());
    cxGrid1->setFocus(Qt::OtherFocusReason);
}

void TForm1::txtBarcodeKeyDown(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return;
    AppendIDRun(QData, runBeginning(*txtBarcode), 1, 1);
    txtBarcode->clear();
}

void TForm1::btnClearAllClick()
{
    QData.empty();
}

void TForm1::RzBitBtn6Click()
{
    if (QData.isEmpty())
        return;
    // A record still pending from a run is discarded; any other is deleted.
    QData.deleteCurrent();
}

} // namespace kestrova
