// Module resources compiled into the executable as a table, where the
// system keeps no resources of its own. The resource compiler generates the
// table of each executable; lookups follow the Windows rules (integer or
// case-blind string names, string tables in blocks of sixteen).
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::embedded {

struct TEntry {
    std::uint16_t Type;
    std::uint16_t Id;  // when Name is null
    const char* Name;
    std::uint16_t Language;
    const unsigned char* Data;
    std::size_t Size;
};

struct TTable {
    const TEntry* Entries;
    std::size_t Count;
};

// Defined by the executable's generated resource source.
extern const TTable ModuleResources;

}  // namespace platform::embedded
