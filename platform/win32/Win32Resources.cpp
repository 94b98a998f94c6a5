// The module's resources through the system's own lookup: FindResource,
// LoadResource and LoadString on the program's module.
#include "Win32Module.h"
#include "Win32Text.h"

namespace platform::backend {

namespace {
std::wstring WideName(const TResName& name) { return win32::ToWide(name.Text()); }
}  // namespace

bool FindResource(TResType type, const TResName& name, TResourceBytes& bytes) {
    HMODULE module = win32::Instance();
    const std::wstring text = name.IsId() ? std::wstring() : WideName(name);
    LPCWSTR id = name.IsId() ? MAKEINTRESOURCEW(name.Id()) : text.c_str();
    LPCWSTR kind = MAKEINTRESOURCEW(type);
    // Language neutral first, then whatever language the module has.
    HRSRC found = FindResourceExW(module, kind, id, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    if (!found) found = FindResourceW(module, id, kind);
    if (!found) return false;
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return false;
    // Resources stay mapped for the module's life; nothing to free.
    bytes = TResourceBytes(static_cast<const std::byte*>(data), SizeofResource(module, found));
    return true;
}

std::optional<AnsiString> LoadString(unsigned id) {
    // With no buffer, LoadStringW hands out the string in the module itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(win32::Instance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) return std::nullopt;
    return win32::FromWide(std::wstring_view(text, std::size_t(length)));
}

}  // namespace platform::backend
