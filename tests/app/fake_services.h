#pragma once

#include "app/services.h"

#include "labels/label_reports.h"
#include "report/render/render.h"
#include "report/template/report_template.h"

#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// What a progress display was told: its label, each report as (done, total), and whether it has gone.
struct ProgressLog {
    QString label;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    bool ended = false;
};

// What a print preview was given: the report's settings as it opened and the pages it could show.
struct PreviewLog {
    kestrova::report::ZoomSetting zoom;
    kestrova::report::WindowState windowState;
    std::string deviceType;
    std::size_t detailElements = 0;
    int pageCount = 0;
    // The text lines of the first page (when there is one), left to right, cells separated by tabs.
    std::vector<std::string> firstPageLines;
    std::string layoutFile; // the file the preview's Print may not write over
};

// What a layout designer was opened on and how its close attempts went.
struct DesignerLog {
    std::string fileName;   // the template's FileName as it opened
    std::string layoutText; // the definition's template text as it opened
    bool closed = false;
};

// Stands in for every dialog: records what would have been shown and answers from prepared replies.
class FakeServices final : public kestrova::FormServices {
public:
    QStringList errors;
    QStringList questions;
    QStringList opened;
    std::deque<bool> answers; // replies to confirm(); an empty queue answers No
    // Replies to the file dialogs, one per dialog; an empty queue cancels.
    std::deque<QString> chosenFiles;
    // Each save dialog shown, as its filter and default extension.
    std::vector<std::pair<QString, QString>> saveDialogs;
    int openDialogs = 0;
    std::vector<ProgressLog> progress;
    // Runs at each progress report, as a real display lets the window repaint then.
    std::function<void()> duringProgress;
    std::vector<PreviewLog> previews;
    std::vector<DesignerLog> designers;
    // The operator's work in a designer before closing it, and how often the designer tries to close; an error
    // a close attempt raises is shown, as the designer's window shows it.
    std::function<void(kestrova::labels::LabelLayout&)> designerWork;
    int designerCloseAttempts = 1;
    // Runs while a preview is shown, as the operator would page and close it.
    std::function<void()> duringPreview;

    void reset() { *this = FakeServices(); }

    void showError(const QString& message) override { errors << message; }
    bool confirm(const QString& question) override
    {
        questions << question;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> getOpenFileName() override
    {
        ++openDialogs;
        return nextChosenFile();
    }
    std::optional<QString> getSaveFileName(const QString& filter, const QString& defaultExtension) override
    {
        saveDialogs.emplace_back(filter, defaultExtension);
        return nextChosenFile();
    }
    void openWithDesktop(const QString& pathOrUrl) override { opened << pathOrUrl; }
    void showPrintPreview(const kestrova::report::TppReport& report, kestrova::report::PageSource& pages,
                          const std::string& layoutFile) override
    {
        const kestrova::report::Band* detail = report.band(kestrova::report::BandKind::Detail);
        PreviewLog log{report.previewFormSettings().zoomSetting,
                       report.previewFormSettings().windowState,
                       report.deviceType(),
                       detail ? detail->elements().size() : 0,
                       pages.pageCount(),
                       {},
                       layoutFile};
        if (log.pageCount > 0)
            for (const auto& line : kestrova::report::textInReadingOrder(*pages.page(0))) {
                std::string text;
                for (const kestrova::report::TextItem* item : line)
                    text += (text.empty() ? "" : "\t") + item->text;
                log.firstPageLines.push_back(text);
            }
        previews.push_back(std::move(log));
        if (duringPreview)
            duringPreview();
    }
    void showDesigner(kestrova::labels::LabelLayout& layout, kestrova::report::TppDBPipeline&,
                      const kestrova::labels::CloseQuery& closeQuery) override
    {
        designers.push_back({layout.Template.fileName(), kestrova::report::writeTemplateText(layout.Report), false});
        if (designerWork)
            designerWork(layout);
        for (int attempt = 0; attempt < designerCloseAttempts && !designers.back().closed; ++attempt) {
            bool canClose = true;
            try {
                closeQuery(canClose);
                designers.back().closed = canClose;
            } catch (const std::exception& error) {
                showError(QString::fromUtf8(error.what()));
            }
        }
    }
    std::unique_ptr<kestrova::ProgressScope> beginProgress(QWidget&, const QString& label) override
    {
        progress.push_back({label, {}, false});
        return std::make_unique<Progress>(*this, progress.size() - 1);
    }

private:
    class Progress final : public kestrova::ProgressScope {
    public:
        Progress(FakeServices& owner, std::size_t index) : owner_(owner), index_(index) {}
        ~Progress() override { owner_.progress[index_].ended = true; }
        void report(std::uint64_t done, std::uint64_t total) override
        {
            owner_.progress[index_].reports.emplace_back(done, total);
            if (owner_.duringProgress)
                owner_.duringProgress();
        }

    private:
        FakeServices& owner_;
        std::size_t index_;
    };

    std::optional<QString> nextChosenFile()
    {
        if (chosenFiles.empty())
            return std::nullopt;
        QString file = chosenFiles.front();
        chosenFiles.pop_front();
        return file;
    }
};

// The one set of doubles the test application reports errors through.
FakeServices& testServices();
