#include "app/kestrova_application.h"
#include "fake_services.h"

#include <gtest/gtest.h>

FakeServices& testServices()
{
    static FakeServices services;
    return services;
}

int main(int argc, char** argv)
{
    // Also when run by hand or listed by CTest, which sets no environment for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kestrova::KestrovaApplication application(argc, argv, testServices());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
