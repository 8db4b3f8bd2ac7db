#pragma once

#include "report/commands/edit_command.h"
#include "report/model/enums.h"
#include "report/model/length.h"

#include <QStringList>
#include <Qt>

#include <memory>
#include <optional>
#include <string>

class QMimeData;

namespace kestrova::report {
class TppDBPipeline;
}

namespace kestrova::report::ui {

// The MIME type of a data field dragged from the data tree. Its payload is UTF-8 JSON,
// {"pipeline": "ppData", "field": "ID"}; the drag also carries the script text of the field (Data['ID']) as
// plain text, so a drop into the script editor inserts the field's value.
inline constexpr char dataFieldMimeType[] = "application/x-kestrova-data-field";

// The modifier that turns a dropped field into a data barcode instead of a data text.
inline constexpr Qt::KeyboardModifier dataBarcodeModifier = Qt::ControlModifier;

// A field of a pipeline; names are code page 874 as the model holds them.
struct DataFieldDrag {
    std::string pipelineName; // the component name the elements store ("ppData")
    std::string fieldName;    // "ID"

    bool operator==(const DataFieldDrag&) const = default;
};

QMimeData* dataFieldMimeData(const DataFieldDrag& field, const QString& scriptText);
// The field a drag carries; nothing for other payloads or a damaged one.
std::optional<DataFieldDrag> dataFieldFromMimeData(const QMimeData& mime);

// The command a drop onto a band makes: a data text bound to the field, or a data barcode with
// dataBarcodeModifier held, with its top left corner at the drop point inside the band.
std::unique_ptr<EditCommand> dataFieldDropCommand(const DataFieldDrag& field, Qt::KeyboardModifiers modifiers,
                                                  BandKind band, Length left, Length top);

// The field names of a pipeline in table order, as the data tree and the inspector's data field lists show them.
QStringList dataFieldNames(const TppDBPipeline& pipeline);

} // namespace kestrova::report::ui
