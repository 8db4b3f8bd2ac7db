#pragma once

// What the rest of the program may use of the layout designer: its window over a report and its template,
// the modal entry point, and the dialogs interface that tests replace.

#include "designer_services.h"
#include "designer_window.h"
