/*
 * Reads the manifest line by line and turns each entry into resources of one module. A form or
 * text goes through ToCp1251 into a single resource, and an icon entry becomes its images, their
 * group, an .ico file and the theme's pictures. Strings are only gathered while the lines are
 * read; AddStringBlocks packs them into tables at the end, and OmitString packs them again after a
 * removal. Bad input ends the run with a TError whose message starts with the file, and with the
 * line where one is known.
 */
#include "Manifest.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "Icon.h"
#include "ThemeIcons.h"
#include "platform/Cp1251.h"

namespace rescomp {

namespace fs = std::filesystem;

// A resource is known by its name or its number; an empty Name means that Id counts, as SetName
// leaves it.
std::string TResource::Label() const {
    return platform::ResTypeName(Type) + " " + (Name.empty() ? std::to_string(Id) : Name);
}

// Binary mode keeps the bytes as they are on every platform, so a carriage return reaches the
// callers, who deal with it themselves. An empty file gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TError("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Code points above 0xFFFF are refused, so one code point is always one unit here and no surrogate
// pairs arise.
std::u16string Utf8ToUtf16(const std::string& utf8, const std::string& where) {
    std::u16string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = platform::cp1251::NextUtf8(utf8, pos);
        if (!cp || *cp > 0xFFFF) throw TError(where + ": not UTF-8 text of the basic plane");
        out.push_back(char16_t(*cp));
    }
    return out;
}

namespace {

// UTF-8 to code page 1251, naming the line and the character that fails;
// where names the line itself when the text is one line of a file.
TBytes ToCp1251(const std::string& utf8, const std::string& where, bool countLines = true) {
    TBytes out;
    std::size_t pos = 0;
    int line = 1;
    while (pos < utf8.size()) {
        // NextUtf8 moves pos on, so the start is kept for the messages, which quote the character
        // or its bytes.
        const std::size_t start = pos;
        const auto cp = platform::cp1251::NextUtf8(utf8, pos);
        const std::string at = countLines ? where + " line " + std::to_string(line) : where;
        if (!cp) {
            // Name the bytes, the first and the continuation bytes after it:
            // a malformed sequence shows as nothing useful on a terminal.
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string bytes;
            // Stops at four bytes or before the first one that is not a continuation byte: E2 82
            // 41 is reported as "E2 82", since 41 begins another character.
            for (std::size_t i = start; i < utf8.size() && i < start + 4; ++i) {
                const auto b = static_cast<unsigned char>(utf8[i]);
                if (i > start && (b & 0xC0) != 0x80) break;
                bytes += std::string(i > start ? " " : "") + kHex[b >> 4] + kHex[b & 15];
            }
            throw TError(at + ": not UTF-8 (bytes " + bytes + ")");
        }
        const auto b = platform::cp1251::FromUnicode(*cp);
        if (!b)
            throw TError(at + ": '" + utf8.substr(start, pos - start) + "' cannot be encoded in code page 1251");
        // Counted after the conversion, so a line break belongs to the line it ends.
        if (*cp == '\n') ++line;
        out.push_back(*b);
    }
    return out;
}

// The texts and strings spell a non-breaking space "&nbsp;", so that a
// reader of the source sees it; the program gets the character itself.
std::string NonBreakingSpaces(std::string text) {
    static constexpr std::string_view kName = "&nbsp;", kChar = "\u00A0";
    // The search goes on behind the inserted character, so replaced text is not scanned again.
    for (std::size_t at = 0; (at = text.find(kName, at)) != std::string::npos; at += kChar.size())
        text.replace(at, kName.size(), kChar);
    return text;
}

// Base 0 lets the prefix choose the notation: 0x419 is 1049, and 010 is octal, thus 8. Trailing
// characters ("12a") and values above 0xFFFF are refused. What stoul throws for no digits or an
// overflow is dropped, so that those cases end in the same message below.
std::uint16_t Number(const std::string& s, const std::string& where) {
    try {
        std::size_t used = 0;
        const unsigned long v = std::stoul(s, &used, 0);
        if (used == s.size() && v <= 0xFFFF) return std::uint16_t(v);
    } catch (const std::exception&) {
    }
    throw TError(where + ": '" + s + "' is not a 16-bit number");
}

// A leading digit decides for a number, so a name such as "3D" is an error and not a name.
void SetName(TResource& r, const std::string& name, const std::string& where) {
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])))
        r.Id = Number(name, where);
    else
        r.Name = name;
}

// The lowest number no string has yet.
unsigned FreeStringId(const TModule& module) {
    // Gaps are filled: with 1, 2 and 5 taken the next are 3, 4 and 6. Words of the page hold 0 and
    // so never block a number.
    unsigned id = 1;
    while (std::any_of(module.Strings.begin(), module.Strings.end(), [id](const TString& s) { return s.Id == id; }))
        ++id;
    return id;
}

// Appends to the strings already in the module, so numbering and the checks for duplicates run
// across several files.
void ReadStrings(TModule& module, const std::string& text, const std::string& where) {
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string at = where + " line " + std::to_string(lineNo);
        // The first equals sign divides the line; later ones belong to the text.
        const auto eq = line.find('=');
        if (eq == std::string::npos) throw TError(at + ": expected Name = text");
        auto trim = [](std::string s) {
            const auto b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
            return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        };
        // "Name = text", numbered in order from 1, "Name number = text"
        // for a string that a fixed number must find (the platform's own),
        // or "Name page = text" for a word of the web page alone.
        std::istringstream left(line.substr(0, eq));
        // Words that are not there leave these empty, which is how the three forms are told apart.
        std::string number, rest;
        TString s;
        left >> s.Name >> number >> rest;
        if (!rest.empty()) throw TError(at + ": expected Name = text, Name number = text or Name page = text");
        s.PageOnly = number == "page";
        s.Id = s.PageOnly ? 0 : number.empty() ? FreeStringId(module) : Number(number, at);
        // Trimming comes before the replacement. Spaces and tabs at the ends are dropped, while a
        // "&nbsp;" written there survives as a character of the text.
        s.Utf8 = NonBreakingSpaces(trim(line.substr(eq + 1)));
        // The bytes are thrown away; the call is made for the error it raises. The place already
        // names the line, hence false.
        ToCp1251(s.Utf8, at, false);  // the same check as every other text
        s.Text = Utf8ToUtf16(s.Utf8, at);
        // An empty text could not be told from an unused slot of a string table, which is also
        // written as length 0.
        if (s.Name.empty() || s.Text.empty()) throw TError(at + ": a string needs a name and a text");
        for (const TString& other : module.Strings) {
            if (other.Name == s.Name) throw TError(at + ": " + s.Name + " defined twice");
            // Words of the page all carry number 0, so they are left out of this comparison,
            // though their names must still be unique.
            if (!s.PageOnly && !other.PageOnly && other.Id == s.Id)
                throw TError(at + ": " + s.Name + " takes number " + std::to_string(s.Id) + " of " + other.Name);
        }
        module.Strings.push_back(std::move(s));
    }
}

// String tables: sixteen strings a block, block id / 16 + 1.
void AddStringBlocks(TModule& module) {
    // The pointers stay valid because only Resources grows below. String 17 goes to block 2, slot
    // 1; string 15 is the last slot of block 1. A block without strings gets no entry.
    std::map<unsigned, std::vector<const TString*>> blocks;
    for (const TString& s : module.Strings)
        if (!s.PageOnly) blocks[s.Id / 16 + 1].push_back(&s);
    for (const auto& [block, strings] : blocks) {
        TResource r;
        r.Type = platform::RT_STRING;
        r.Id = std::uint16_t(block);
        r.Language = module.StringLanguage;
        // A slot is found by its position alone, so all sixteen are written, unused ones as a bare
        // zero length. The length counts UTF-16 units, not bytes, and goes in low byte first, like
        // the units.
        for (unsigned slot = 0; slot < 16; ++slot) {
            const TString* s = nullptr;
            for (const TString* c : strings)
                if (c->Id % 16 == slot) s = c;
            const std::u16string text = s ? s->Text : std::u16string();
            r.Data.push_back(static_cast<unsigned char>(text.size()));
            r.Data.push_back(static_cast<unsigned char>(text.size() >> 8));
            for (const char16_t u : text) {
                r.Data.push_back(static_cast<unsigned char>(u));
                r.Data.push_back(static_cast<unsigned char>(u >> 8));
            }
        }
        module.Resources.push_back(std::move(r));
    }
}

}  // namespace

// Resources are appended in the order of the manifest's lines, with the string tables behind them.
TModule ReadManifest(const fs::path& manifest) {
    TModule module;
    module.Inputs.push_back(manifest);
    const fs::path dir = manifest.parent_path();
    std::istringstream in(ReadFile(manifest));
    int lineNo = 0;
    std::uint16_t nextIconId = 1;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::istringstream words(line);
        std::string kind, name, language;
        // Extraction skips white space, so blank lines and indented comments are passed over and a
        // carriage return at the line's end does no harm.
        if (!(words >> kind) || kind[0] == '#') continue;
        const std::string at = manifest.string() + " line " + std::to_string(lineNo);
        if (!(words >> name >> language)) throw TError(at + ": expected kind, name, language and sources");
        std::vector<fs::path> sources;
        for (std::string s; words >> s;) sources.push_back(dir / s);
        if (sources.empty()) throw TError(at + ": no source named");
        module.Inputs.insert(module.Inputs.end(), sources.begin(), sources.end());
        const std::uint16_t lang = Number(language, at);

        if (kind == "form" || kind == "text") {
            // One entry makes one resource, so there is nowhere to put a second source.
            if (sources.size() != 1) throw TError(at + ": one source expected");
            std::string text = ReadFile(sources[0]);
            const std::string where = sources[0].string();
            if (kind == "text") {
                // A paragraph shown as it stands: no line break in it, and
                // the one an editor leaves at the end is not part of it.
                if (!text.empty() && text.back() == '\n') text.pop_back();
                // Only one final line feed was removed above, so a file that ends in CR LF or in
                // two line feeds is refused here.
                if (text.find_first_of("\r\n") != std::string::npos)
                    throw TError(where + ": a line break inside the text");
                text = NonBreakingSpaces(std::move(text));
            }
            TResource r;
            r.Type = platform::RT_RCDATA;
            SetName(r, name, at);
            r.Language = lang;
            r.Data = ToCp1251(text, where);
            module.Resources.push_back(std::move(r));
        } else if (kind == "strings") {
            // The module has one language for its string tables: with several strings lines, the
            // last one sets it for them all.
            module.StringLanguage = lang;
            for (const fs::path& s : sources) ReadStrings(module, ReadFile(s), s.string());
        } else if (kind == "icon") {
            // The pixel maps, and at most one vector drawing for the theme.
            std::vector<TIconPicture> images;
            std::optional<TDrawing> drawing;
            for (const fs::path& s : sources)
                if (s.extension() != ".svg")
                    images.push_back(ReadPixelMap(ReadFile(s), s.string()));
                else if (drawing)
                    throw TError(at + ": more than one drawing");
                else
                    drawing = ReadDrawing(ReadFile(s), s.string());
            if (images.empty()) throw TError(at + ": an icon needs a pixel map");
            // Image ids run on across the icon entries: after a first icon with two images (1 and
            // 2), the next starts at 3. GroupDirectory gets just the first id, so the images must
            // be numbered without gaps and in the same order.
            const std::uint16_t first = nextIconId;
            for (const TIconPicture& pic : images) {
                TResource r;
                r.Type = platform::RT_ICON;
                r.Id = nextIconId++;
                r.Language = lang;
                r.Data = pic.Dib;
                module.Resources.push_back(std::move(r));
            }
            TResource group;
            group.Type = platform::RT_GROUP_ICON;
            SetName(group, name, at);
            group.Language = lang;
            group.Data = GroupDirectory(images, first);
            module.Resources.push_back(std::move(group));
            // The files are kept under the name as the manifest writes it, even where SetName took
            // it for a number.
            module.IconFiles.emplace_back(name, IcoFile(images));
            for (TThemeFile& file : ThemeIcons(name, images, drawing))
                module.ThemeFiles.emplace_back(std::move(file.Name), std::move(file.Bytes));
        } else {
            throw TError(at + ": unknown kind " + kind);
        }
    }
    // Must wait until the last line is read, since one block can hold strings from several files.
    AddStringBlocks(module);
    return module;
}

// The tables are dropped and built again from the strings that are left. These keep their numbers,
// so the omitted one leaves an empty slot, or its block disappears if it was alone there. An
// unknown name changes nothing.
bool OmitString(TModule& module, const std::string& name) {
    if (!std::erase_if(module.Strings, [&](const TString& s) { return s.Name == name; })) return false;
    std::erase_if(module.Resources, [](const TResource& r) { return r.Type == platform::RT_STRING; });
    AddStringBlocks(module);
    return true;
}

}  // namespace rescomp
