#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrova {

// The ten text fields of a slide record, in table order.
enum class Field : std::uint8_t { ID1, ID2, NAME1, NAME2, ID, CRC, REFNO, SPECIMENNO, SPECIMEN, HN };

inline constexpr std::size_t fieldCount = 10;

struct FieldInfo {
    std::string_view name;
    std::uint8_t width; // characters (code page 874 bytes)
};

inline constexpr std::array<FieldInfo, fieldCount> fieldInfos = {{
    {"ID1", 7},
    {"ID2", 7},
    {"NAME1", 50},
    {"NAME2", 50},
    {"ID", 11},
    {"CRC", 3},
    {"REFNO", 20},
    {"SPECIMENNO", 20},
    {"SPECIMEN", 20},
    {"HN", 20},
}};

// The most characters a record holds: every field full.
inline constexpr std::size_t recordCharacters = [] {
    std::size_t sum = 0;
    for (const FieldInfo& info : fieldInfos)
        sum += info.width;
    return sum;
}();
// A field's end position is stored in one byte.
static_assert(recordCharacters <= 255);

constexpr const FieldInfo& fieldInfo(Field field)
{
    return fieldInfos[static_cast<std::size_t>(field)];
}

// The field of that name, matched without regard to case.
std::optional<Field> fieldByName(std::string_view name);

// One slide record as the table stores it: the ten fields' end positions (one byte each, counted from the
// first character), then their characters one after the other, so that a record takes only what its fields
// hold. A view into the table, valid until the table changes.
class SlideRecord {
public:
    static constexpr std::size_t headerBytes = fieldCount;

    explicit SlideRecord(const char* bytes) : bytes_(bytes) {}

    std::string_view get(Field field) const
    {
        const auto index = static_cast<std::size_t>(field);
        const std::size_t begin = index == 0 ? 0 : end(index - 1);
        return {bytes_ + headerBytes + begin, end(index) - begin};
    }

    // The stored bytes, header and characters.
    std::string_view bytes() const { return {bytes_, headerBytes + end(fieldCount - 1)}; }

private:
    std::size_t end(std::size_t index) const { return static_cast<unsigned char>(bytes_[index]); }

    const char* bytes_;
};

} // namespace kestrova
