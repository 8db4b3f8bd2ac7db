#pragma once

#include "report/model/element.h"

#include <QTabWidget>

#include <optional>

class QAction;
class QActionGroup;

namespace kestrova::report::ui {

// The element palette: the pages "Standard Components" and "Data Components", one checkable tool per element
// class. Choosing a tool arms the surface to place one element of it.
class Palette : public QTabWidget {
    Q_OBJECT

public:
    explicit Palette(QWidget* parent = nullptr);

    // The tool of an element kind (also for the Insert menu).
    QAction* action(ElementKind kind) const;
    const QList<QAction*>& actions() const { return actions_; }
    // Unchecks every tool (the element was placed or placing was cancelled).
    void clearTool();

signals:
    void toolChosen(std::optional<kestrova::report::ElementKind> kind);

private:
    QActionGroup* group_;
    QList<QAction*> actions_;
};

} // namespace kestrova::report::ui
