#pragma once

#include "labels/designer_services.h"
#include "labels/label_services.h"
#include "slides/progress.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace kestrova {

// Shows how far one long piece of work on the user-interface thread has come; the display goes with the object.
class ProgressScope {
public:
    virtual ~ProgressScope() = default;
    // `done` of `total`, in whatever unit the work counts.
    virtual void report(std::uint64_t done, std::uint64_t total) = 0;

    ProgressCallback callback()
    {
        return [this](std::uint64_t done, std::uint64_t total) { report(done, total); };
    }
};

// Everything of the main window that would block on the operator or reach outside the program: message boxes,
// file dialogs, progress displays, the desktop's "open" action, and the label commands' print preview,
// confirmation box and layout designer. The program uses QtFormServices; tests use a double, so that nothing
// modal ever blocks them.
class FormServices : public labels::LabelServices, public labels::LabelDesignerServices {
public:
    ~FormServices() override = default;

    // The application's default error handler shows an error's text with this.
    virtual void showError(const QString& message) = 0;
    // The chosen file, or nothing when the operator cancels. No filter: every file is listed.
    virtual std::optional<QString> getOpenFileName() = 0;
    // The chosen file, or nothing when the operator cancels. `filter` is in Qt's form ("Text File (*.TXT)");
    // a name typed without an extension gets `defaultExtension`; an existing file is replaced without a question.
    virtual std::optional<QString> getSaveFileName(const QString& filter, const QString& defaultExtension) = 0;
    // Opens a file or a web address with the program the desktop associates with it; does not wait.
    virtual void openWithDesktop(const QString& pathOrUrl) = 0;
    // A progress display for work about to run in `window`, described by `label`.
    virtual std::unique_ptr<ProgressScope> beginProgress(QWidget& window, const QString& label) = 0;
};

// Real dialogs, parented to the active window.
class QtFormServices final : public FormServices {
public:
    void showError(const QString& message) override;
    bool confirm(const QString& question) override;
    std::optional<QString> getOpenFileName() override;
    std::optional<QString> getSaveFileName(const QString& filter, const QString& defaultExtension) override;
    void openWithDesktop(const QString& pathOrUrl) override;
    std::unique_ptr<ProgressScope> beginProgress(QWidget& window, const QString& label) override;
    void showPrintPreview(const report::TppReport& report, report::PageSource& pages,
                          const std::string& layoutFile) override;
    void showDesigner(labels::LabelLayout& layout, report::TppDBPipeline& pipeline,
                      const labels::CloseQuery& closeQuery) override;
};

} // namespace kestrova
