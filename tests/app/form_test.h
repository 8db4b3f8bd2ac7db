#pragma once

#include "app/form1.h"
#include "app/numeric_edit.h"
#include "app/slide_grid.h"
#include "fake_services.h"
#include "tests/common/temp_dir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A shown main window over a fresh directory, with the dialog doubles reset.
class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        testServices().reset();
        form = std::make_unique<kestrova::TForm1>(testServices(), directory.file(""));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("(none)"); }

    // A key pressed and released on the control that has the focus, as the keyboard delivers it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
    }

    // Typed text, one character at a time, into whatever has the focus (also Thai, which QTest cannot type).
    static void type(const QString& text)
    {
        for (QChar c : text) {
            const int key = c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused(), &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused(), &up);
        }
    }

    void click(const char* buttonName) { QTest::mouseClick(form->findChild<QWidget*>(buttonName), Qt::LeftButton); }

    // Replaces the text of an edit as the operator would: focus, select everything, type.
    void enter(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        type(text);
    }

    void generate(const QString& beginning, const QString& increment, const QString& count)
    {
        enter(form->txtStartID, beginning);
        enter(form->txtIncValue, increment);
        enter(form->txtNumID, count);
        click("RzBitBtn5");
    }

    std::vector<std::string> column(kestrova::Field field) const
    {
        std::vector<std::string> values;
        for (std::size_t row = 0; row < form->QData.recordCount(); ++row)
            values.emplace_back(form->QData.record(row).get(field));
        return values;
    }

    TempDir directory;
    std::unique_ptr<kestrova::TForm1> form;
};
