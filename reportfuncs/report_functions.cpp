/*
 * Connects the report computations to the layout scripting engine. Each class gives the engine a
 * script signature to parse and an execute step. That step reads the arguments by position, calls
 * the computation of the same name and stores the answer in the slot after the last argument.
 * Arguments are slots 0 and 1, and the function's result is slot 2.
 */
#include "report_functions.h"

#include "computations.h"

#include <cmath>

namespace kestrova {

std::string TGetNumTextFunction::GetSignature() const
{
    return "function GetNumText(const Lang: string; const number: double): string;";
}

void TGetNumTextFunction::ExecuteFunction(script::TraParamList&)
{
    // The converter lives only for this call. The local Release object resets it when the function
    // returns or throws, so none survives from one call to the next.
    money_ = std::make_unique<Tn2wMoney>();
    struct Release {
        std::unique_ptr<Tn2wMoney>& money;
        ~Release() { money.reset(); }
    } release{money_};
    std::string lang;
    double number = 0;
    GetParamValue(0, lang);
    GetParamValue(1, number);
    money_->setLanguage(SelectsThai(lang) ? TLanguageType::Thai : TLanguageType::English);
    // The absolute value is spelled out, so -1250.5 and 1250.5 give the same words.
    SetParamValue(2, money_->AmountToText(std::fabs(number)));
}

std::string TFormatDateExFunction::GetSignature() const
{
    return "function FormatDateEx(const Lang: string; const Date1: TDatetime): string;";
}

void TFormatDateExFunction::ExecuteFunction(script::TraParamList&)
{
    std::string lang;
    double date1 = 0;
    GetParamValue(0, lang);
    GetParamValue(1, date1);
    SetParamValue(2, FormatDateEx(lang, date1));
}

std::string TFRoundFunction::GetSignature() const
{
    return "function FRound(const number: double; const precision: integer): double;";
}

void TFRoundFunction::ExecuteFunction(script::TraParamList&)
{
    double number = 0;
    std::int32_t precision = 0;
    GetParamValue(0, number);
    GetParamValue(1, precision);
    SetParamValue(2, FRound(number, precision));
}

std::string TMinutesBetweenFunction::GetSignature() const
{
    return "function MinutesBetween(const ANow: TDatetime; const AThen: TDatetime): Integer;";
}

// Both dates arrive as doubles. The count of minutes, and its sign, are left wholly to
// MinutesBetween.
void TMinutesBetweenFunction::ExecuteFunction(script::TraParamList&)
{
    double now = 0;
    double then = 0;
    GetParamValue(0, now);
    GetParamValue(1, then);
    SetParamValue(2, MinutesBetween(now, then));
}

std::string TFormatTaxBranchFunction::GetSignature() const
{
    return "function FormatTaxBranch(const custype: string; const Tax_Branchno: integer): string;";
}

void TFormatTaxBranchFunction::ExecuteFunction(script::TraParamList&)
{
    std::string custype;
    std::int32_t branch = 0;
    GetParamValue(0, custype);
    GetParamValue(1, branch);
    SetParamValue(2, FormatTaxBranch(custype, branch));
}

std::string TWrapTextFunction::GetSignature() const
{
    return "function WrapText(const Line: string; const MaxCol: integer): string;";
}

void TWrapTextFunction::ExecuteFunction(script::TraParamList&)
{
    std::string line;
    std::int32_t maxCol = 0;
    GetParamValue(0, line);
    GetParamValue(1, maxCol);
    SetParamValue(2, WrapText(line, maxCol));
}

} // namespace kestrova
