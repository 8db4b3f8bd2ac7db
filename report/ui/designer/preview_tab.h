#pragma once

#include <QWidget>

#include <memory>

namespace kestrova::report {
class PageGenerator;
class TppDBPipeline;
class TppReport;
class TppReportTemplate;
} // namespace kestrova::report

namespace kestrova::report::ui {

class PreviewServices;
class PrintPreviewWidget;

// The designer's preview tab: the layout as it is now, over the pipeline's records, in the print preview's
// widget with its Print button. Its pages are made afresh each time the tab is shown and dropped when it is
// left, so an edit never meets pages of an earlier layout.
class PreviewTab final : public QWidget {
public:
    // The report, its template, the pipeline and the services outlive the tab; a print never writes over the
    // template's file.
    PreviewTab(const TppReport& report, const TppReportTemplate& layoutTemplate, TppDBPipeline& pipeline,
               PreviewServices& services, QWidget* parent = nullptr);
    ~PreviewTab() override;

    // Makes the pages of the layout as it is now; the errors of compiling its script propagate and leave the
    // tab empty.
    void showLayout();
    void clear();
    // The preview shown, or nullptr when the tab is empty.
    PrintPreviewWidget* preview() const { return preview_; }

private:
    const TppReport& report_;
    const TppReportTemplate& template_;
    TppDBPipeline& pipeline_;
    PreviewServices& services_;
    std::unique_ptr<PageGenerator> pages_;
    PrintPreviewWidget* preview_ = nullptr;
};

} // namespace kestrova::report::ui
