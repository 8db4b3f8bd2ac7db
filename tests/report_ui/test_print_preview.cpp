#include "report/ui/print_preview.h"

#include "report_ui/fake_page_source.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kestrova::report;

TEST(ShowPrintPreview, OpensMaximisedAndEscapeClosesIt)
{
    QWidget parent;
    parent.show();
    FakePageSource pages(3);
    bool wasMaximised = false;
    QTimer::singleShot(0, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        wasMaximised = preview->isMaximized();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
        preview->grab();
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    ui::showPrintPreview(&parent, TppReport(), pages);
    EXPECT_TRUE(wasMaximised);
    EXPECT_EQ(pages.requested, std::set<int>{0}) << "only the page shown is made";
}
