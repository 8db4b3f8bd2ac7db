#pragma once

#include "alignment.h"

#include "report/commands/element_commands.h"
#include "report/model/enums.h"

#include <QString>

#include <memory>

class QMimeData;

namespace kestrova::report::ui {

class DesignerSession;

// The Edit and Align menus' operations on the session's selection, each one undoable step. They do nothing
// when the selection is empty (or, for alignments, holds fewer elements than they need).

void deleteSelection(DesignerSession& session);
// The selection as clipboard data: our own type and the same text as plain text.
std::unique_ptr<QMimeData> copySelection(DesignerSession& session);
// Copies, then deletes ("Cut 3 elements").
std::unique_ptr<QMimeData> cutSelection(DesignerSession& session);
// Adds the elements in the clipboard data to the band and selects them; data with our type or plain text
// holding elements. Raises EInvalidTemplateError when the data holds none.
void pasteElements(DesignerSession& session, const QMimeData& data, BandKind band);
bool canPaste(const QMimeData& data);
// Copies of the selection in its bands, moved down and right by `offset`, selected afterwards.
void duplicateSelection(DesignerSession& session, Length offset);
void alignSelection(DesignerSession& session, Arrangement alignment);
void orderSelection(DesignerSession& session, ChangeOrderCommand::Direction direction);
// Moves the selected elements into another band, keeping their boxes.
void moveSelectionToBand(DesignerSession& session, BandKind band);

} // namespace kestrova::report::ui
