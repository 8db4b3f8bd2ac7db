#pragma once

// What the rest of the program may use of the desktop application.
#include "form1.h"
#include "kestrova_application.h"
#include "services.h"
