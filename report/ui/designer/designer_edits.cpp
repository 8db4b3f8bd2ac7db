/*
 * Runs the Edit and Align menu operations as free functions over a DesignerSession. Each one reads
 * the selection as element names, builds edit commands (removals, adds, moves, order changes,
 * alignments) and passes them to session.push, so the whole action is one undo step and any error
 * propagates to the caller. When several commands are needed, they are wrapped in a MacroCommand
 * whose text names or counts the elements. Clipboard data is the text from writeElementsText,
 * stored under a private MIME type with a UTF-8 copy as plain text. Paste reads the private type
 * first and otherwise converts the plain text back.
 */
#include "designer_edits.h"

#include "designer_session.h"

#include "common/cp874.h"
#include "report/model/report_definition.h"
#include "report/template/element_text.h"
#include "report/template/template_errors.h"

#include <QMimeData>

namespace kestrova::report::ui {

namespace {

QString mimeType()
{
    // Builds the QString from the view's data and size, so elementsMimeType need not be
    // null-terminated.
    return QString::fromLatin1(elementsMimeType.data(), static_cast<int>(elementsMimeType.size()));
}

// Returns names in selection order, taken from selectedElements, so names that no longer find an
// element are left out.
std::vector<std::string> selectedNames(DesignerSession& session)
{
    std::vector<std::string> names;
    for (const ReportElement* element : session.selectedElements())
        names.push_back(element->name());
    return names;
}

// Makes one RemoveElementCommand per name under one macro labelled with the verb and elementsText,
// so a single undo restores all of them.
std::unique_ptr<EditCommand> removal(const std::vector<std::string>& names, const std::string& verb)
{
    std::vector<std::unique_ptr<EditCommand>> parts;
    parts.reserve(names.size());
    for (const std::string& name : names)
        parts.push_back(std::make_unique<RemoveElementCommand>(name));
    return std::make_unique<MacroCommand>(verb + " " + elementsText(names), std::move(parts));
}

// Adds the elements band by band, as one step, and selects what was added.
void addGroups(DesignerSession& session, const std::string& verb,
               std::vector<std::pair<BandKind, std::unique_ptr<ReportElement>>>&& elements)
{
    // Count is taken before the elements are moved out of the vector; it labels the macro when
    // more than one band takes part.
    const std::size_t count = elements.size();
    std::vector<std::unique_ptr<EditCommand>> parts;
    std::vector<AddElementsCommand*> adds;
    // Groups follow this fixed band order, not the input order: two Detail copies and one Title
    // copy yield a Title add, then a Detail add. Null elements are skipped.
    for (const BandKind kind :
         {BandKind::Title, BandKind::Header, BandKind::Detail, BandKind::Footer, BandKind::Summary}) {
        std::vector<std::unique_ptr<ReportElement>> group;
        for (auto& [band, element] : elements)
            if (band == kind && element)
                group.push_back(std::move(element));
        if (group.empty())
            continue;
        auto add = std::make_unique<AddElementsCommand>(verb, kind, std::move(group));
        // The raw pointer is kept so that each add's names() can be read after the push, when the
        // commands belong to the stack.
        adds.push_back(add.get());
        parts.push_back(std::move(add));
    }
    // Nothing to add (an empty selection or only null elements): nothing is pushed and the
    // selection stays as it was.
    if (parts.empty())
        return;
    std::unique_ptr<EditCommand> command = std::move(parts.front());
    if (parts.size() > 1) // several bands, so several elements
        command = std::make_unique<MacroCommand>(verb + " " + std::to_string(count) + " elements", std::move(parts));
    // If push throws, the selection below is never changed.
    session.push(std::move(command));
    std::vector<std::string> added;
    for (const AddElementsCommand* add : adds)
        added.insert(added.end(), add->names().begin(), add->names().end());
    session.select(std::move(added));
}

} // namespace

void deleteSelection(DesignerSession& session)
{
    const auto names = selectedNames(session);
    if (!names.empty())
        session.push(removal(names, "Delete"));
}

std::unique_ptr<QMimeData> copySelection(DesignerSession& session)
{
    const std::vector<ReportElement*> selected = session.selectedElements();
    std::vector<const ReportElement*> elements(selected.begin(), selected.end());
    // The text is written once; the private format carries those bytes unchanged, and the
    // plain-text copy is converted from cp874 to UTF-8.
    const std::string text = writeElementsText(elements);
    auto data = std::make_unique<QMimeData>();
    data->setData(mimeType(), QByteArray::fromStdString(text));
    data->setText(QString::fromStdString(cp874ToUtf8(text)));
    return data;
}

std::unique_ptr<QMimeData> cutSelection(DesignerSession& session)
{
    // Copying comes first, so the data holds the elements before the removal takes them out of the
    // report.
    auto data = copySelection(session);
    const auto names = selectedNames(session);
    if (!names.empty())
        session.push(removal(names, "Cut"));
    return data;
}

bool canPaste(const QMimeData& data)
{
    // Plain text is accepted only when it contains the marker string; whether it really parses is
    // found out in pasteElements.
    return data.hasFormat(mimeType()) || data.text().contains(QLatin1String("kestrova-report-elements"));
}

void pasteElements(DesignerSession& session, const QMimeData& data, BandKind band)
{
    // The private format is preferred; plain text is UTF-8 and is converted back to cp874 to match
    // what writeElementsText produced.
    const std::string text =
        data.hasFormat(mimeType()) ? data.data(mimeType()).toStdString() : utf8ToCp874(data.text().toStdString());
    std::vector<std::pair<BandKind, std::unique_ptr<ReportElement>>> elements;
    for (auto& element : readElementsText(text))
        elements.emplace_back(band, std::move(element));
    // Throws before anything is pushed, so a clipboard with no readable elements leaves the report
    // and the selection untouched.
    if (elements.empty())
        throw EInvalidTemplateError();
    addGroups(session, "Paste", std::move(elements));
}

void duplicateSelection(DesignerSession& session, Length offset)
{
    std::vector<std::pair<BandKind, std::unique_ptr<ReportElement>>> copies;
    for (ReportElement* element : session.selectedElements()) {
        // Each copy stays in its source's band; an element at left 10 mm, top 5 mm with a 1 mm
        // offset gets 11 mm, 6 mm.
        auto copy = element->clone();
        ElementBounds bounds = copy->bounds();
        bounds.left += offset;
        bounds.top += offset;
        copy->setBounds(bounds);
        copies.emplace_back(session.report().bandOf(*element)->kind(), std::move(copy));
    }
    addGroups(session, "Duplicate", std::move(copies));
}

void alignSelection(DesignerSession& session, Arrangement alignment)
{
    std::vector<ElementPlacement> selection;
    for (const ReportElement* element : session.selectedElements())
        selection.push_back({element->name(), element->bounds()});
    // Spacing needs at least three elements, two ends and one between them; every other
    // arrangement needs two.
    const bool spacing = alignment == Arrangement::SpaceHorizontally || alignment == Arrangement::SpaceVertically;
    if (selection.size() < (spacing ? 3u : 2u))
        return;
    // align computes new placements from the current boxes, and the whole result becomes one
    // MoveResizeCommand step.
    session.push(std::make_unique<MoveResizeCommand>(align(alignment, selection), alignmentText(alignment)));
}

void orderSelection(DesignerSession& session, ChangeOrderCommand::Direction direction)
{
    auto names = selectedNames(session);
    if (!names.empty())
        session.push(std::make_unique<ChangeOrderCommand>(std::move(names), direction));
}

void moveSelectionToBand(DesignerSession& session, BandKind band)
{
    std::vector<std::unique_ptr<EditCommand>> parts;
    std::vector<std::string> names;
    for (ReportElement* element : session.selectedElements()) {
        // Elements already in the target band are skipped, so choosing an element's own band does
        // nothing for it.
        if (session.report().bandOf(*element)->kind() == band)
            continue;
        names.push_back(element->name());
        parts.push_back(std::make_unique<MoveToBandCommand>(element->name(), band, element->bounds()));
    }
    if (parts.empty())
        return;
    // The step text reads "Move " plus elementsText plus " to " plus the band's enum name.
    const std::string text = "Move " + elementsText(names) + " to " + std::string(enumName(band));
    session.push(std::make_unique<MacroCommand>(text, std::move(parts)));
}

} // namespace kestrova::report::ui
