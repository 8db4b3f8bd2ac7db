#pragma once

#include <QValidator>

class QLineEdit;

namespace kestrova::report::ui {

// Accepts text that code page 874 can hold; a line edit with it refuses any other character where it is
// typed and shows why beside the edit.
class Cp874Validator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
    // The reason the last text was refused; empty when it was accepted.
    const QString& refusal() const { return refusal_; }

private:
    mutable QString refusal_;
};

// Gives the edit a Cp874Validator whose refusals show as a tooltip under it.
void refuseNonCp874(QLineEdit* edit);

} // namespace kestrova::report::ui
