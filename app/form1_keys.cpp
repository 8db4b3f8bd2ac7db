#include "form1.h"

#include "bit_button.h"
#include "numeric_edit.h"
#include "slide_grid.h"
#include "slide_table_model.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace kestrova {

namespace {

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The run and barcode edits take no character whose code lies above that of "9": letters, the marks from ":"
// upwards and every Thai character are dropped; digits, blanks, "!" to "/" and control characters pass.
bool passesDigitFilter(QChar c)
{
    return c.unicode() <= u'9' || c.category() == QChar::Other_Control;
}

bool discardsTypedText(const QString& typed)
{
    return !std::all_of(typed.begin(), typed.end(), passesDigitFilter);
}

// With Ctrl held a key is a command (select all, the clipboard keys), not a typed character.
QString typedText(const QKeyEvent& key)
{
    return key.modifiers() & Qt::ControlModifier ? QString() : key.text();
}

} // namespace

void TForm1::FormKeyDown(const QKeyEvent& key)
{
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_F2: txtBarcode->setFocus(Qt::ShortcutFocusReason); break;
    case Qt::Key_F3: txtStartID->setFocus(Qt::ShortcutFocusReason); break;
    case Qt::Key_F5: cxGrid1->focusColumn(SlideTableModel::firstEditableColumn); break;
    case Qt::Key_F12:
        btnModifyFormA->setVisible(btnModifyFormA->isHidden());
        btnModifyFormB->setVisible(btnModifyFormB->isHidden());
        break;
    case Qt::Key_P:
        if (ctrl)
            btnPrint->click();
        break;
    case Qt::Key_B:
        if (ctrl)
            btnPrintBarcode->click();
        break;
    case Qt::Key_E:
        if (ctrl)
            btnExcel->click();
        break;
    default: break;
    }
}

void TForm1::moveFocusOnEnter(const QKeyEvent& key)
{
    if (isEnter(key))
        focusNextChild();
}

void TForm1::txtStartIDKeyDown(const QKeyEvent& key)
{
    moveFocusOnEnter(key);
}

void TForm1::txtIncValueKeyDown(const QKeyEvent& key)
{
    moveFocusOnEnter(key);
}

void TForm1::txtNumIDKeyDown(const QKeyEvent& key)
{
    moveFocusOnEnter(key);
}

bool TForm1::txtStartIDKeyPress(const QString& typed)
{
    return discardsTypedText(typed);
}

bool TForm1::txtBarcodeKeyPress(const QString& typed)
{
    return discardsTypedText(typed);
}

// Returns true when the key is consumed.
bool TForm1::previewKey(QObject* watched, const QKeyEvent& key)
{
    // A key a control ignores travels on to its parents; the window previews it once, at the focused control.
    if (&key != previewedKey_ && watched == QApplication::focusWidget() &&
        static_cast<QWidget*>(watched)->window() == this) {
        previewedKey_ = &key;
        const QScopedValueRollback inAction(previewDepth_, previewDepth_ + 1);
        FormKeyDown(key);
    }
    if (watched == txtBarcode) {
        txtBarcodeKeyDown(key);
        return txtBarcodeKeyPress(typedText(key));
    }
    if (watched == txtStartID) {
        txtStartIDKeyDown(key);
        return txtStartIDKeyPress(typedText(key));
    }
    if (watched == txtIncValue)
        txtIncValueKeyDown(key);
    else if (watched == txtNumID)
        txtNumIDKeyDown(key);
    return false;
}

// Text typed through an input method (Thai keyboards usually) passes the same filter as keys.
void TForm1::filterInputMethod(QObject* watched, QEvent* event)
{
    auto& input = static_cast<QInputMethodEvent&>(*event);
    const bool filtered = (watched == txtBarcode && txtBarcodeKeyPress(input.commitString())) ||
                          (watched == txtStartID && txtStartIDKeyPress(input.commitString()));
    if (filtered)
        input.setCommitString({}, input.replacementStart(), input.replacementLength());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Every key-down is preceded by its shortcut check and followed by a key-up.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyRelease) && previewDepth_ == 0)
        previewedKey_ = nullptr;
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        bool consumed = false;
        dispatch([&] { consumed = previewKey(watched, static_cast<QKeyEvent&>(*event)); });
        return consumed;
    }
    if (event->type() == QEvent::InputMethod)
        filterInputMethod(watched, event);
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrova
