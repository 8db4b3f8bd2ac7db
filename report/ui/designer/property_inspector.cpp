/*
 * Builds and maintains the inspector page for the current targets. rebuild() replaces every
 * editor, placing them in a group box per category with a title above. refresh() only reloads
 * values, showing a value where all targets agree and nothing where they differ. Model changes
 * from the session follow renames and rebuild the page when the whole model changed or a target is
 * gone; otherwise they refresh. apply() turns one edit into a SetPropertyCommand per target,
 * wrapping several commands in one macro so they undo together.
 */
#include "property_inspector.h"

#include "designer_session.h"
#include "property_editor.h"

#include "common/cp874.h"
#include "common/text.h"
#include "report/commands/edit_command.h"
#include "report/model/report_definition.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace kestrova::report::ui {

namespace {

QString latin(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// The properties every target has, in the first target's order; the name only for a single target.
std::vector<const PropertyInfo*> sharedProperties(const std::vector<PropertyObject*>& objects)
{
    // No targets means no properties.
    std::vector<const PropertyInfo*> shared;
    if (objects.empty())
        return shared;
    // The first target decides both the candidates and their order.
    for (const PropertyInfo& info : objects.front()->properties()) {
        // The report's unstored settings are the preview's, not the layout's.
        if (!info.inspected || (dynamic_cast<const TppReport*>(objects.front()) && !info.stored))
            continue;
        // Several targets cannot share one name, so Name is hidden for them.
        if (objects.size() > 1 && sameTextIgnoringCase(info.name, "Name"))
            continue;
        // A property stays only if every target finds one with this name and the same type.
        const bool everywhere = std::ranges::all_of(objects, [&](const PropertyObject* o) {
            const PropertyInfo* other = o->properties().find(info.name);
            return other && other->type == info.type;
        });
        if (everywhere)
            shared.push_back(&info);
    }
    return shared;
}

std::string_view memberName(std::string_view name)
{
    const auto dot = name.find('.');
    // "Font.Size" becomes "Size"; a name without a dot is returned whole.
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// A member of a group goes by its own name ("PaperName" under Page, "Size" under Font) unless another
// property of its category would read the same (Pen.Color and Brush.Color).
QString rowLabel(const PropertyInfo& info, const std::vector<const PropertyInfo*>& shown)
{
    const std::string_view member = memberName(info.name);
    // The count includes info itself. For example, Pen.Color and Brush.Color in one category give
    // 2, so both keep their full names.
    const auto same = std::ranges::count_if(shown, [&](const PropertyInfo* other) {
        return other->description.category == info.description.category && memberName(other->name) == member;
    });
    return QString::fromStdString(std::string(same > 1 ? std::string_view(info.name) : member));
}

} // namespace

PropertyInspector::PropertyInspector(DesignerSession& session, DesignerServices& services, QWidget* parent)
    : QWidget(parent), session_(session), services_(services)
{
    auto* scroll = new QScrollArea(this);
    // A resizable scroll widget with no horizontal bar makes the page follow the panel's width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    page_ = new QWidget(scroll);
    pageLayout_ = new QVBoxLayout(page_);
    scroll->setWidget(page_);
    connect(&session_, &DesignerSession::changed, this, &PropertyInspector::onModelChanged);
    // The empty name stands for the report, so the inspector starts on it.
    setTargets({""});
}

std::vector<PropertyObject*> PropertyInspector::targetObjects() const
{
    std::vector<PropertyObject*> objects;
    // Names that no longer resolve are skipped, so the result can be shorter than targets_;
    // onModelChanged relies on that difference.
    for (const std::string& name : targets_)
        if (PropertyObject* object = session_.report().findObject(name))
            objects.push_back(object);
    return objects;
}

void PropertyInspector::setTargets(std::vector<std::string> objectNames)
{
    targets_ = std::move(objectNames);
    rebuild();
}

PropertyEditor* PropertyInspector::editor(std::string_view propertyName) const
{
    for (PropertyEditor* editor : editors_)
        if (sameTextIgnoringCase(editor->info().name, propertyName))
            return editor;
    return nullptr;
}

void PropertyInspector::rebuild()
{
    // The old editors may be the ones whose signal led here: they go when control returns to the event loop.
    for (QObject* child : page_->children())
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widget->hide();
            widget->deleteLater();
        }
    // The list is emptied at once so that editor() and refresh() never reach widgets awaiting
    // deletion.
    editors_.clear();

    const std::vector<PropertyObject*> objects = targetObjects();
    EditorChoices choices;
    choices.services = &services_;
    for (const std::string& field : session_.fieldNames())
        choices.dataFields.push_back(QString::fromStdString(field));
    // The joined choice "ID+CRC" is offered only when both fields exist.
    if (choices.dataFields.contains(QLatin1String("ID")) && choices.dataFields.contains(QLatin1String("CRC")))
        choices.dataFields.push_back(QStringLiteral("ID+CRC"));

    auto* title = new QLabel(page_);
    title->setObjectName(QStringLiteral("inspectorTitle"));
    // One target shows its name, or "Report" for the empty name, plus its class; otherwise the
    // title gives a count, which can be 0.
    if (objects.size() == 1)
        title->setText(
            QStringLiteral("<b>%1</b> %2")
                .arg(targets_.front().empty() ? QStringLiteral("Report") : QString::fromStdString(targets_.front()),
                     latin(objects.front()->className())));
    else
        title->setText(QStringLiteral("<b>%1 elements</b>").arg(objects.size()));
    pageLayout_->addWidget(title);

    // The map sorts categories by name, so order keeps them in first-seen order for layout.
    std::map<std::string_view, QFormLayout*> groups;
    std::vector<std::string_view> order;
    const std::vector<const PropertyInfo*> shared = sharedProperties(objects);
    for (const PropertyInfo* info : shared) {
        // A reference into the map, so a form created here is stored for later properties of the
        // same category.
        QFormLayout*& form = groups[info->description.category];
        if (!form) {
            auto* box = new QGroupBox(latin(info->description.category), page_);
            form = new QFormLayout(box);
            form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            order.push_back(info->description.category);
        }
        // The editor is parented to its category's group box.
        PropertyEditor* editor = makePropertyEditor(*info, choices, form->parentWidget());
        editor->setObjectName(QString::fromStdString(info->name));
        connect(editor, &PropertyEditor::edited, this,
                [this, editor](const PropertyValue& value) { apply(*editor, value); });
        form->addRow(rowLabel(*info, shared), editor);
        editors_.push_back(editor);
    }
    for (std::string_view category : order)
        pageLayout_->addWidget(groups[category]->parentWidget());
    pageLayout_->addStretch(1);
    // New editors start empty until refresh() loads their values.
    refresh();
}

void PropertyInspector::refresh()
{
    const std::vector<PropertyObject*> objects = targetObjects();
    for (PropertyEditor* editor : editors_) {
        // The first target's value is taken. Any target that differs resets the value to nullopt,
        // which shows nothing, and so does an empty target list.
        std::optional<PropertyValue> value;
        for (const PropertyObject* object : objects) {
            PropertyValue v = object->propertyValue(editor->info().name);
            if (!value)
                value = std::move(v);
            else if (*value != v) {
                value.reset();
                break;
            }
        }
        editor->showValue(value);
    }
}

void PropertyInspector::onModelChanged(const ModelChange& change)
{
    // Targets follow renames, case-insensitively, before they are looked up.
    for (const ModelChange::Rename& rename : change.renamed)
        for (std::string& target : targets_)
            if (sameTextIgnoringCase(target, rename.from))
                target = rename.to;
    const auto objects = targetObjects();
    // A size mismatch means some target no longer resolves. Such names are dropped, and the report
    // becomes the target if none remain.
    if (change.everything || objects.size() != targets_.size()) {
        std::erase_if(targets_, [this](const std::string& name) { return !session_.report().findObject(name); });
        if (targets_.empty())
            targets_ = {""};
        rebuild();
        return;
    }
    // Otherwise the editors stay, which keeps focus and layout, and only their values reload.
    refresh();
}

void PropertyInspector::apply(PropertyEditor& editor, const PropertyValue& value)
{
    const std::string& property = editor.info().name;
    std::vector<std::unique_ptr<EditCommand>> parts;
    for (const std::string& target : targets_)
        parts.push_back(std::make_unique<SetPropertyCommand>(target, property, value));
    try {
        // A single command is pushed bare; several go in one macro named "Set <property>", so one
        // undo reverts them all.
        if (parts.size() == 1)
            session_.push(std::move(parts.front()));
        else
            session_.push(std::make_unique<MacroCommand>("Set " + property, std::move(parts)));
        editor.clearError();
    } catch (const std::exception& error) {
        // An exception from push is shown beside the editor; the refusal is cleared only after a
        // successful push.
        editor.showError(QString::fromStdString(cp874ToUtf8(error.what())));
    }
}

} // namespace kestrova::report::ui
