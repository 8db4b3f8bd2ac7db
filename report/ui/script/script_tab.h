#pragma once

#include "report/ui/push_command.h"

#include <QWidget>

#include <string>

class QAction;
class QLabel;

namespace kestrova::script {
class EScriptError;
class TraFunctionRegistry;
} // namespace kestrova::script

namespace kestrova::report {
class PropertyObject;
class TppDBPipeline;
class TppReport;
} // namespace kestrova::report

namespace kestrova::report::ui {

class CodeEditor;
class CodeToolbox;
class EventTree;
class FindBar;

// The designer's script tab: the tree of objects and their events, the script editor with its find bar and
// message line, and the code toolbox. The editor's text reaches the model as one undoable "Set Script"
// command when the editor loses the focus, when the tab is left, and before every compile.
class ScriptTab final : public QWidget {
    Q_OBJECT

public:
    // The report and the pipeline outlive the tab; `push` runs the tab's commands on the report.
    ScriptTab(TppReport& report, TppDBPipeline& pipeline, PushCommand push, const script::TraFunctionRegistry& registry,
              QWidget* parent = nullptr);

    // Shows the report again after any change to it (a command, undo, redo, a template load). Text typed and
    // not yet committed stays unless the model's script itself changed.
    void refresh();
    // Hands the editor's text to the model when it differs from the model's script.
    void commitScript();
    // Commits, then compiles the script as a preview or a save would run it. On an error shows its message
    // ("Line L, column C: ...") with the cursor put there, emits scriptErrorShown and returns false.
    bool compileScript();
    // Shows an error of the script (also one raised while the preview ran it) and puts the cursor at its place.
    void showScriptError(const script::EScriptError& error);
    // Opens the handler of an object's event in the editor, creating the procedure (and naming it in the event)
    // as one undoable command when the event names none or the script does not declare it.
    void openEventHandler(const QString& objectName, const QString& eventProperty);
    // The object whose properties the toolbox lists, by script name ("Label1", "DetailBand", "Report").
    void setSelectedObject(const QString& scriptName);

    CodeEditor* editor() const { return editor_; }
    EventTree* eventTree() const { return events_; }
    CodeToolbox* toolbox() const { return toolbox_; }
    FindBar* findBar() const { return findBar_; }
    QLabel* messageLine() const { return message_; }
    // Compile (Ctrl+F9), for the designer's menu.
    QAction* compileAction() const { return compile_; }

signals:
    // An error was shown: the designer brings this tab forward.
    void scriptErrorShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string editorScript() const;
    void loadModelScript();
    void updateCompletionWords();
    PropertyObject* objectOf(const QString& scriptName) const;
    // The name SetPropertyCommand finds the object by: empty for the report.
    std::string commandNameOf(const QString& scriptName) const;

    TppReport& report_;
    TppDBPipeline& pipeline_;
    PushCommand push_;
    const script::TraFunctionRegistry& registry_;
    std::string syncedScript_; // the model's script as the editor last took it or gave it
    EventTree* events_;
    CodeEditor* editor_;
    FindBar* findBar_;
    QLabel* message_;
    QAction* compile_;
    CodeToolbox* toolbox_;
};

} // namespace kestrova::report::ui
