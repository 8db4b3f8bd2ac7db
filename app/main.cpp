#include "app.h"

#include "common/files.h"
#include "reportfuncs/registration.h"

int main(int argc, char* argv[])
{
    // The report functions are registered before the application object and the window exist, and
    // unregistered when main returns.
    const kestrova::ReportFunctionRegistration reportFunctions;

    kestrova::QtFormServices services;
    kestrova::KestrovaApplication application(argc, argv, services);
    kestrova::TForm1 form(services, kestrova::executableDirectory());
    form.show();
    return application.exec();
}
