/*
 * Turns a form's font description into a GDI font. CreateFontFor settles the character set,
 * FaceFor picks a face that covers it, and HasFace answers by asking GDI to enumerate. Each choice
 * is kept until the process ends, so a face installed later goes unnoticed for a name and
 * character set already looked up.
 */
#include "Win32Fonts.h"

#include <map>

#include "Win32Text.h"

namespace platform::win32 {

namespace {

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

bool HasFace(const std::wstring& face, BYTE charset) {
    LOGFONTW lf{};
    lf.lfCharSet = charset;
    // The zeroed lf supplies the terminating null, so a name of LF_FACESIZE (32) characters no
    // longer fits and 31 is the longest.
    if (face.size() >= LF_FACESIZE) return false;
    face.copy(lf.lfFaceName, face.size());
    bool found = false;
    const TScreenDC dc;
    EnumFontFamiliesExW(dc.Get(), &lf, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The face to ask for: the form's own when it covers the character set,
// else the first of the usual sans faces that does.
std::wstring FaceFor(const std::wstring& face, BYTE charset) {
    static std::map<std::pair<std::wstring, BYTE>, std::wstring> chosen;
    const auto key = std::make_pair(face, charset);
    if (const auto it = chosen.find(key); it != chosen.end()) return it->second;
    // Stays the answer when no candidate covers the character set either; GDI then substitutes a
    // font itself.
    std::wstring result = face;
    if (!HasFace(face, charset))
        for (const wchar_t* candidate : {L"Microsoft Sans Serif", L"Tahoma", L"Arial", L"Liberation Sans", L"Arimo",
                                           L"Nimbus Sans", L"DejaVu Sans"})
            if (HasFace(candidate, charset)) {
                result = candidate;
                break;
            }
    chosen.emplace(key, result);
    return result;
}

}  // namespace

TFontHandle CreateFontFor(const TFont& font) {
    const BYTE charset = font.Charset == DEFAULT_CHARSET ? BYTE(RUSSIAN_CHARSET) : BYTE(font.Charset);
    const std::wstring face = FaceFor(ToWide(font.Name), charset);
    TFontHandle handle(CreateFontW(font.Height, 0, 0, 0, (font.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                                   FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
    if (!handle) throw Exception("cannot create the font " + font.Name);
    return handle;
}

}  // namespace platform::win32
