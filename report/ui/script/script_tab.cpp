/*
 * Builds the script tab and keeps the editor's text and the report's script in step. Edits reach
 * the model through push_ as Set Script commands. refresh reloads the editor only when the model's
 * script differs from syncedScript_, so uncommitted typing survives unrelated changes. Text is
 * converted between Qt strings and the model's CP874 byte strings at each crossing. Compiling,
 * opening an event handler, losing focus and hiding all commit first, so they act on what the
 * editor shows.
 */
#include "script_tab.h"

#include "code_editor.h"
#include "common/cp874.h"
#include "event_tree.h"
#include "find_bar.h"
#include "handler_lookup.h"
#include "pascal_highlighter.h"
#include "report/events/layout_events.h"
#include "report/model/report_definition.h"
#include "report/pipeline/db_pipeline.h"
#include "report/script/errors.h"
#include "report/script/function_registry.h"
#include "report/ui/toolbox/code_toolbox.h"

#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::report::ui {

namespace {

QString fromCp874(std::string_view text)
{
    return QString::fromStdString(cp874ToUtf8(text));
}

// Splits on '\n' only, giving one more line than there are newlines: "a\nb\n" gives {"a", "b", ""}
// and an empty script gives {""}.
std::vector<std::string> scriptLines(const std::string& script)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = script.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(script.substr(start, end - start));
    lines.push_back(script.substr(start));
    return lines;
}

std::unique_ptr<EditCommand> setScriptCommand(const std::string& script)
{
    // An empty object name, as commandNameOf gives for the report, makes the command set the
    // report's own Script property.
    return std::make_unique<SetPropertyCommand>("", "Script", scriptLines(script));
}

} // namespace

ScriptTab::ScriptTab(TppReport& report, TppDBPipeline& pipeline, PushCommand push,
                     const script::TraFunctionRegistry& registry, QWidget* parent)
    : QWidget(parent), report_(report), pipeline_(pipeline), push_(std::move(push)), registry_(registry),
      events_(new EventTree(report, this)), editor_(new CodeEditor(this)), findBar_(new FindBar(*editor_, this)),
      message_(new QLabel(this)), compile_(new QAction(tr("&Compile"), this)),
      toolbox_(new CodeToolbox(registry, pipeline, this))
{
    // Parented to the editor's document, which owns it; no pointer is kept.
    new PascalHighlighter(editor_->document());
    editor_->setObjectName(QStringLiteral("scriptEditor"));
    // The tab's eventFilter watches the editor for focus-out in order to commit.
    editor_->installEventFilter(this);
    message_->setObjectName(QStringLiteral("scriptMessage"));
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    compile_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    // Ctrl+F9 fires while the focus is anywhere inside this tab, including the editor, but not
    // from other widgets outside it.
    compile_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    compile_->setToolTip(tr("Compile the script (Ctrl+F9)"));
    addAction(compile_);
    auto* compile = new QToolButton(this);
    compile->setDefaultAction(compile_);
    compile->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* centre = new QWidget(this);
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addWidget(compile);
    bar->addWidget(message_, 1);
    centreLayout->addLayout(bar);
    centreLayout->addWidget(editor_, 1);
    centreLayout->addWidget(findBar_);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(events_);
    splitter->addWidget(centre);
    splitter->addWidget(toolbox_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 560, 340});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    setTabOrder(events_, editor_);
    setTabOrder(editor_, toolbox_);

    connect(compile_, &QAction::triggered, this, &ScriptTab::compileScript);
    connect(events_, &EventTree::eventActivated, this, &ScriptTab::openEventHandler);
    connect(events_, &EventTree::objectSelected, this, &ScriptTab::setSelectedObject);
    connect(toolbox_, &CodeToolbox::insertRequested, this, [this](const QString& text) {
        editor_->insertPlainText(text);
        editor_->setFocus();
    });
    // Sets syncedScript_ before any refresh compares against it.
    loadModelScript();
    updateCompletionWords();
}

std::string ScriptTab::editorScript() const
{
    // Converted to CP874, so it compares byte for byte with report_.script().
    return utf8ToCp874(editor_->toPlainText().toStdString());
}

void ScriptTab::loadModelScript()
{
    // Remembered so that refresh can tell a change in the model from the editor's own uncommitted
    // text.
    syncedScript_ = report_.script();
    editor_->setPlainText(fromCp874(syncedScript_));
}

void ScriptTab::refresh()
{
    if (report_.script() != syncedScript_)
        loadModelScript();
    events_->refresh();
    // The toolbox follows whichever tree item is current after the tree is rebuilt, or shows
    // nothing when there is none.
    setSelectedObject(events_->currentItem() ? events_->currentItem()->data(0, EventTree::ObjectNameRole).toString()
                                             : QString());
    updateCompletionWords();
}

void ScriptTab::commitScript()
{
    const std::string script = editorScript();
    // Unchanged text pushes nothing, so focus changes and hides leave no empty undo steps.
    if (script == report_.script())
        return;
    push_(setScriptCommand(script));
    // Taken from the model after the push rather than from `script`, so it matches whatever the
    // command actually stored.
    syncedScript_ = report_.script();
}

bool ScriptTab::compileScript()
{
    commitScript();
    try {
        // Only EScriptError is caught and shown; any other exception reaches the caller.
        checkReportScript(report_, &pipeline_, &registry_);
    } catch (const script::EScriptError& error) {
        showScriptError(error);
        return false;
    }
    message_->setText(tr("Compiled without errors."));
    return true;
}

void ScriptTab::showScriptError(const script::EScriptError& error)
{
    message_->setText(fromCp874(error.what()));
    editor_->goTo(error.line(), error.column());
    emit scriptErrorShown();
}

PropertyObject* ScriptTab::objectOf(const QString& scriptName) const
{
    return report_.findObject(commandNameOf(scriptName));
}

std::string ScriptTab::commandNameOf(const QString& scriptName) const
{
    const std::string name = utf8ToCp874(scriptName.toStdString());
    // SetPropertyCommand addresses the report by an empty name, so the report's own script name
    // maps to "".
    return scriptNameOf(report_, report_) == name ? std::string() : name;
}

void ScriptTab::openEventHandler(const QString& objectName, const QString& eventProperty)
{
    // Committing first means the script searched below includes what was typed.
    commitScript();
    PropertyObject* object = objectOf(objectName);
    if (!object)
        return;
    const std::string property = eventProperty.toStdString();
    const auto events = eventsOf(*object);
    const auto event =
        std::find_if(events.begin(), events.end(), [&](const LayoutEvent& e) { return e.property == property; });
    if (event == events.end())
        return;

    // The event property holds the handler's name as a string; an empty one means the event has no
    // handler yet.
    std::string handler = std::get<std::string>(object->propertyValue(property));
    std::vector<std::unique_ptr<EditCommand>> commands;
    if (handler.empty()) {
        handler = newHandlerName(utf8ToCp874(objectName.toStdString()), *event);
        commands.push_back(std::make_unique<SetPropertyCommand>(commandNameOf(objectName), property, handler));
    }
    const QString handlerName = fromCp874(handler);
    // Searched in the model's script, which the commit above has brought up to date.
    if (!findRoutineLine(fromCp874(report_.script()), handlerName)) {
        std::string script = report_.script();
        // This step and the next leave one blank line before the new procedure: "x" and "x\n" both
        // become "x\n\n", and an empty script gets nothing added.
        if (!script.empty() && script.back() != '\n')
            script += '\n';
        if (!script.empty())
            script += '\n';
        commands.push_back(setScriptCommand(script + newHandlerSource(handler, *event)));
    }
    if (!commands.empty())
        push_(std::make_unique<MacroCommand>("Create " + handler, std::move(commands)));
    // The push changed the model's script, so refresh reloads the editor from it.
    refresh();

    const QString text = editor_->toPlainText();
    // The 0-based line from routineBodyLine is raised by one for goTo, with column 3, to put the
    // cursor inside the body.
    if (const auto heading = findRoutineLine(text, handlerName))
        editor_->goTo(routineBodyLine(text, *heading) + 1, 3);
}

void ScriptTab::setSelectedObject(const QString& scriptName)
{
    toolbox_->setSelectedObject(scriptName.isEmpty() ? nullptr : objectOf(scriptName), scriptName);
}

void ScriptTab::updateCompletionWords()
{
    // Duplicates are kept; every band contributes its script name and the names of its elements.
    QStringList words{QStringLiteral("Report"), fromCp874(pipeline_.userName())};
    for (const script::FunctionEntry& function : registry_.entries())
        words << fromCp874(function.name);
    for (const auto& band : report_.bands()) {
        words << fromCp874(band->scriptName());
        for (const auto& element : band->elements())
            words << fromCp874(element->name());
    }
    editor_->setCompletionWords(words);
}

bool ScriptTab::eventFilter(QObject* watched, QEvent* event)
{
    // The completion popup takes the focus for a moment while a name is typed: that ends no edit.
    if (watched == editor_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        commitScript();
    return QWidget::eventFilter(watched, event);
}

void ScriptTab::hideEvent(QHideEvent* event)
{
    // Leaving the tab commits, so the rest of the designer sees the editor's text in the model.
    commitScript();
    QWidget::hideEvent(event);
}

} // namespace kestrova::report::ui
