#include "preview_services.h"

#include <QMessageBox>

namespace kestrova::report::ui {

void QtPreviewServices::showError(QWidget& parent, const QString& message)
{
    QMessageBox::critical(&parent, parent.window()->windowTitle(), message);
}

} // namespace kestrova::report::ui
