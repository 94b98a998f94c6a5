/*
 * Looks up resources and reads their bytes. Lookups go to the backend, and the module handles
 * passed in are not used. A TResourceStream finds its resource on construction and then reads
 * forward from a position that ReadBuffer advances; a resource or string that isn't found raises
 * EResNotFound.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/Backend.h"

namespace platform {

// The candidate has a number or, if name is not null, a name; a number never matches a name. Names
// are compared without regard to case.
bool TResName::Matches(std::uint16_t id, const char* name) const {
    if (IsId()) return name == nullptr && id == Id();
    if (name == nullptr) return false;
    const AnsiString& mine = Text();
    // The lengths must agree first, because the comparison below reads as many characters from
    // name as mine has.
    if (std::strlen(name) != mine.size()) return false;
    return std::equal(mine.begin(), mine.end(), name, [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

AnsiString TResName::ToString() const { return IsId() ? std::to_string(Id()) : Text(); }

bool FindResourceBytes(TModuleHandle, TResType type, const TResName& name, TResourceBytes& bytes) {
    return backend::FindResource(type, name, bytes);
}

AnsiString LoadResString(const TResStringRec* rec) {
    // A null record is a caller's mistake and gets a different exception from a string that is
    // missing.
    if (!rec) throw EInvalidOperation("LoadResString needs a resource string");
    if (auto text = backend::LoadString(rec->Identifier)) return *text;
    throw EResNotFound("resource string " + std::to_string(rec->Identifier) + " not found");
}

TResourceStream::TResourceStream(TModuleHandle, int resId, TResType type)
    : TResourceStream(TResName(resId), type) {}

TResourceStream::TResourceStream(TModuleHandle, std::string_view resName, TResType type)
    : TResourceStream(TResName(resName), type) {}

TResourceStream::TResourceStream(const TResName& name, TResType type) {
    if (!FindResourceBytes(HInstance, type, name, FBytes))
        throw EResNotFound("resource " + name.ToString() + " of type " + ResTypeName(type) + " not found");
}

AnsiString TResourceStream::ReadAll() {
    // Takes what is left from the current position, so a second call returns an empty string.
    AnsiString text(FBytes.size() - FPosition, '\0');
    ReadBuffer(text.data(), std::int64_t(text.size()));
    return text;
}

void TResourceStream::ReadBuffer(void* buffer, std::int64_t count) {
    if (count <= 0) return;
    // The position never passes the end, so the subtraction can't wrap. A request for too much
    // copies nothing and leaves the position where it was.
    if (std::uint64_t(count) > FBytes.size() - FPosition)
        throw EReadError("stream read error: " + std::to_string(count) + " bytes asked, fewer left");
    std::memcpy(buffer, FBytes.data() + FPosition, std::size_t(count));
    FPosition += std::size_t(count);
}

}  // namespace platform
