#pragma once

// Barcodes and 2-D codes: text and options in, a device-independent symbol out, and that symbol as one path.
#include "barcode_drawing.h"
#include "barcode_symbol.h"
#include "barcode_types.h"
