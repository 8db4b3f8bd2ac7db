#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

#include <string>

namespace kestrova::labels {

// What the label commands need of the window: the modal windows they open. The program shows the real ones;
// tests put a double in their place.
class LabelServices {
public:
    virtual ~LabelServices() = default;

    // The print preview of the report's pages, modal and maximised at the report's preview zoom; its Print
    // button prints through runPrintJob, never over `layoutFile`. Returns when the operator closes it.
    virtual void showPrintPreview(const report::TppReport& report, report::PageSource& pages,
                                  const std::string& layoutFile) = 0;
};

} // namespace kestrova::labels
