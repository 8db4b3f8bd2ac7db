#pragma once

// What the rest of the program may use of page generation and output: pages made on demand from a layout
// and its pipeline into a device-independent display list, the one function that draws a page on any
// painter, the output devices with their registry, the print job that sends pages to one of them, and the
// page archive's reader.

#include "design_renderer.h"
#include "display_list.h"
#include "output_device.h"
#include "page_archive.h"
#include "page_generator.h"
#include "page_painter.h"
#include "pages_ahead.h"
#include "pagination.h"
#include "print_job.h"
