#pragma once

#include "report/pipeline/db_pipeline.h"

#include <QString>

#include <functional>

namespace kestrova::labels {

struct LabelLayout;

// Run on every attempt to close a layout designer; CanClose comes in true and the window closes when it is
// still true afterwards. An error it raises is shown and keeps the window open.
using CloseQuery = std::function<void(bool& CanClose)>;

// What the modify commands need of the window: the confirmation box and the modal layout designer. The program
// shows the real ones; tests put a double in their place.
class LabelDesignerServices {
public:
    virtual ~LabelDesignerServices() = default;

    // A confirmation box with the question icon, the caption "Confirm" and the buttons Yes and No; true for Yes.
    virtual bool confirm(const QString& question) = 0;
    // The layout designer on the layout's report and template, modal; returns when its window has closed.
    // `pipeline` feeds its data tree, script checks and preview. It calls `closeQuery` on every attempt to
    // close the window, as CloseQuery says.
    virtual void showDesigner(LabelLayout& layout, report::TppDBPipeline& pipeline, const CloseQuery& closeQuery) = 0;
};

} // namespace kestrova::labels
