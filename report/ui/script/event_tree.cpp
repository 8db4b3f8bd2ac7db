/*
 * Shows the report, its bands and their elements as a two-column tree, where each object's
 * children are its events and the handler name that each event property holds. Names and handlers
 * are stored in code page 874 and converted to UTF-8 for display. Every item carries the object's
 * script name in ObjectNameRole. Only event items also carry EventPropertyRole, which is how
 * activation tells an event from an object.
 */
#include "event_tree.h"

#include "common/cp874.h"
#include "report/events/layout_events.h"
#include "report/model/report_definition.h"

#include <QHeaderView>

namespace kestrova::report::ui {

namespace {

QString fromCp874(const std::string& text)
{
    return QString::fromStdString(cp874ToUtf8(text));
}

QString eventText(std::string_view property)
{
    return QString::fromLatin1(property.data(), static_cast<qsizetype>(property.size()));
}

} // namespace

EventTree::EventTree(const TppReport& report, QWidget* parent) : QTreeWidget(parent), report_(report)
{
    setColumnCount(2);
    setHeaderLabels({tr("Object / event"), tr("Handler")});
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Object rows have no event role, so activating one emits nothing.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const QVariant event = item->data(0, EventPropertyRole); event.isValid())
            emit eventActivated(item->data(0, ObjectNameRole).toString(), event.toString());
    });
    // The new current item can be null, for example while the tree is cleared.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            emit objectSelected(item->data(0, ObjectNameRole).toString());
    });
    refresh();
}

QTreeWidgetItem* EventTree::addObject(QTreeWidgetItem* parent, const PropertyObject& object)
{
    const QString name = fromCp874(scriptNameOf(report_, object));
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, name);
    item->setData(0, ObjectNameRole, name);
    for (const LayoutEvent& event : eventsOf(object)) {
        auto* child = new QTreeWidgetItem(item);
        child->setText(0, eventText(event.property));
        // An event property's value must hold the string alternative, or std::get throws
        // std::bad_variant_access.
        child->setText(1, fromCp874(std::get<std::string>(object.propertyValue(event.property))));
        child->setData(0, ObjectNameRole, name);
        child->setData(0, EventPropertyRole, eventText(event.property));
    }
    return item;
}

void EventTree::refresh()
{
    // The current item is remembered by its names rather than by pointer, because clear deletes
    // every item.
    QString currentObject, currentEvent;
    if (const QTreeWidgetItem* item = currentItem()) {
        currentObject = item->data(0, ObjectNameRole).toString();
        currentEvent = item->data(0, EventPropertyRole).toString();
    }
    // Signals are blocked during the rebuild, so clearing the tree and choosing the item again
    // emit no objectSelected for passing items.
    const QSignalBlocker quiet(this);
    clear();
    QTreeWidgetItem* reportItem = addObject(nullptr, report_);
    for (const auto& band : report_.bands()) {
        QTreeWidgetItem* bandItem = addObject(reportItem, *band);
        for (const auto& element : band->elements())
            addObject(bandItem, *element);
    }
    expandAll();
    QTreeWidgetItem* current = eventItem(currentObject, currentEvent);
    // For an object row the saved event is empty, which matches that object's own row, because its
    // missing event role reads as an empty string. When nothing matches, the report's row is
    // chosen.
    setCurrentItem(current ? current : reportItem);
}

QTreeWidgetItem* EventTree::eventItem(const QString& objectName, const QString& eventProperty) const
{
    for (QTreeWidgetItemIterator it(const_cast<EventTree*>(this)); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        // Object names compare without regard to case and event names exactly; the first match in
        // tree order wins.
        if (item->data(0, ObjectNameRole).toString().compare(objectName, Qt::CaseInsensitive) == 0 &&
            item->data(0, EventPropertyRole).toString() == eventProperty)
            return *it;
    }
    return nullptr;
}

} // namespace kestrova::report::ui
