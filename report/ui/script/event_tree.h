#pragma once

#include <QTreeWidget>

#include <string>

namespace kestrova::report {
class PropertyObject;
class TppReport;
} // namespace kestrova::report

namespace kestrova::report::ui {

// The report, its bands and their elements, each with its events and the handler an event names. Activating
// an event (double-click or Enter) asks for its handler to be opened; selecting an object names it as the
// selected object.
class EventTree final : public QTreeWidget {
    Q_OBJECT

public:
    // Data roles of an event's item.
    static constexpr int ObjectNameRole = Qt::UserRole;        // the object's script name
    static constexpr int EventPropertyRole = Qt::UserRole + 1; // "OnPrint"

    EventTree(const TppReport& report, QWidget* parent = nullptr);

    // Builds the tree again from the report, keeping the current item where it still exists.
    void refresh();
    // The item of an object's event, or nullptr.
    QTreeWidgetItem* eventItem(const QString& objectName, const QString& eventProperty) const;

signals:
    void eventActivated(const QString& objectName, const QString& eventProperty);
    void objectSelected(const QString& objectName);

private:
    QTreeWidgetItem* addObject(QTreeWidgetItem* parent, const PropertyObject& object);

    const TppReport& report_;
};

} // namespace kestrova::report::ui
