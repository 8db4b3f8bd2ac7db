#pragma once

#include <QString>

class QWidget;

namespace kestrova::report::ui {

// Everything of the preview that would block on the operator: message boxes and the print dialog with its
// progress. The program uses QtPreviewServices; tests use a double, so that nothing modal ever blocks them.
class PreviewServices {
public:
    virtual ~PreviewServices() = default;

    // An error's text in a message box over `parent`.
    virtual void showError(QWidget& parent, const QString& message) = 0;
};

// Real dialogs.
class QtPreviewServices final : public PreviewServices {
public:
    void showError(QWidget& parent, const QString& message) override;
};

} // namespace kestrova::report::ui
