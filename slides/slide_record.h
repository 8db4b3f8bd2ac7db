#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace kestrova {

// The ten text fields of a slide record, in table order.
enum class Field : std::uint8_t { ID1, ID2, NAME1, NAME2, ID, CRC, REFNO, SPECIMENNO, SPECIMEN, HN };

inline constexpr std::size_t fieldCount = 10;

struct FieldInfo {
    std::string_view name;
    std::uint8_t width;   // characters (code page 874 bytes)
    std::uint16_t offset; // where the field's bytes start inside a record
};

inline constexpr std::array<FieldInfo, fieldCount> fieldInfos = {{
    {"ID1", 7, 0},
    {"ID2", 7, 7},
    {"NAME1", 50, 14},
    {"NAME2", 50, 64},
    {"ID", 11, 114},
    {"CRC", 3, 125},
    {"REFNO", 20, 128},
    {"SPECIMENNO", 20, 148},
    {"SPECIMEN", 20, 168},
    {"HN", 20, 188},
}};

inline constexpr std::size_t recordCharacters = 208;

constexpr const FieldInfo& fieldInfo(Field field)
{
    return fieldInfos[static_cast<std::size_t>(field)];
}

// The field of that name, matched without regard to case.
std::optional<Field> fieldByName(std::string_view name);

// One slide record in fixed-width storage: 208 characters and ten lengths, no heap memory, so that a list of
// a million records stays compact.
class SlideRecord {
public:
    std::string_view get(Field field) const
    {
        const FieldInfo& info = fieldInfo(field);
        return {chars_.data() + info.offset, lengths_[static_cast<std::size_t>(field)]};
    }

    // Stores the text cut to the field's width.
    void set(Field field, std::string_view text)
    {
        const FieldInfo& info = fieldInfo(field);
        const std::size_t length = std::min<std::size_t>(text.size(), info.width);
        if (length > 0) // an empty view may carry a null pointer, which memcpy must not see
            std::memcpy(chars_.data() + info.offset, text.data(), length);
        lengths_[static_cast<std::size_t>(field)] = static_cast<std::uint8_t>(length);
    }

private:
    std::array<char, recordCharacters> chars_{};
    std::array<std::uint8_t, fieldCount> lengths_{};
};

} // namespace kestrova
