/*
 * Makes line edits refuse text that cannot be converted to code page 874, and shows the conversion
 * error as a tooltip.
 */
#include "cp874_validator.h"

#include "common/cp874.h"
#include "common/errors.h"

#include <QLineEdit>
#include <QToolTip>

namespace kestrova::report::ui {

QValidator::State Cp874Validator::validate(QString& input, int&) const
{
    try {
        utf8ToCp874(input.toStdString());
        refusal_.clear();
        return Acceptable;
    } catch (const ECodePageError& error) {
        refusal_ = QString::fromUtf8(error.what());
        return Invalid;
    }
}

void refuseNonCp874(QLineEdit* edit)
{
    auto* validator = new Cp874Validator(edit);
    edit->setValidator(validator);
    // The validator is parented to the edit and the edit is the connection's context, so both go
    // with it. An empty refusal shows no tooltip.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator] {
        if (!validator->refusal().isEmpty())
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), validator->refusal(), edit);
    });
}

} // namespace kestrova::report::ui
