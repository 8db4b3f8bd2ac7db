#pragma once

#include "common/fround.h" // FRound, whose rounding steps live with the shared helpers

#include <cstdint>
#include <string>
#include <string_view>

// What the report functions compute, apart from the engine that calls them. Date-times are days since
// 30 December 1899, the fraction being the time of day.
namespace kestrova {

// Thai exactly when the text, with a to z turned into A to Z, is "TH"; anything else selects English.
bool SelectsThai(std::string_view lang);

// The absolute value of `number` in Thai (baht and satang, two satang digits) or English words.
std::string GetNumText(std::string_view lang, double number);

// "dd <month name> <year>", Thai month names and Buddhist-era years for Thai. The date-time is rounded to the
// millisecond; a date before 1 January of year 1 gives "00  0" ("00  543" in Thai). Raises EInvalidOp for a
// value whose milliseconds do not fit 64 bits (NaN and infinities included).
std::string FormatDateEx(std::string_view lang, double date1);

// Whole minutes between two date-times in either order, cut toward zero: a span held a hair short of a whole
// minute counts one less. The count keeps its low 32 bits. Raises EInvalidOp when the count does not fit 64 bits.
std::int32_t MinutesBetween(double aNow, double aThen);

// Always the empty text: no branch format was ever defined.
std::string FormatTaxBranch(std::string_view custype, std::int32_t taxBranchNo);

// `line` with CR LF inserted after commas so that lines stay within `maxCol` columns where a comma allows it.
// Commas inside quotes (" or ') do not break, an existing CR LF ends a line without being doubled, and a line
// without a comma is never broken.
std::string WrapText(std::string_view line, std::int32_t maxCol);

} // namespace kestrova
