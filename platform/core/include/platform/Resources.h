// Resources of the program's own module: raw data, string tables, icons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "platform/Classes.h"
#include "platform/ResTypes.h"

namespace platform {

// A resource's name: an integer identifier or a string (matched without
// regard to case, as module resources are).
class TResName {
public:
    TResName(int id) : FName(std::uint16_t(id)) {}
    TResName(std::string_view name) : FName(AnsiString(name)) {}
    bool IsId() const { return std::holds_alternative<std::uint16_t>(FName); }
    std::uint16_t Id() const { return std::get<std::uint16_t>(FName); }
    const AnsiString& Text() const { return std::get<AnsiString>(FName); }
    bool Matches(std::uint16_t id, const char* name) const;
    AnsiString ToString() const;

private:
    std::variant<std::uint16_t, AnsiString> FName;
};

// The program's own module, the only one resources are looked up in.
struct TModuleHandle {};
inline constexpr TModuleHandle HInstance{};

// The bytes of a resource, or an empty optional when the module has none.
// A lookup takes any language of the name, neutral first.
using TResourceBytes = std::span<const std::byte>;
bool FindResourceBytes(TModuleHandle, TResType type, const TResName& name, TResourceBytes& bytes);

// Identifies a resource string; the build assigns the numbers.
struct TResStringRec {
    unsigned Identifier;
};

// The text of a resource string, loaded from the module's string table.
// Throws EResNotFound when the table does not hold it.
AnsiString LoadResString(const TResStringRec* rec);

// Reads one resource of the module. Creating it throws EResNotFound when the
// resource is missing; the bytes stay the module's, nothing is copied.
class TResourceStream : public TObject {
public:
    TResourceStream(TModuleHandle instance, int resId, TResType type);
    TResourceStream(TModuleHandle instance, std::string_view resName, TResType type);

    std::int64_t Size() const { return std::int64_t(FBytes.size()); }
    // Reads exactly count bytes, going on from the last read, or throws
    // EReadError and reads nothing.
    void ReadBuffer(void* buffer, std::int64_t count);
    // Reads what is left of the stream, all of it for a fresh one.
    AnsiString ReadAll();

private:
    TResourceStream(const TResName& name, TResType type);
    TResourceBytes FBytes;
    std::size_t FPosition = 0;
};

}  // namespace platform
