#pragma once

// The eight functions the system adds to the layout scripting language. Each class overrides exactly the
// signature and the execute operation; its category comes from its base. Registration: registration.h.

#include "numwords/n2w_money.h"
#include "report/script/system_function.h"

#include <memory>
#include <string>

namespace kestrova {

class TGetNumTextFunction : public script::TraStringFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;

private:
    // Valid only while ExecuteFunction runs: created at its start and freed at its end, also on errors.
    std::unique_ptr<Tn2wMoney> money_;
};

class TFormatDateExFunction : public script::TraStringFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

class TFRoundFunction : public script::TraMathFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

class TMinutesBetweenFunction : public script::TraDateTimeFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

class TFormatTaxBranchFunction : public script::TraUtilityFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

class TWrapTextFunction : public script::TraStringFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

// Sets the picture of a TppImage to the QR code of a text, margin 4, 3 pixels per module, level H. Writes no
// result: a script using its value gets the empty text.
class TGetQRCodeImageFunction : public script::TraUtilityFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

// The same with the script's margin, pixel size and level (its low 8 bits); a procedure.
class TGetQRCodeImageExFunction : public script::TraUtilityFunction {
public:
    std::string GetSignature() const override;
    void ExecuteFunction(script::TraParamList& params) override;
};

} // namespace kestrova
