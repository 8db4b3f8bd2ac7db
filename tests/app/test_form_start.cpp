/*
 * Checks the form as it starts: the initial focus, the template names read from config.ini, the
 * window and control geometry and captions, the enabled states, the tab order, the link label and
 * the scrolling status line. Most tests use the FormTest fixture and find controls by object name
 * with findChild. ReadsTheTemplateNamesFromConfigIni instead builds its own form in a fresh
 * temporary directory for each config.ini content.
 */
#include "app/bit_button.h"
#include "app/logo_image.h"
#include "app/marquee_status.h"
#include "app/url_label.h"
#include "form_test.h"

#include <QLabel>

#include <filesystem>

using namespace kestrova;

TEST_F(FormTest, StartsWithTheFocusInTheBarcodeEdit)
{
    EXPECT_EQ(focusedName(), "txtBarcode");
    EXPECT_TRUE(form->QData.isEmpty());
}

TEST_F(FormTest, WithoutConfigIniUsesTheDefaultNamesAndCreatesNoFile)
{
    // Without a config.ini the default names are used.
    EXPECT_EQ(form->TemplateFileName, "Form.rtm");
    EXPECT_EQ(form->BarcodeTemplateFileName, "BForm.rtm");
    EXPECT_EQ(form->ConfigIni->fileName(), directory.file("config.ini"));
    // The ini path is set, but reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(directory.file("config.ini")));
}

// content is written as config.ini; the two names are what the form must read from it.
struct ConfigCase {
    const char* content;
    const char* templateName;
    const char* barcodeTemplateName;
};

TEST(FormCreate, ReadsTheTemplateNamesFromConfigIni)
{
    // An empty value stays empty instead of falling back; LF line ends work like CRLF; a key under
    // another section, or an empty file, gives the defaults Form.rtm and BForm.rtm.
    const ConfigCase cases[] = {
        {"[default]\r\nTemplateFile=\r\nBarcodeTemplateFile=Labels.rtm\r\n", "", "Labels.rtm"},
        {"[default]\nTemplateFile=Slides.rtm\n", "Slides.rtm", "BForm.rtm"},
        {"[other]\nTemplateFile=Slides.rtm\n", "Form.rtm", "BForm.rtm"},
        {"", "Form.rtm", "BForm.rtm"},
    };
    for (const auto& c : cases) {
        TempDir directory;
        directory.write("config.ini", c.content);
        // directory.file("") gives the directory itself, where the form looks for config.ini.
        TForm1 form(testServices(), directory.file(""));
        EXPECT_EQ(form.TemplateFileName, c.templateName) << c.content;
        EXPECT_EQ(form.BarcodeTemplateFileName, c.barcodeTemplateName) << c.content;
    }
}

TEST_F(FormTest, WindowHasItsCaptionSizesAndFont)
{
    EXPECT_EQ(form->windowTitle(), "Kestrova");
    EXPECT_EQ(form->size(), QSize(844, 536));
    // The minimum height equals the start height of 536, so the window cannot be made shorter,
    // while it can narrow to 616.
    EXPECT_EQ(form->minimumSize(), QSize(616, 536));
    EXPECT_EQ(form->font().families().constFirst(), "MS Sans Serif");
}

struct ControlCase {
    const char* name;
    QRect geometry;
    const char* caption; // nullptr: no caption to check
};

TEST_F(FormTest, ControlsHaveTheirPlacesAndCaptions)
{
    // Geometry is x, y, width and height within the form. An empty caption checks that the text is
    // empty, while nullptr skips the caption check.
    const ControlCase cases[] = {
        {"txtBarcode", {448, 83, 134, 24}, ""},
        {"txtStartID", {120, 75, 134, 24}, ""},
        {"txtIncValue", {120, 100, 134, 24}, "1"},
        {"txtNumID", {120, 126, 134, 24}, "1"},
        {"RzBitBtn5", {256, 104, 89, 25}, "Generate"},
        {"btnPrint", {144, 400, 105, 25}, "Print [Ctrl+P]"},
        {"RzBitBtn2", {395, 46, 91, 25}, "Open [F1]"},
        {"RzEdit1", {72, 48, 321, 24}, ""},
        {"RzPanel1", {0, 0, 844, 41}, "Kestrova V.3.01"},
        {"btnModifyFormA", {32, 400, 106, 25}, "Modify Form"},
        {"cxGrid1", {32, 160, 809, 233}, nullptr},
        {"btnExcel", {472, 400, 115, 25}, "Save to Excel"},
        {"btnClearAll", {392, 128, 89, 25}, "Clear All"},
        {"RzBitBtn6", {488, 128, 105, 25}, "Delete Row"},
        {"cxImage1", {32, 429, 169, 57}, nullptr},
        {"btnTextFile", {328, 400, 139, 25}, "Save to Text File"},
        {"btnPrintBarcode", {360, 448, 145, 41}, "Print Barcode [Ctrl+B]"},
        {"btnModifyFormB", {208, 448, 141, 41}, "Modify Barcode Form"},
        {"RzURLLabel1", {48, 487, 135, 13}, nullptr},
        {"RzMarqueeStatus1", {0, 512, 844, 24}, nullptr},
    };
    for (const auto& c : cases) {
        const QWidget* control = form->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.geometry) << c.name;
        if (!c.caption)
            continue;
        QString caption;
        // The caption comes from whichever of button, line edit or label the control is; any other
        // kind leaves it empty.
        if (auto* button = qobject_cast<const QAbstractButton*>(control))
            caption = button->text();
        else if (auto* edit = qobject_cast<const QLineEdit*>(control))
            caption = edit->text();
        else if (auto* label = qobject_cast<const QLabel*>(control))
            caption = label->text();
        EXPECT_EQ(caption, c.caption) << c.name;
    }
    // Both filtered edits cap input at 11 characters, the length the key tests rely on.
    EXPECT_EQ(form->txtBarcode->maxLength(), 11);
    EXPECT_EQ(form->txtStartID->maxLength(), 11);
    EXPECT_TRUE(form->txtStartID->alignment() & Qt::AlignRight);
    EXPECT_TRUE(form->txtBarcode->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(form->txtNumID->alignment() & Qt::AlignRight);
}

TEST_F(FormTest, LabelsEndJustLeftOfTheirControls)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"RzLabel2", "txtStartID"}, {"RzLabel3", "txtIncValue"}, {"RzLabel4", "txtNumID"},
        {"RzLabel5", "txtBarcode"}, {"RzLabel6", "cxGrid1"},
    };
    for (const auto& [labelName, controlName] : pairs) {
        const auto* label = form->findChild<QLabel*>(labelName);
        const auto* control = form->findChild<QWidget*>(controlName);
        ASSERT_NE(label, nullptr) << labelName;
        // right() is the label's last pixel, x plus width minus one, so this requires the label to
        // end at or before the control's x.
        EXPECT_LT(label->geometry().right(), control->x()) << labelName;
        EXPECT_GE(label->width(), label->sizeHint().width()) << labelName; // the caption is not cut
    }
    EXPECT_EQ(form->findChild<QLabel*>("RzLabel1")->pos(), QPoint(32, 51));
}

TEST_F(FormTest, BottomControlsFollowTheBottomEdge)
{
    // Growing by 56 in width and 100 in height: the image, link and status move down by 100, the
    // panel and status stretch to 900, and the grid keeps its place and size.
    form->resize(900, 636);
    EXPECT_EQ(form->cxImage1->geometry(), QRect(32, 529, 169, 57));
    EXPECT_EQ(form->RzURLLabel1->pos(), QPoint(48, 587));
    EXPECT_EQ(form->RzMarqueeStatus1->geometry(), QRect(0, 612, 900, 24));
    EXPECT_EQ(form->RzPanel1->geometry(), QRect(0, 0, 900, 41));
    EXPECT_EQ(form->cxGrid1->geometry(), QRect(32, 160, 809, 233));
}

TEST_F(FormTest, ModifyButtonsStartHiddenAndUnbuiltCommandsDisabled)
{
    EXPECT_TRUE(form->btnModifyFormA->isHidden());
    EXPECT_TRUE(form->btnModifyFormB->isHidden());
    // At start the modify buttons are disabled as well as hidden.
    for (const char* name : {"btnModifyFormA", "btnModifyFormB"})
        EXPECT_FALSE(form->findChild<QWidget*>(name)->isEnabled()) << name;
    for (const char* name : {"RzBitBtn5", "btnPrint", "btnClearAll", "RzBitBtn6", "RzBitBtn2", "btnTextFile",
                             "btnExcel", "btnPrintBarcode"})
        EXPECT_TRUE(form->findChild<QWidget*>(name)->isEnabled()) << name;
}

TEST_F(FormTest, TabWalksTheControlsThatTakeTheFocusInOrder)
{
    QStringList walk{focusedName()};
    // Fourteen Tab presses visit fourteen controls and come back to txtBarcode, so the walk holds
    // 15 names with txtBarcode at both ends.
    for (int i = 0; i < 14; ++i) {
        press(Qt::Key_Tab);
        walk << focusedName();
    }
    EXPECT_EQ(walk, QStringList({"txtBarcode", "txtStartID", "txtIncValue", "txtNumID", "RzBitBtn5", "btnPrint",
                                 "RzBitBtn2", "RzEdit1", "cxGrid1", "btnExcel", "btnClearAll", "RzBitBtn6",
                                 "btnTextFile", "btnPrintBarcode", "txtBarcode"}));
}

TEST_F(FormTest, LinkLabelOpensTheAddressWithTheDesktop)
{
    QTest::mouseClick(form->RzURLLabel1, Qt::LeftButton);
    // The test services record the address instead of opening it.
    EXPECT_EQ(testServices().opened, QStringList{"www.kestrova.example"});
}

TEST_F(FormTest, StatusLineScrollsLeftOnePixelAtATime)
{
    const int start = form->RzMarqueeStatus1->textOffset();
    // Waits up to 2000 ms for the offset to drop by exactly one from its start value, a one-pixel
    // step to the left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->RzMarqueeStatus1->textOffset() == start - 1; }, 2000));
    EXPECT_TRUE(form->RzMarqueeStatus1->text().contains(QString::fromUtf8("ติดต่อ")));
}
