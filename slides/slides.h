#pragma once

// What the rest of the program may use of the slide list.
#include "check_digits.h"
#include "id_run.h"
#include "list_import.h"
#include "progress.h"
#include "qdata.h"
#include "slide_record.h"
#include "text_export.h"
#include "workbook_export.h"
