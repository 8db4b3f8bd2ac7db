/*
 * Wraps event delivery so that a std::exception escaping any handler becomes an error message
 * rather than ending the program.
 */
#include "kestrova_application.h"

#include "services.h"

#include <exception>

namespace kestrova {

KestrovaApplication::KestrovaApplication(int& argc, char** argv, FormServices& services)
    : QApplication(argc, argv), services_(services)
{
}

bool KestrovaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        services_.showError(QString::fromUtf8(error.what()));
        // Reports the failed event as handled.
        return true;
    }
}

} // namespace kestrova
