/*
 * Turns the compiled form resource of a module into the HTML of its window. The form is parsed
 * into a tree of nodes, and one writer walks that tree recursively, appending to strings that each
 * level returns to its parent. Font, colour and box are passed down the walk, so a control takes
 * from its parent what it does not set itself. The root form is kept aside before the walk starts,
 * because labels search the whole tree for their shadows. What the page cannot show ends in an
 * exception, not in a partial page.
 */
#include "StartPage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "FormParser.h"
#include "Html.h"
#include "platform/Cp1251.h"
#include "platform/Graphics.h"
#include "platform/SysUtils.h"
#include "Rem.h"

namespace rescomp {

namespace {

using platform::form::TNode;
using platform::form::TValue;
using platform::web::ToRem;


// A form's text as the page shows it: UTF-8, CR LF as LF.
std::string Text(const std::string& ansi) {
    std::string out = platform::cp1251::ToUtf8(ansi);
    // Erasing at the match removes the CR and leaves the LF; a CR with no LF after it stays.
    for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;) out.erase(at, 1);
    return out;
}

// The result points into the node, so it is good only while the node lives. Null means the
// property is absent.
const TValue* Find(const TNode& node, const std::string& name) {
    for (const auto& p : node.Properties)
        if (p.Name == name) return &p.Value;
    return nullptr;
}

// A property of another kind counts as missing and gives the fallback too.
int Integer(const TNode& node, const std::string& name, int otherwise) {
    const TValue* v = Find(node, name);
    return v && v->Kind == TValue::TKind::Integer ? int(v->Integer) : otherwise;
}

// Empty stands both for a missing property and for an empty one, and callers take it as "not
// given".
std::string Ident(const TNode& node, const std::string& name) {
    const TValue* v = Find(node, name);
    return v && (v->Kind == TValue::TKind::Ident || v->Kind == TValue::TKind::String) ? v->Text : std::string();
}

// Only the exact text "True" is true; other non-empty text is false whatever the fallback.
bool Boolean(const TNode& node, const std::string& name, bool otherwise) {
    const std::string v = Ident(node, name);
    return v.empty() ? otherwise : v == "True";
}

// The backend's CSS for a colour: the page's variable of a system colour.
std::string Colour(const std::string& name, const std::string& where) {
    // The colours a form may use here. A name outside this table throws, so a new colour in a form
    // needs a row here.
    static const std::array<std::pair<const char*, platform::TColor>, 4> colours{{
        {"clBtnFace", platform::clBtnFace},
        {"clWindowText", platform::clWindowText},
        {"clActiveCaption", platform::clActiveCaption},
        {"clInactiveCaption", platform::clInactiveCaption},
    }};
    for (const auto& [ident, colour] : colours)
        if (name == ident) return "var(--system-" + std::to_string(platform::SystemColorIndex(colour)) + ")";
    throw TError(where + ": the start page has no colour " + name);
}

struct TLook {
    std::string FontName = "MS Sans Serif";
    int FontHeight = -11;
    std::string FontColour = "clWindowText";
    bool Bold = false;
    std::string Colour = "clBtnFace";
};

// A control's font and colour: its own where the form gives them, its
// parent's otherwise.
TLook LookOf(const TNode& node, TLook look) {
    // ParentFont counts as True when absent, so a lone Font.Color or Font.Style is ignored unless
    // ParentFont is False or a height or name is given too. Within the block each missing part
    // still comes from the parent, but a Font.Style that is present decides bold by itself: an
    // empty set clears an inherited bold.
    if (!Boolean(node, "ParentFont", true) || Find(node, "Font.Height") || Find(node, "Font.Name")) {
        if (const std::string n = Ident(node, "Font.Name"); !n.empty()) look.FontName = n;
        look.FontHeight = Integer(node, "Font.Height", look.FontHeight);
        if (const std::string c = Ident(node, "Font.Color"); !c.empty()) look.FontColour = c;
        if (const TValue* s = Find(node, "Font.Style"))
            look.Bold = std::find(s->Items.begin(), s->Items.end(), "fsBold") != s->Items.end();
    }
    // The background does not depend on ParentFont.
    if (const std::string c = Ident(node, "Color"); !c.empty()) look.Colour = c;
    return look;
}

struct TBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TWriter {
public:
    // The module and captions are held by reference and must outlive the writer.
    TWriter(const TModule& module, const std::map<std::string, std::string>& captions, std::string where)
        : FModule(module), FCaptions(captions), FWhere(std::move(where)) {}

    std::string Window(const TNode& form) {
        // Must be set before Children runs, since Label searches from here.
        FRoot = &form;
        const std::string key = Text(form.Name);
        const TLook look = LookOf(form, TLook{});
        // The size is that of the client area, which the controls are placed in, not of the whole
        // window.
        const TBox box{Integer(form, "Left", 0), Integer(form, "Top", 0), Integer(form, "ClientWidth", 0),
                       Integer(form, "ClientHeight", 0)};
        // Keys derive from the form's name: for a form Main the frame is Main.window and the
        // client area plain Main, which also begins the keys of its unnamed children.
        std::string out = Open("section", key + ".window", "window") + " aria-labelledby=\"window-title\">";
        out += Open("div", key + ".titlebar", "titlebar") + ">";
        out += Open("h1", key + ".title", "title") + " id=\"window-title\">" + Html(Text(Ident(form, "Caption"))) +
               "</h1>";
        out += Open("button", key + ".close", "close") + " type=\"button\" aria-label=\"" +
               Html(String("SCloseButton")) + "\" disabled>×</button></div>";
        out += Open("div", key, "client") + " tabindex=\"-1\"" + Style(box, look) + ">";
        out += Children(form, key, box, look);
        return out + "</div></section>";
    }

private:
    // Returns the text unescaped; the caller must pass it through Html or Caption.
    std::string String(const std::string& name) const {
        for (const TString& s : FModule.Strings)
            if (s.Name == name) return s.Utf8;
        throw TError(FWhere + ": no resource string " + name);
    }

    // Leaves the tag open so that the caller can add attributes and then the ">".
    static std::string Open(const std::string& tag, const std::string& key, const std::string& cls) {
        return "<" + tag + " class=\"" + cls + "\" data-take=\"" + Html(key) + "\"";
    }

    // The style variables the backend sets (TWebPeer): place, size, font,
    // colour and background.
    static std::string Style(const TBox& b, const TLook& look) {
        // A negative height is the size of the characters and is used as it is, -11 giving 11. A
        // positive one is the cell's height, leading included, so four fifths are taken: 20 gives
        // 16.
        const int size = look.FontHeight < 0 ? -look.FontHeight : look.FontHeight * 4 / 5;
        return " style=\"--left: " + ToRem(b.Left) + "; --top: " + ToRem(b.Top) + "; --width: " + ToRem(b.Width) +
               "; --height: " + ToRem(b.Height) + "; --font-family: &quot;" + Html(Text(look.FontName)) +
               "&quot;; --font-size: " + ToRem(size) + "; --font-weight: " + (look.Bold ? "bold" : "normal") +
               "; --color: " + Colour(look.FontColour, "") + "; --background: " + Colour(look.Colour, "") + ";\"";
    }

    static TBox BoxOf(const TNode& node) {
        return {Integer(node, "Left", 0), Integer(node, "Top", 0), Integer(node, "Width", 0), Integer(node, "Height", 0)};
    }

    // These classes have nothing to show. They are skipped before the index advances, so they do
    // not shift the keys of unnamed controls.
    static bool IsControl(const TNode& node) {
        return node.ClassName != "TActionList" && node.ClassName != "TAction";
    }

    // The controls inside a parent, in the order the backend makes them;
    // an unnamed one is known by its parent's key and its place there.
    std::string Children(const TNode& parent, const std::string& parentKey, const TBox& parentBox,
                         const TLook& parentLook) {
        std::string out;
        int index = 0;
        for (const TNode& child : parent.Children) {
            if (!IsControl(child)) continue;
            const std::string key = child.Name.empty() ? parentKey + "." + std::to_string(index) : Text(child.Name);
            // Named controls count as well: after one named button, an unnamed label in Main gets
            // the key Main.1.
            ++index;
            out += Control(child, key, parentBox, parentLook);
        }
        return out;
    }

    std::string Control(const TNode& node, const std::string& key, const TBox& parentBox, const TLook& parentLook) {
        const TLook look = LookOf(node, parentLook);
        TBox box = BoxOf(node);
        if (node.ClassName == "TNotebook") {
            // Its first page alone: the others are the program's.
            std::string out = Open("div", key, "notebook") + Style(box, look) + ">";
            // Counts TPage children only. The page whose number equals PageIndex is written, 0
            // when the form gives none; if no page has that number the notebook stays empty.
            int index = 0;
            for (const TNode& page : node.Children)
                if (page.ClassName == "TPage") {
                    if (index == Integer(node, "PageIndex", 0))
                        out += Control(page, page.Name.empty() ? key + "." + std::to_string(index) : Text(page.Name),
                                       box, look);
                    ++index;
                }
            return out + "</div>";
        }
        if (node.ClassName == "TPage") {
            // A page fills its notebook.
            box = {0, 0, parentBox.Width, parentBox.Height};
            // Places are relative to the parent, so a notebook at 8, 8 of 300 by 200 gives its
            // page 0, 0, 300, 200.
            return Open("div", key, "page") + Style(box, look) + ">" + Children(node, key, box, look) + "</div>";
        }
        if (node.ClassName == "TLabel") return Label(node, key, box, look);
        if (node.ClassName == "TButton") {
            std::string out = Open("button", key, "button") + " type=\"button\"";
            if (Boolean(node, "Default", false)) out += " data-default=\"true\"";
            out += Style(box, look) + " disabled>";
            // An entry here replaces the form's own caption. Its value names a resource string,
            // which is already UTF-8 and so skips Text.
            const auto caption = FCaptions.find(Text(node.Name));
            return out + Caption(caption != FCaptions.end() ? String(caption->second) : Text(Ident(node, "Caption"))) +
                   "</button>";
        }
        throw TError(FWhere + ": the start page cannot show " + Text(node.Name) + " (" + node.ClassName + ")");
    }

    // As the backend's label (WebLabel.cpp): a heading where another label
    // is its shadow, the shadow hidden from screen readers.
    std::string Label(const TNode& node, const std::string& key, const TBox& box, const TLook& look) {
        if (!Ident(node, "FocusControl").empty() || !Ident(node, "LabelsGroupOf").empty())
            throw TError(FWhere + ": the start page cannot show " + Text(node.Name) + ", which names a control");
        const bool shadow = !Ident(node, "ShadowOf").empty();
        // The search covers the whole form, since a shadow need not be a sibling. Both names are
        // compared as the form holds them, before conversion to UTF-8.
        const bool heading = IsShadowed(*FRoot, node.Name);
        const std::string tag = heading ? "h2" : "div";
        std::string out = Open(tag, key, "label") + " id=\"" + Html(Text(node.Name)) + "\"";
        if (shadow) out += " aria-hidden=\"true\" data-shadow=\"true\"";
        // The std::string is needed: two character pointers cannot be added.
        out += std::string(" data-transparent=\"") + (Boolean(node, "Transparent", false) ? "true" : "false") + "\"";
        out += std::string(" data-align=\"") + (Ident(node, "Alignment") == "taCenter" ? "center" : "left") + "\"";
        out += std::string(" data-layout=\"") + (Ident(node, "Layout") == "tlCenter" ? "center" : "top") + "\"";
        out += std::string(" data-wrap=\"") + (Boolean(node, "WordWrap", false) ? "true" : "false") + "\"";
        out += Style(box, look) + ">";
        out += Open("span", key + ".text", "text") + ">" + Html(Text(Ident(node, "Caption"))) + "</span>";
        return out + "</" + tag + ">";
    }

    // Searches depth first and stops at the first label that names this one as its owner.
    static bool IsShadowed(const TNode& node, const std::string& name) {
        for (const TNode& child : node.Children)
            if (Ident(child, "ShadowOf") == name || IsShadowed(child, name)) return true;
        return false;
    }

    // A caption with its accelerator, after a single "&", underlined; "&&"
    // shows one ampersand.
    static std::string Caption(const std::string& caption) {
        // For example "&OK && &Go" gives an underlined O, then "K & &Go": only the first
        // accelerator is underlined, and a later single "&" is shown as it stands.
        std::string out;
        bool underlined = false;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            // An "&" at the very end is plain text; this test also keeps the look at the next
            // character within the string.
            if (caption[i] != '&' || i + 1 == caption.size()) {
                out += Html(std::string(1, caption[i]));
                continue;
            }
            if (caption[i + 1] == '&') {
                out += "&amp;";
                ++i;
                continue;
            }
            if (underlined) {
                out += "&amp;";
                continue;
            }
            underlined = true;
            // The letter: one UTF-8 character.
            std::size_t end = i + 2;
            while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80) ++end;
            // UTF-8 continuation bytes have the top bits 10, so a two-byte Cyrillic letter is
            // taken whole and the tag never splits it.
            out += "<u>" + Html(caption.substr(i + 1, end - i - 1)) + "</u>";
            // The loop's own increment then moves on to the first byte after the letter.
            i = end - 1;
        }
        return out;
    }

    const TModule& FModule;
    const std::map<std::string, std::string>& FCaptions;
    std::string FWhere;
    // Null until Window runs; Label dereferences it without a check.
    const TNode* FRoot = nullptr;
};

}  // namespace

std::string StartPage(const TModule& module, const std::string& form,
                      const std::map<std::string, std::string>& captions, const std::string& where) {
    // Both the type and the exact name must match, as a resource of another type may bear the same
    // name.
    const auto r = std::find_if(module.Resources.begin(), module.Resources.end(), [&](const TResource& res) {
        return res.Type == platform::RT_RCDATA && res.Name == form;
    });
    if (r == module.Resources.end()) throw TError(where + ": no form " + form);
    try {
        // The view reads the module's bytes in place. The tree is a local that outlives the
        // writer, which keeps a pointer to it.
        const TNode root = platform::form::Parse(std::string_view(reinterpret_cast<const char*>(r->Data.data()), r->Data.size()),
                                                 form);
        return TWriter(module, captions, where).Window(root);
    } catch (const platform::Exception& e) {
        // Platform messages are in code page 1251, so they are converted before joining the UTF-8
        // text of a TError.
        throw TError(where + ": " + platform::cp1251::ToUtf8(e.Message()));
    }
}

}  // namespace rescomp
