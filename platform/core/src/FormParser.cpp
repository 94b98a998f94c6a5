/*
 * A recursive descent parser that turns the text of a form into a tree of TNode, without knowing
 * which classes or properties exist. ParseObject reads a header, then properties and nested
 * objects up to the matching end; ParseValue picks the kind of value by its first character. FPos
 * and FLine are the only state that moves. Ident, Expect and ParseValue skip leading space
 * themselves. The first error throws EFormError with source and line, so no partial tree comes
 * back.
 */
#include "FormParser.h"

#include <cctype>
#include <limits>
#include <string>

#include "platform/SysUtils.h"

namespace platform::form {

namespace {

// The cast is needed because isalpha is undefined for negative values, which a char above 127 can
// be.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Objects nest no deeper than this; a deeper text is rejected rather than
// exhausting the stack.
constexpr int kMaxDepth = 32;

class TParser {
public:
    // Text and source name are borrowed and must outlive the parser; the tree holds copies of what
    // it keeps.
    TParser(std::string_view text, const AnsiString& source) : FText(text), FSource(source) {}

    TNode ParseRoot() {
        SkipSpace();
        TNode root = ParseObject(0);
        SkipSpace();
        if (FPos < FText.size()) Fail("text after the final end");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw EFormError(FSource + " line " + std::to_string(FLine) + ": " + what);
    }

    // Lines are counted only here, so no other routine may step over a newline.
    void SkipSpace() {
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++FPos;
            } else {
                break;
            }
        }
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    // The end reads as '\0', which starts no token, so callers can test a character without a
    // bounds check.
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }

    AnsiString Ident(const char* what) {
        SkipSpace();
        if (!IsIdentStart(Peek())) Fail(std::string("expected ") + what);
        const std::size_t start = FPos;
        while (!AtEnd() && IsIdentChar(FText[FPos])) ++FPos;
        return AnsiString(FText.substr(start, FPos - start));
    }

    // A property name: identifiers joined by dots.
    AnsiString DottedIdent() {
        AnsiString name = Ident("a property name");
        // Space is allowed after a dot but not before it: "Font. Name" gives "Font.Name", while
        // "Font .Name" stops at Font.
        while (Peek() == '.') {
            ++FPos;
            name += '.';
            name += Ident("a name after '.'");
        }
        return name;
    }

    void Expect(char c) {
        SkipSpace();
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++FPos;
    }

    TNode ParseObject(int depth) {
        // The root has depth 0, so an object at depth 32 still parses and one at 33 fails.
        if (depth > kMaxDepth) Fail("objects nested too deeply");
        TNode obj;
        obj.Line = FLine;
        if (Ident("'object'") != "object") Fail("expected 'object'");
        // Taken again now that Ident has skipped any space, so the node carries the line of the
        // word object itself.
        obj.Line = FLine;
        // In "object Ok: TButton" the first word is the name; without a colon the single word is
        // the class and Name stays empty.
        AnsiString first = Ident("a class name");
        SkipSpace();
        if (Peek() == ':') {
            ++FPos;
            obj.Name = std::move(first);
            obj.ClassName = Ident("a class name");
        } else {
            obj.ClassName = std::move(first);
        }
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail("missing 'end' of " + (obj.Name.empty() ? obj.ClassName : obj.Name));
            // The first word decides what follows. Unless it is end, position and line go back,
            // and the word is read again as the start of an object or of a dotted property name.
            const std::size_t save = FPos;
            const int saveLine = FLine;
            const AnsiString word = Ident("a property, 'object' or 'end'");
            if (word == "end") return obj;
            if (word == "object") {
                FPos = save;
                FLine = saveLine;
                obj.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            FPos = save;
            FLine = saveLine;
            TProperty prop;
            prop.Line = FLine;
            prop.Name = DottedIdent();
            Expect('=');
            prop.Value = ParseValue();
            obj.Properties.push_back(std::move(prop));
        }
    }

    TValue ParseValue() {
        SkipSpace();
        TValue v;
        v.Line = FLine;
        const char c = Peek();
        if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
            v.Kind = TValue::TKind::Integer;
            v.Integer = ParseInteger();
        } else if (c == '\'' || c == '#') {
            v.Kind = TValue::TKind::String;
            v.Text = ParseString();
        } else if (c == '[') {
            v.Kind = TValue::TKind::Set;
            ++FPos;
            SkipSpace();
            // An empty set [] is accepted, but [akLeft,] fails because a name must follow a comma.
            if (Peek() != ']') {
                for (;;) {
                    v.Items.push_back(Ident("a set element"));
                    SkipSpace();
                    if (Peek() == ',') {
                        ++FPos;
                        continue;
                    }
                    break;
                }
            }
            Expect(']');
        } else if (IsIdentStart(c)) {
            v.Kind = TValue::TKind::Ident;
            v.Text = DottedIdent();
        } else {
            Fail("expected a value");
        }
        return v;
    }

    std::int64_t ParseInteger() {
        bool negative = false;
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++FPos;
        }
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("expected a number");
        std::int64_t value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (FText[FPos++] - '0');
            // Checked after each digit, so value itself cannot overflow. The limit is the same for
            // both signs: -2147483647 is accepted, -2147483648 is not.
            if (value > std::numeric_limits<std::int32_t>::max()) Fail("number out of range");
        }
        return negative ? -value : value;
    }

    // Reads quoted runs and #codes that touch each other or are joined by '+', also across lines:
    // 'It''s'#13 + 'ok' gives It's, the byte 13, then ok.
    AnsiString ParseString() {
        AnsiString out;
        for (;;) {
            // Reset for each part, so a '+' with no string after it is an error.
            bool any = false;
            for (;;) {
                if (Peek() == '\'') {
                    any = true;
                    ++FPos;
                    for (;;) {
                        // A run of plain characters is taken whole.
                        const std::size_t run = FPos;
                        while (!AtEnd() && Peek() != '\'' && Peek() != '\n' && Peek() != '\r') ++FPos;
                        if (AtEnd() || Peek() != '\'') Fail("unterminated string");
                        out.append(FText.substr(run, FPos - run));
                        ++FPos;
                        // A doubled quote stands for one quote character; a single one closes the
                        // run.
                        if (Peek() != '\'') break;
                        out += '\'';
                        ++FPos;
                    }
                } else if (Peek() == '#') {
                    any = true;
                    ++FPos;
                    if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("expected a character code after '#'");
                    int code = 0;
                    // Takes as many digits as follow, so #13#10 gives two bytes while #1310 fails
                    // at 131 * 10 + 0.
                    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
                        code = code * 10 + (FText[FPos++] - '0');
                        if (code > 255) Fail("character code above 255");
                    }
                    out += static_cast<char>(code);
                } else {
                    break;
                }
            }
            if (!any) Fail("expected a string");
            SkipSpace();
            if (Peek() != '+') return out;
            ++FPos;
            SkipSpace();
        }
    }

    std::string_view FText;
    const AnsiString& FSource;
    std::size_t FPos = 0;
    int FLine = 1;
};

}  // namespace

TNode Parse(std::string_view text, const AnsiString& source) { return TParser(text, source).ParseRoot(); }

}  // namespace platform::form
