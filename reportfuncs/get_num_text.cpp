/*
 * Spells out the absolute value of a number as Thai or English money text.
 */
#include "computations.h"

#include "numwords/n2w_money.h"

#include <cmath>

namespace kestrova {

std::string GetNumText(std::string_view lang, double number)
{
    Tn2wMoney money;
    money.setLanguage(SelectsThai(lang) ? TLanguageType::Thai : TLanguageType::English);
    return money.AmountToText(std::fabs(number));
}

} // namespace kestrova
