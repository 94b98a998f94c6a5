// The resource manifest: which sources become which module resources.
//
//   # kind   name      language  sources...
//   form     TFMMAIN   0         ../forms/fMain.form
//   text     1         0         descriptions/rank1.txt
//   strings  -         0         strings.txt
//   icon     MAINICON  1049      icon/mainicon-32.txt icon/mainicon-16.txt
//
// Sources are UTF-8 and relative to the manifest; every text is converted
// to code page 1251, and a character it cannot hold fails the build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ResTypes.h"

namespace rescomp {

struct TError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using TBytes = std::vector<unsigned char>;

struct TResource {
    platform::TResType Type = 0;
    std::uint16_t Id = 0;  // when Name is empty
    std::string Name;
    std::uint16_t Language = 0;
    TBytes Data;
    std::string Label() const;  // "RCDATA 1" for messages
};

struct TString {
    std::string Name;  // SConfirmTitle
    unsigned Id = 0;   // 0 for a word of the web page alone
    std::u16string Text;
    std::string Utf8;  // the text as written
    // Shown by the web page where its module cannot run, so written into
    // the page (--page) and never into a module.
    bool PageOnly = false;
};

struct TModule {
    std::vector<TResource> Resources;  // icons: the group after its images
    std::vector<TString> Strings;
    std::uint16_t StringLanguage = 0;
    // The .ico files of the icon groups, for a resource script.
    std::vector<std::pair<std::string, TBytes>> IconFiles;  // group name, file bytes
    // The desktop theme's pictures of every icon group, by file name.
    std::vector<std::pair<std::string, TBytes>> ThemeFiles;
    // Every file read for it, the manifest first: what a build depends on.
    std::vector<std::filesystem::path> Inputs;
};

TModule ReadManifest(const std::filesystem::path& manifest);
// Leaves the resource string of this name out of the module, its string
// table and its header; false when the module has no such string.
bool OmitString(TModule& module, const std::string& name);

std::string ReadFile(const std::filesystem::path& path);
std::u16string Utf8ToUtf16(const std::string& utf8, const std::string& where);

}  // namespace rescomp
