#pragma once

#include "labels/qdata_record_source.h"
#include "report/report.h"
#include "report/ui/push_command.h"
#include "slides/slides.h"

#include <memory>

// A report with a label, a data text and an image in its detail band, its pipeline over an empty slide list,
// and an undo stack that runs the commands the widgets push.
struct LayoutFixture {
    LayoutFixture()
    {
        using namespace kestrova::report;
        report.addElement(BandKind::Detail, std::make_unique<TppLabel>());
        report.addElement(BandKind::Detail, std::make_unique<TppDBText>());
        report.addElement(BandKind::Detail, std::make_unique<TppImage>());
    }

    kestrova::report::ui::PushCommand push()
    {
        return [this](std::unique_ptr<kestrova::report::EditCommand> command) {
            undo.push(std::move(command));
            ++pushed;
        };
    }

    kestrova::QData data;
    kestrova::labels::QDataRecordSource records{data};
    kestrova::report::TppDBPipeline pipeline{records};
    kestrova::report::TppReport report;
    kestrova::report::UndoStack undo{report};
    int pushed = 0;
};
