#pragma once

// What the rest of the program may use of the report engine's layout side: the layout model (report, bands,
// elements and their property descriptions), undoable edit commands, template files, the data pipeline over a
// record source and the layout's script module. Page generation and output devices are in report/render.

#include "commands/edit_command.h"
#include "commands/undo_stack.h"
#include "events/report_script.h"
#include "model/band.h"
#include "model/barcode_elements.h"
#include "model/check_box_elements.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "model/enums.h"
#include "model/graphic_elements.h"
#include "model/image_elements.h"
#include "model/length.h"
#include "model/property.h"
#include "model/report_definition.h"
#include "model/report_errors.h"
#include "model/text_elements.h"
#include "pipeline/db_pipeline.h"
#include "pipeline/record_source.h"
#include "template/report_template.h"
#include "template/template_errors.h"
