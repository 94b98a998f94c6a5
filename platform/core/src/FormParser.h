// Parses a form description into a tree of objects; no components yet.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Cp1251.h"

namespace platform::form {

struct TValue {
    enum class TKind { Integer, String, Ident, Set };
    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    AnsiString Text;                // String and Ident
    std::vector<AnsiString> Items;  // Set
    int Line = 0;
};

struct TProperty {
    AnsiString Name;  // may be dotted: Font.Height
    TValue Value;
    int Line = 0;
};

struct TNode {
    AnsiString Name;  // empty for an unnamed object
    AnsiString ClassName;
    int Line = 0;
    std::vector<TProperty> Properties;
    std::vector<TNode> Children;
};

// Throws EFormError "<source> line N: ..." for malformed text.
TNode Parse(std::string_view text, const AnsiString& source);

}  // namespace platform::form
