/*
 * Creates the one QApplication that every widget test in this program needs, as a gtest global
 * environment set up before the first test and torn down after the last.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Widgets need a QApplication; the offscreen platform serves where there is no display.
class WidgetApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // Offscreen is chosen only when the variable is unset or empty, so a platform set outside
        // the program wins. It has to be set before the QApplication is built.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so both are members that outlive it;
        // TearDown destroys it while they still exist.
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[32] = "test_report_ui_scripting";
    // The single program name is followed by the null pointer that ends argv.
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

// gtest takes ownership of the environment. Registering it in a namespace-scope initialiser makes
// it exist before the tests run.
testing::Environment* const environment = testing::AddGlobalTestEnvironment(new WidgetApplicationEnvironment);

} // namespace
