/*
 * Looks resources up in the executable's built-in table by a linear scan, and reads strings out of
 * the blocks FindResource returns. Failure is a plain result, false or nullopt, and a truncated
 * block counts as one.
 */
#include "platform/EmbeddedResources.h"

#include "platform/Backend.h"

namespace platform::backend {

bool FindResource(TResType type, const TResName& name, TResourceBytes& bytes) {
    const embedded::TTable& table = embedded::ModuleResources;
    const embedded::TEntry* found = nullptr;
    for (std::size_t i = 0; i < table.Count; ++i) {
        const embedded::TEntry& e = table.Entries[i];
        if (e.Type != type || !name.Matches(e.Id, e.Name)) continue;
        // Without a neutral entry, the first match in table order stays.
        if (!found || e.Language == 0) found = &e;  // neutral first
    }
    if (!found) return false;
    bytes = TResourceBytes(reinterpret_cast<const std::byte*>(found->Data), found->Size);
    return true;
}

std::optional<AnsiString> LoadString(unsigned id) {
    // Strings live in blocks of sixteen: block id / 16 + 1, entry id % 16,
    // each a 16-bit length and that many UTF-16 units.
    TResourceBytes block;
    // Id 35 is in block 35 / 16 + 1 = 3, behind 35 % 16 = 3 other strings.
    if (!FindResource(RT_STRING, TResName(int(id / 16 + 1)), block)) return std::nullopt;
    const auto unit = [&](std::size_t at) -> std::optional<char16_t> {
        if (2 * at + 1 >= block.size()) return std::nullopt;
        return char16_t(std::to_integer<unsigned>(block[2 * at]) | std::to_integer<unsigned>(block[2 * at + 1]) << 8);
    };
    std::size_t at = 0;
    for (unsigned i = 0; i < id % 16; ++i) {
        const auto length = unit(at);
        if (!length) return std::nullopt;
        // Steps over the length unit and its text: a string of 5 units at 0 puts the next at 6.
        at += 1 + *length;
    }
    const auto length = unit(at);
    // An empty entry counts as no string.
    if (!length || *length == 0) return std::nullopt;
    std::u16string text;
    for (std::size_t i = 1; i <= *length; ++i) {
        const auto u = unit(at + i);
        if (!u) return std::nullopt;
        text.push_back(*u);
    }
    return cp1251::FromUtf16(text);
}

}  // namespace platform::backend
