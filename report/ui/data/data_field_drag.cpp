/*
 * Packs a dragged data field into MIME data, unpacks it on drop, and turns a drop into an
 * AddElementCommand. Names are code page 874 in DataFieldDrag and UTF-8 in the JSON payload, so
 * each direction converts them. The plain text set beside the payload is the script text the
 * caller passes.
 */
#include "data_field_drag.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "report/commands/element_commands.h"
#include "report/model/barcode_elements.h"
#include "report/model/text_elements.h"
#include "report/pipeline/db_pipeline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace kestrova::report::ui {

namespace {

const QString pipelineKey = QStringLiteral("pipeline");
const QString fieldKey = QStringLiteral("field");

template <class Element>
std::unique_ptr<ReportElement> boundElement(const DataFieldDrag& field, Length left, Length top)
{
    auto element = std::make_unique<Element>();
    element->setDataPipeline(field.pipelineName);
    element->setDataField(field.fieldName);
    element->setLeft(left);
    element->setTop(top);
    return element;
}

} // namespace

QMimeData* dataFieldMimeData(const DataFieldDrag& field, const QString& scriptText)
{
    const QJsonObject payload{
        {pipelineKey, QString::fromStdString(cp874ToUtf8(field.pipelineName))},
        {fieldKey, QString::fromStdString(cp874ToUtf8(field.fieldName))},
    };
    // The caller takes ownership of the returned object.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(dataFieldMimeType), QJsonDocument(payload).toJson(QJsonDocument::Compact));
    mime->setText(scriptText);
    return mime;
}

std::optional<DataFieldDrag> dataFieldFromMimeData(const QMimeData& mime)
{
    const QString type = QString::fromLatin1(dataFieldMimeType);
    if (!mime.hasFormat(type))
        return std::nullopt;
    // JSON that cannot be parsed, or that is not an object, yields an empty object whose values
    // are not strings. A damaged payload therefore ends as nothing rather than as an error.
    const QJsonObject payload = QJsonDocument::fromJson(mime.data(type)).object();
    const QJsonValue pipeline = payload.value(pipelineKey);
    const QJsonValue field = payload.value(fieldKey);
    // An empty field name is refused, while an empty pipeline name is let through.
    if (!pipeline.isString() || !field.isString() || field.toString().isEmpty())
        return std::nullopt;
    try {
        return DataFieldDrag{utf8ToCp874(pipeline.toString().toStdString()),
                             utf8ToCp874(field.toString().toStdString())};
    } catch (const ECodePageError&) {
        return std::nullopt; // no field of ours has such a name
    }
}

std::unique_ptr<EditCommand> dataFieldDropCommand(const DataFieldDrag& field, Qt::KeyboardModifiers modifiers,
                                                  BandKind band, Length left, Length top)
{
    // Only dataBarcodeModifier decides the kind, and other held modifiers are ignored, so
    // Ctrl+Shift still gives a barcode.
    auto element = modifiers.testFlag(dataBarcodeModifier) ? boundElement<TppDBBarCode>(field, left, top)
                                                           : boundElement<TppDBText>(field, left, top);
    return std::make_unique<AddElementCommand>(band, std::move(element));
}

QStringList dataFieldNames(const TppDBPipeline& pipeline)
{
    QStringList names;
    // Fields are visited by index from 0 to fieldCount() - 1, which gives their table order.
    for (std::size_t i = 0; i < pipeline.fieldCount(); ++i)
        names << QString::fromStdString(cp874ToUtf8(pipeline.fieldName(i)));
    return names;
}

} // namespace kestrova::report::ui
