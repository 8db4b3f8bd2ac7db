#include "app.h"

#include "common/files.h"

int main(int argc, char* argv[])
{
    // The report functions are registered here, before the application object and the window exist, and
    // unregistered when main returns.

    kestrova::QtFormServices services;
    kestrova::KestrovaApplication application(argc, argv, services);
    kestrova::TForm1 form(services, kestrova::executableDirectory());
    form.show();
    return application.exec();
}
