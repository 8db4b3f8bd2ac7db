#pragma once

// What the rest of the program may use of the label layouts: the two report objects with their templates,
// the data pipeline over the slide table, the print and modify commands and the designers' close queries.
#include "designer_services.h"
#include "label_designers.h"
#include "label_reports.h"
#include "label_services.h"
#include "qdata_record_source.h"
