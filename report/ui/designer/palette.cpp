/*
 * Builds the element palette as a tab widget with two toolbar pages. Each page holds one
 * checkable, text-only action per element kind, and every action joins one shared action group.
 * Each action carries its kind as an int in its data. When the operator triggers an action, the
 * group's signal becomes toolChosen with that kind, or with nullopt when the operator unchecks it.
 * action() finds a tool by that stored kind, and clearTool() unchecks whichever tool is checked.
 */
#include "palette.h"

#include <QActionGroup>
#include <QToolBar>

#include <array>

namespace kestrova::report::ui {

namespace {

struct Tool {
    ElementKind kind;
    const char* caption;
};

constexpr std::array standardTools{
    Tool{ElementKind::Label, "Label"},
    Tool{ElementKind::Memo, "Memo"},
    Tool{ElementKind::Image, "Image"},
    Tool{ElementKind::Line, "Line"},
    Tool{ElementKind::Shape, "Shape"},
    Tool{ElementKind::BarCode, "BarCode"},
    Tool{ElementKind::SystemVariable, "SystemVariable"},
    Tool{ElementKind::CheckBox, "CheckBox"},
};
constexpr std::array dataTools{
    Tool{ElementKind::DBText, "DBText"},         Tool{ElementKind::DBMemo, "DBMemo"},
    Tool{ElementKind::DBImage, "DBImage"},       Tool{ElementKind::DBBarCode, "DBBarCode"},
    Tool{ElementKind::DBCheckBox, "DBCheckBox"},
};

} // namespace

Palette::Palette(QWidget* parent) : QTabWidget(parent), group_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("palette"));
    // ExclusiveOptional keeps at most one tool checked but lets a click on the checked tool
    // uncheck it, which is how toolChosen(std::nullopt) arises.
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The lambda is generic because the two tables are std::arrays of different sizes, so they are
    // distinct types.
    const auto page = [this](const QString& title, const auto& tools) {
        auto* bar = new QToolBar(title, this);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (const Tool& tool : tools) {
            QAction* action = bar->addAction(QString::fromLatin1(tool.caption));
            // The object name is "place" plus the caption, for example "placeMemo".
            action->setObjectName(QStringLiteral("place") + QString::fromLatin1(tool.caption));
            action->setCheckable(true);
            // The kind is stored as an int; the triggered handler and action() both cast it back
            // and compare against it.
            action->setData(static_cast<int>(tool.kind));
            group_->addAction(action);
            actions_.push_back(action);
        }
        addTab(bar, title);
    };
    page(QStringLiteral("Standard Components"), standardTools);
    page(QStringLiteral("Data Components"), dataTools);
    // This runs after both pages exist, so the height cap fits the taller page.
    setMaximumHeight(sizeHint().height());
    connect(group_, &QActionGroup::triggered, this, [this](QAction* action) {
        if (action->isChecked())
            emit toolChosen(static_cast<ElementKind>(action->data().toInt()));
        else
            emit toolChosen(std::nullopt);
    });
}

QAction* Palette::action(ElementKind kind) const
{
    // A linear search returns the first action whose data matches, or nullptr for a kind missing
    // from both tables.
    for (QAction* action : actions_)
        if (action->data().toInt() == static_cast<int>(kind))
            return action;
    return nullptr;
}

void Palette::clearTool()
{
    // setChecked does not emit QActionGroup::triggered, so clearing here sends no toolChosen.
    if (QAction* checked = group_->checkedAction())
        checked->setChecked(false);
}

} // namespace kestrova::report::ui
