#pragma once

#include "slides/qdata.h"

#include <vector>

// Remembers every change the table reports, in order.
struct RecordingObserver : kestrova::QDataObserver {
    std::vector<kestrova::TableChange> changes;
    void tableChanged(const kestrova::TableChange& change) override { changes.push_back(change); }
};
