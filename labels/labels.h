#pragma once

// What the rest of the program may use of the label layouts: the two report objects with their templates,
// the data pipeline over the slide table, and the print commands.
#include "label_reports.h"
#include "label_services.h"
#include "qdata_record_source.h"
