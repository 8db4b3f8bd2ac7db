/*
 * Builds the main window in fixed 96-dpi pixel geometry. It creates the controls, then their
 * labels, chains the tab order and routes button clicks through dispatch. Next, FormCreate reads
 * the template names from config.ini, and then the label pipeline is made from them. An
 * application-wide event filter lets the window see keys first. The window is centred on the
 * screen's available area. On each resize, the banner, status strip, logo and link are
 * repositioned against the top and bottom edges.
 */
#include "form1.h"

#include "bit_button.h"
#include "logo_image.h"
#include "marquee_status.h"
#include "numeric_edit.h"
#include "services.h"
#include "slide_grid.h"
#include "slide_table_model.h"
#include "url_label.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace kestrova {

namespace {

// Positions and sizes are pixels at 96 dots per inch; fonts are given in pixels to match (10 points = 13 px).
// Where the Windows fonts are missing, Loma (Thai TLWG) stands in: its Latin letters are about as wide, and it
// draws the Thai text of the list in the same face.
constexpr QSize startClientSize(844, 536);
// The minimum height equals the starting height, so the window can widen or narrow but never get
// shorter than its design.
constexpr QSize minimumClientSize(616, 536);
constexpr int bannerHeight = 41;
constexpr int statusHeight = 24;
constexpr int labelGap = 4;
// Distances of the controls anchored to the bottom edge from that edge.
constexpr int logoFromBottom = 536 - 429;
// These keep the design positions within a 536-pixel client area. The logo stays 107 pixels above
// the bottom edge and the link stays 49 above it, however tall the window grows.
constexpr int linkFromBottom = 536 - 487;

const QString webAddress = QStringLiteral("www.kestrova.example");
const QString contactLine =
    QString::fromUtf8("Kestrova ระบบพิมพ์ฉลากสไลด์สำหรับห้องปฏิบัติการพยาธิวิทยา  ติดต่อ บริษัท เคสโตรวา จำกัด "
                      "โทร. 02-000-0000  อีเมล support@kestrova.example");

QFont pixelFont(const QString& family, int pixels)
{
    QFont font;
    // The requested face is tried first, then Loma, then DejaVu Sans Condensed.
    font.setFamilies({family, QStringLiteral("Loma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(pixels);
    return font;
}

QLineEdit* createEdit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

NumericEdit* createNumericEdit(QWidget* parent, const char* name, const QString& displayFormat, const QRect& geometry)
{
    auto* edit = new NumericEdit(displayFormat, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    // Both numeric edits start at 1.
    edit->setValue(1);
    return edit;
}

QLabel* createLabel(QWidget* parent, const char* name, const QString& caption, QPoint topLeft)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(topLeft);
    label->resize(label->sizeHint());
    return label;
}

// A right-aligned label ends just left of its control; a wider fallback font grows it to the left.
void createLabelLeftOf(QWidget* parent, const char* name, const QString& caption, QPoint topLeft, int controlLeft)
{
    QLabel* label = createLabel(parent, name, caption, topLeft);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int right = controlLeft - labelGap;
    // The label keeps its design left edge unless its text needs more room. For example, next to
    // txtStartID at x 120 the right edge is 116. A 90-pixel label starts at 9 (116 - 90 = 26 is
    // larger). A 120-pixel label starts at -4.
    const int left = std::min(topLeft.x(), right - label->width());
    label->setGeometry(left, topLeft.y(), right - left, label->height());
}

} // namespace

TForm1::TForm1(FormServices& services, std::string executableDirectory, QWidget* parent)
    : QWidget(parent), services_(services), executableDirectory_(std::move(executableDirectory))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kestrova"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 13));
    resize(startClientSize);
    setMinimumSize(minimumClientSize);
    // Labels are placed against the controls' x positions, so the controls must exist first.
    createControls();
    createLabels();
    setTabOrder();
    connectHandlers();
    // FormCreate must run before the pipeline is made, because the pipeline takes the template
    // file names that FormCreate reads from config.ini.
    FormCreate();
    Labels.emplace(QData, services_, executableDirectory_, TemplateFileName, BarcodeTemplateFileName);

    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);
    txtBarcode->setFocus();
    // The window is centred on the screen's available area at its current size.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

TForm1::~TForm1()
{
    // Removing the filter first means no event reaches eventFilter while the window's members are
    // being destroyed.
    qApp->removeEventFilter(this);
    // The grid reads the table, so it goes first.
    delete cxGrid1;
}

BitButton* TForm1::createButton(const char* name, const QString& caption, Glyph glyph, const QRect& geometry)
{
    auto* button = new BitButton(caption, glyph, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

void TForm1::createControls()
{
    txtBarcode = createEdit(this, "txtBarcode", {448, 83, 134, 24});
    // The barcode and beginning ID edits take at most 11 characters each.
    txtBarcode->setMaxLength(11);
    txtStartID = createEdit(this, "txtStartID", {120, 75, 134, 24});
    txtStartID->setMaxLength(11);
    txtStartID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtIncValue = createNumericEdit(this, "txtIncValue", QStringLiteral("0;(0)"), {120, 100, 134, 24});
    txtNumID = createNumericEdit(this, "txtNumID", QStringLiteral(",0;(,0)"), {120, 126, 134, 24});
    RzBitBtn5 = createButton("RzBitBtn5", QStringLiteral("Generate"), Glyph::Generate, {256, 104, 89, 25});
    btnPrint = createButton("btnPrint", QStringLiteral("Print [Ctrl+P]"), Glyph::Print, {144, 400, 105, 25});
    RzBitBtn2 = createButton("RzBitBtn2", QStringLiteral("Open [F1]"), Glyph::Open, {395, 46, 91, 25});
    RzEdit1 = createEdit(this, "RzEdit1", {72, 48, 321, 24});

    RzPanel1 = new QLabel(QStringLiteral("Kestrova V.3.01"), this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setAlignment(Qt::AlignCenter);
    RzPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    RzPanel1->setAutoFillBackground(true);
    RzPanel1->setFont(pixelFont(QStringLiteral("Tahoma"), 19));
    QPalette banner = RzPanel1->palette();
    banner.setColor(QPalette::Window, QColor(0, 0, 128));
    banner.setColor(QPalette::WindowText, QColor(255, 255, 0));
    RzPanel1->setPalette(banner);

    btnModifyFormA = createButton("btnModifyFormA", QStringLiteral("Modify Form"), Glyph::Modify, {32, 400, 106, 25});
    auto* model = new SlideTableModel(QData);
    cxGrid1 = new SlideGrid(*model, services_, this);
    // The model is reparented to the grid, so deleting the grid also deletes the model.
    model->setParent(cxGrid1);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setGeometry(32, 160, 809, 233);
    btnExcel = createButton("btnExcel", QStringLiteral("Save to Excel"), Glyph::Excel, {472, 400, 115, 25});
    btnClearAll = createButton("btnClearAll", QStringLiteral("Clear All"), Glyph::ClearAll, {392, 128, 89, 25});
    RzBitBtn6 = createButton("RzBitBtn6", QStringLiteral("Delete Row"), Glyph::DeleteRow, {488, 128, 105, 25});
    cxImage1 = new LogoImage(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->resize(169, 57);
    btnTextFile =
        createButton("btnTextFile", QStringLiteral("Save to Text File"), Glyph::TextFile, {328, 400, 139, 25});
    btnPrintBarcode = createButton("btnPrintBarcode", QStringLiteral("Print Barcode [Ctrl+B]"), Glyph::PrintBarcode,
                                   {360, 448, 145, 41});
    btnModifyFormB =
        createButton("btnModifyFormB", QStringLiteral("Modify Barcode Form"), Glyph::Modify, {208, 448, 141, 41});
    // The two modify buttons start hidden; F12 toggles their visibility.
    btnModifyFormA->hide();
    btnModifyFormB->hide();

    // A button whose command is not built yet stays disabled rather than pretend to work.
    for (BitButton* button : {btnModifyFormA, btnModifyFormB})
        button->setEnabled(false);
}

void TForm1::createLabels()
{
    createLabel(this, "RzLabel1", QStringLiteral("ID File"), {32, 51});
    createLabelLeftOf(this, "RzLabel2", QStringLiteral("Beginning ID [F3]"), {9, 78}, txtStartID->x());
    createLabelLeftOf(this, "RzLabel3", QStringLiteral("Increment Value"), {16, 103}, txtIncValue->x());
    createLabelLeftOf(this, "RzLabel4", QStringLiteral("No. Of IDs"), {52, 129}, txtNumID->x());
    createLabelLeftOf(this, "RzLabel5", QStringLiteral("Barcode [F2]"), {361, 86}, txtBarcode->x());
    // The F5 hint is right-aligned just left of the grid's left edge.
    createLabelLeftOf(this, "RzLabel6", QStringLiteral("[F5]"), {5, 162}, cxGrid1->x());

    RzURLLabel1 = new UrlLabel(webAddress, services_, this);
    RzURLLabel1->setObjectName(QStringLiteral("RzURLLabel1"));
    RzURLLabel1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    RzURLLabel1->resize(135, 13);
    RzMarqueeStatus1 = new MarqueeStatus(contactLine, this);
    RzMarqueeStatus1->setObjectName(QStringLiteral("RzMarqueeStatus1"));
}

void TForm1::setTabOrder()
{
    QWidget* const order[] = {txtBarcode, txtStartID,  txtIncValue,     txtNumID,      RzBitBtn5, btnPrint,
                              RzBitBtn2,  RzEdit1,     btnModifyFormA,  cxGrid1,       btnExcel,  btnClearAll,
                              RzBitBtn6,  btnTextFile, btnPrintBarcode, btnModifyFormB};
    // Each widget is chained to the next, giving 15 links for the 16 widgets listed.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::connectHandlers()
{
    connectClick(RzBitBtn5, &TForm1::RzBitBtn5Click);
    connectClick(btnClearAll, &TForm1::btnClearAllClick);
    connectClick(RzBitBtn6, &TForm1::RzBitBtn6Click);
    connectClick(RzBitBtn2, &TForm1::RzBitBtn2Click);
    connectClick(btnTextFile, &TForm1::btnTextFileClick);
    connectClick(btnExcel, &TForm1::btnExcelClick);
    connectClick(btnPrint, &TForm1::btnPrintClick);
    connectClick(btnPrintBarcode, &TForm1::btnPrintBarcodeClick);
}

void TForm1::connectClick(BitButton* button, void (TForm1::*handler)())
{
    // Each click runs its handler inside dispatch. An exception then stops only that handler and
    // is shown to the user.
    connect(button, &QPushButton::clicked, this,
            [this, handler] { dispatch([this, handler] { (this->*handler)(); }); });
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // Edge-anchored controls are placed from the current size. For example, at height 536 the
    // status strip sits at y 512, the logo at y 429 and the link at y 487.
    RzPanel1->setGeometry(0, 0, width(), bannerHeight);
    RzMarqueeStatus1->setGeometry(0, height() - statusHeight, width(), statusHeight);
    cxImage1->move(32, height() - logoFromBottom);
    RzURLLabel1->move(48, height() - linkFromBottom);
    QWidget::resizeEvent(event);
}

} // namespace kestrova
