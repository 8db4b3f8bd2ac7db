#pragma once

// What the rest of the program may use of the shared helpers.
#include "cp874.h"
#include "errors.h"
#include "files.h"
#include "fround.h"
#include "ini_file.h"
#include "line_reader.h"
#include "numbers.h"
#include "safe_output.h"
#include "text.h"
