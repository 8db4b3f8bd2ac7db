#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace kestrova::report {

// A distance on the page, held in micrometres (thousandths of a millimetre, the engine's unit for every page
// and element setting). Every constructor names its unit so that millimetres, points and inches cannot be
// mixed up by accident.
class Length {
public:
    constexpr Length() = default;

    static constexpr Length micrometres(std::int64_t value) { return Length(value); }
    static constexpr Length mm(double value) { return fromMicrometres(value * 1000.0); }
    static constexpr Length inches(double value) { return fromMicrometres(value * micrometresPerInch); }
    // Typographic points, 72 to the inch.
    static constexpr Length points(double value) { return fromMicrometres(value * micrometresPerInch / 72.0); }

    constexpr std::int64_t micrometres() const { return value_; }
    constexpr double toMm() const { return static_cast<double>(value_) / 1000.0; }
    constexpr double toInches() const { return static_cast<double>(value_) / micrometresPerInch; }
    constexpr double toPoints() const { return static_cast<double>(value_) * 72.0 / micrometresPerInch; }
    // Device pixels at `dotsPerInch`, unrounded.
    constexpr double toPixels(double dotsPerInch) const { return toInches() * dotsPerInch; }

    // clang-tidy 14 takes the defaulted comparison for a literal 0 used as a pointer.
    constexpr auto operator<=>(const Length&) const = default; // NOLINT(modernize-use-nullptr)

    constexpr Length operator+(Length other) const { return Length(value_ + other.value_); }
    constexpr Length operator-(Length other) const { return Length(value_ - other.value_); }
    constexpr Length operator-() const { return Length(-value_); }
    constexpr Length operator*(std::int64_t factor) const { return Length(value_ * factor); }
    constexpr Length& operator+=(Length other)
    {
        value_ += other.value_;
        return *this;
    }
    constexpr Length& operator-=(Length other)
    {
        value_ -= other.value_;
        return *this;
    }

private:
    static constexpr double micrometresPerInch = 25400.0;

    constexpr explicit Length(std::int64_t value) : value_(value) {}
    // Rounds half away from zero to the nearest micrometre.
    static constexpr Length fromMicrometres(double value)
    {
        return Length(static_cast<std::int64_t>(value < 0 ? value - 0.5 : value + 0.5));
    }

    std::int64_t value_ = 0;
};

} // namespace kestrova::report
