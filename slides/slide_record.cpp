#include "slide_record.h"

#include "common/text.h"

#include <algorithm>
#include <cstring>

namespace kestrova {

static_assert(fieldInfos.back().offset + fieldInfos.back().width == recordCharacters);

std::optional<Field> fieldByName(std::string_view name)
{
    for (std::size_t i = 0; i < fieldCount; ++i)
        if (sameTextIgnoringCase(fieldInfos[i].name, name))
            return static_cast<Field>(i);
    return std::nullopt;
}

void SlideRecord::set(Field field, std::string_view text)
{
    const FieldInfo& info = fieldInfo(field);
    const std::size_t length = std::min<std::size_t>(text.size(), info.width);
    if (length > 0) // an empty view may carry a null pointer, which memcpy must not see
        std::memcpy(chars_.data() + info.offset, text.data(), length);
    lengths_[static_cast<std::size_t>(field)] = static_cast<std::uint8_t>(length);
}

} // namespace kestrova
