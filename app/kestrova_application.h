#pragma once

#include <QApplication>

namespace kestrova {

class FormServices;

// The application object with the program's default error handler: an error that escapes an event handler
// is shown in a message box and the event loop goes on, so the command stops where it failed and the window
// stays usable. The main window hands its own handlers' errors to the same message box before they leave the
// handler (see TForm1::dispatch); this catches whatever else escapes.
class KestrovaApplication : public QApplication {
public:
    KestrovaApplication(int& argc, char** argv, FormServices& services);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    FormServices& services_;
};

} // namespace kestrova
