#pragma once

#include "common/ini_file.h"
#include "glyphs.h"
#include "labels/label_designers.h"
#include "labels/label_reports.h"
#include "slides/progress.h"
#include "slides/qdata.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace kestrova {

class BitButton;
class FormServices;
class LogoImage;
class MarqueeStatus;
class NumericEdit;
class SlideGrid;
class UrlLabel;

// The main window. Controls carry the names the rest of the program knows them by; each handler is named after
// its control and event and does the work itself.
class TForm1 : public QWidget {
public:
    // `executableDirectory` ends with the path separator; config.ini and the label templates live there.
    TForm1(FormServices& services, std::string executableDirectory, QWidget* parent = nullptr);
    ~TForm1() override;

    // The slide list; the grid shows it.
    kestrova::QData QData;

    std::optional<IniFile> ConfigIni;
    std::string TemplateFileName;
    std::string BarcodeTemplateFileName;
    // The two label layouts and their pipeline over QData, made once the template names are read.
    std::optional<labels::LabelReports> Labels;
    // The layouts' modify commands and their designers' close queries, which write back through ConfigIni.
    std::optional<labels::LabelDesigners> Designers;

    QLineEdit* txtBarcode;
    QLineEdit* txtStartID;
    NumericEdit* txtIncValue;
    NumericEdit* txtNumID;
    BitButton* RzBitBtn5;
    BitButton* btnPrint;
    BitButton* RzBitBtn2;
    QLineEdit* RzEdit1;
    QLabel* RzPanel1;
    BitButton* btnModifyFormA;
    SlideGrid* cxGrid1;
    BitButton* btnExcel;
    BitButton* btnClearAll;
    BitButton* RzBitBtn6;
    LogoImage* cxImage1;
    BitButton* btnTextFile;
    BitButton* btnPrintBarcode;
    BitButton* btnModifyFormB;
    UrlLabel* RzURLLabel1;
    MarqueeStatus* RzMarqueeStatus1;

    void FormCreate();
    void FormKeyDown(const QKeyEvent& key);
    void txtStartIDKeyDown(const QKeyEvent& key);
    void txtIncValueKeyDown(const QKeyEvent& key);
    void txtNumIDKeyDown(const QKeyEvent& key);
    // The character filters; true when the typed text is discarded.
    bool txtStartIDKeyPress(const QString& typed);
    bool txtBarcodeKeyPress(const QString& typed);
    void txtBarcodeKeyDown(const QKeyEvent& key);
    void RzBitBtn5Click();
    void btnClearAllClick();
    void RzBitBtn6Click();
    void RzBitBtn2Click();
    void btnTextFileClick();
    void btnExcelClick();
    void btnPrintClick();
    void btnPrintBarcodeClick();
    void btnModifyFormAClick();
    void btnModifyFormBClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void createLabels();
    void setTabOrder();
    void connectHandlers();
    BitButton* createButton(const char* name, const QString& caption, Glyph glyph, const QRect& geometry);
    // Runs a handler; an error it raises stops it and is shown by the default error handler. Errors are caught
    // here, before they could unwind through toolkit code that is built without exception support.
    void dispatch(const std::function<void()>& handler);
    void connectClick(BitButton* button, void (TForm1::*handler)());
    void moveFocusOnEnter(const QKeyEvent& key);
    bool previewKey(QObject* watched, const QKeyEvent& key);
    // The save dialog of an export; once a file is chosen, a cell being edited in the grid is stored first.
    std::optional<QString> chooseExportFile(const QString& filter, const QString& defaultExtension);
    // Imports or exports the list through `fileName`, with a progress display described by `label` ("%1" being
    // the file's name) that goes when the work ends.
    using ListFileWork = void (*)(kestrova::QData&, const std::string&, const ProgressCallback&);
    void runListFileWork(ListFileWork work, const QString& label, const QString& fileName);
    void filterInputMethod(QObject* watched, QEvent* event);

    FormServices& services_;
    std::string executableDirectory_;
    // The key-down the window last previewed. The same event then travels from the focused control up to its
    // parents, where it must not be previewed again even when the action moved the focus there (a print or an
    // export closes the grid's cell editor). Cleared when a key begins or ends outside the action: keys typed
    // into a modal window the action opened (the preview) do not count.
    const QKeyEvent* previewedKey_ = nullptr;
    int previewDepth_ = 0;
};

} // namespace kestrova
