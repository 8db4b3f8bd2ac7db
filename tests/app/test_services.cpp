#include "app/progress_dialog.h"
#include "form_test.h"

#include <QFileDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

using namespace kestrova;
using namespace std::chrono_literals;

// The real progress display, shown without blocking: the dialog is window-modal but not run in a loop of its own.
TEST_F(FormTest, TheProgressDialogShowsHowFarTheWorkHasComeAndGoesWithItsScope)
{
    {
        ProgressDialogScope scope(*form, "Reading long.txt", 0ms);
        EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr); // nothing before the first report
        scope.report(16384, 60000);
        const auto* dialog = form->findChild<QProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->labelText(), "Reading long.txt");
        EXPECT_EQ(dialog->findChild<QPushButton*>(), nullptr); // the work cannot be cancelled
        EXPECT_EQ(dialog->findChild<QProgressBar*>()->value(), 273);
        scope.report(49152, 60000);
        EXPECT_EQ(dialog->findChild<QProgressBar*>()->value(), 819);
    }
    EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr);
}

TEST_F(FormTest, QuickOrFinishedWorkShowsNoProgressDialog)
{
    ProgressDialogScope quick(*form, "Reading short.txt");
    quick.report(16384, 20000); // at this pace the whole work takes a moment
    ProgressDialogScope finished(*form, "Reading done.txt", 0ms);
    finished.report(60000, 60000);
    finished.report(0, 0);
    EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr);
}

namespace {

// Answers the next file dialog as the operator would: typing `name` into its file name edit in `directory` and
// pressing Enter. Any other modal window is closed and remembered, so that a question the dialog should not ask
// cannot block the test.
class FileDialogAnswer {
public:
    FileDialogAnswer(QString directory, QString name) : directory_(std::move(directory)), name_(std::move(name))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }

    QStringList otherWindows;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !answered_) {
            answered_ = true;
            dialog->setDirectory(directory_);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setFocus();
            QTest::keyClicks(edit, name_);
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (modal) {
            otherWindows << modal->metaObject()->className();
            modal->close();
        }
    }

    QString directory_;
    QString name_;
    QTimer timer_;
    bool answered_ = false;
};

struct SaveDialogCase {
    const char* typed;
    const char* chosen;
};

} // namespace

TEST_F(FormTest, TheSaveDialogAddsTheDefaultExtensionAndReplacesAFileWithoutAQuestion)
{
    directory.write("old.TXT", "old");
    const SaveDialogCase cases[] = {{"list", "list.TXT"}, {"list.txt", "list.txt"}, {"old.TXT", "old.TXT"}};
    QtFormServices services;
    for (const auto& c : cases) {
        FileDialogAnswer answer(QString::fromStdString(directory.file("")), c.typed);
        const auto chosen = services.getSaveFileName("Text File (*.TXT)", "TXT");
        EXPECT_EQ(chosen.value_or("(cancelled)").toStdString(), directory.file(c.chosen)) << c.typed;
        EXPECT_TRUE(answer.otherWindows.isEmpty()) << c.typed << ": " << answer.otherWindows.join(' ').toStdString();
    }
}

TEST_F(FormTest, TheOpenDialogAcceptsANameThatDoesNotExist)
{
    QtFormServices services;
    FileDialogAnswer answer(QString::fromStdString(directory.file("")), "missing.txt");
    EXPECT_EQ(services.getOpenFileName().value_or("(cancelled)").toStdString(), directory.file("missing.txt"));
    EXPECT_TRUE(answer.otherWindows.isEmpty()) << answer.otherWindows.join(' ').toStdString();
}
