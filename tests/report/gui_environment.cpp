#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fonts and painting need a QGuiApplication; the offscreen platform serves where there is no display.
class GuiApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "test_render";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
