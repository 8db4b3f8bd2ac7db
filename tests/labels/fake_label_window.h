#pragma once

#include "labels/labels.h"
#include "report/template/report_template.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Stands in for the window's modal parts: the print preview records the definition it was given; the
// designer records what it opened on, runs the operator's edit, and then tries to close as often as a test
// says, each attempt running the close query as the real designer does.
class FakeLabelWindow final : public kestrova::labels::LabelServices, public kestrova::labels::LabelDesignerServices {
public:
    // Template texts of the definitions previewed, one per preview.
    std::vector<std::string> previewed;
    // The layout file each preview was told not to print over.
    std::vector<std::string> previewedLayoutFiles;

    QStringList questions;
    std::deque<bool> answers; // replies to confirm(); an empty queue answers No

    // The operator's work in the designer.
    std::function<void(kestrova::labels::LabelLayout&)> edit;
    int closeAttempts = 1;
    // What the designer showed: the template's FileName and the definition's template text when it opened,
    // the errors its close attempts raised, whether it closed, and the table's state meanwhile.
    int designersShown = 0;
    std::string shownFileName;
    std::string shownDefinition;
    kestrova::DataSetState stateWhileShown = kestrova::DataSetState::Browse;
    QStringList errors;
    bool closed = false;

    explicit FakeLabelWindow(const kestrova::QData& data) : data_(data) {}

    void showPrintPreview(const kestrova::report::TppReport& report, kestrova::report::PageSource&,
                          const std::string& layoutFile) override
    {
        previewed.push_back(kestrova::report::writeTemplateText(report));
        previewedLayoutFiles.push_back(layoutFile);
    }

    bool confirm(const QString& question) override
    {
        questions << question;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void showDesigner(kestrova::labels::LabelLayout& layout, kestrova::report::TppDBPipeline&,
                      const kestrova::labels::CloseQuery& closeQuery) override
    {
        ++designersShown;
        shownFileName = layout.Template.fileName();
        shownDefinition = kestrova::report::writeTemplateText(layout.Report);
        stateWhileShown = data_.state();
        if (edit)
            edit(layout);
        closed = false;
        for (int attempt = 0; attempt < closeAttempts && !closed; ++attempt) {
            bool canClose = true;
            try {
                closeQuery(canClose);
                closed = canClose;
            } catch (const std::exception& error) {
                errors << QString::fromUtf8(error.what());
            }
        }
    }

private:
    const kestrova::QData& data_;
};
