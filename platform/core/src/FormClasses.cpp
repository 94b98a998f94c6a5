/*
 * Maps the class and property names of a form description to setters on real components. A
 * TClassInfo lists its own properties and points to its parent class, and FindProperty walks up
 * that chain. A setter receives the component, the parsed value and the build context; it casts
 * the component, checks and converts the value and calls the member. Bad values end in ctx.Fail,
 * which throws EFormError with the source and line. References to other components wait in
 * ctx.Fixup until the whole tree exists. The class tables are function-local statics, built on
 * first use.
 */
#include "FormClasses.h"

#include <array>
#include <utility>

#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"

namespace platform::form {

namespace {

using K = TValue::TKind;

// The parser fills only the field that belongs to the value's Kind, so Kind must be checked before
// Integer, Text or Items is read. Strings and names share Text: without this check a quoted 'True'
// would pass as the name True.
const TValue& Need(const TValue& v, K kind, const char* what, TBuildContext& ctx) {
    if (v.Kind != kind) ctx.Fail(v.Line, AnsiString("expected ") + what);
    return v;
}

// The parser keeps integers within 32 bits, so the narrowing to int loses nothing.
int Int(const TValue& v, TBuildContext& ctx) { return int(Need(v, K::Integer, "a number", ctx).Integer); }
const AnsiString& Str(const TValue& v, TBuildContext& ctx) { return Need(v, K::String, "a string", ctx).Text; }

// The comparison is exact, so true in lower case is rejected. Fail does not return, which is why
// no value follows it.
bool Bool(const TValue& v, TBuildContext& ctx) {
    const AnsiString& id = Need(v, K::Ident, "True or False", ctx).Text;
    if (id == "True") return true;
    if (id == "False") return false;
    ctx.Fail(v.Line, "expected True or False, not " + id);
}

// Looks a name up in one of the tables below. The match is exact, and a name that is not listed
// fails with the line of the value.
template <class E, std::size_t N>
E Enum(const TValue& v, const std::array<std::pair<const char*, E>, N>& names, TBuildContext& ctx) {
    const AnsiString& id = Need(v, K::Ident, "a name", ctx).Text;
    for (const auto& [name, value] : names)
        if (id == name) return value;
    ctx.Fail(v.Line, "unknown value " + id);
}

// Takes the table's values as bit masks, not as positions, and ORs them together: with kAnchors,
// [akLeft, akTop] gives akLeft | akTop and [] gives 0. Naming an element twice changes nothing.
template <class E, std::size_t N>
unsigned Set(const TValue& v, const std::array<std::pair<const char*, E>, N>& names, TBuildContext& ctx) {
    unsigned bits = 0;
    for (const AnsiString& item : Need(v, K::Set, "a set [..]", ctx).Items) {
        bool found = false;
        for (const auto& [name, value] : names)
            if (item == name) {
                bits |= unsigned(value);
                found = true;
            }
        if (!found) ctx.Fail(v.Line, "unknown set element " + item);
    }
    return bits;
}

// These tables are the whole vocabulary of named values. A constant that is missing here is
// rejected when a form uses it, as [fsItalic] would be for Font.Style.
const std::array<std::pair<const char*, TAnchorKind>, 4> kAnchors{
    {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}}};
const std::array<std::pair<const char*, TFontStyle>, 1> kFontStyles{{{"fsBold", fsBold}}};
const std::array<std::pair<const char*, TColor>, 4> kColors{{{"clBtnFace", clBtnFace},
                                                             {"clWindowText", clWindowText},
                                                             {"clActiveCaption", clActiveCaption},
                                                             {"clInactiveCaption", clInactiveCaption}}};
const std::array<std::pair<const char*, int>, 1> kCharsets{{{"DEFAULT_CHARSET", DEFAULT_CHARSET}}};
const std::array<std::pair<const char*, TAlignment>, 2> kAlignments{
    {{"taLeftJustify", TAlignment::taLeftJustify}, {"taCenter", TAlignment::taCenter}}};
const std::array<std::pair<const char*, TTextLayout>, 2> kLayouts{
    {{"tlTop", TTextLayout::tlTop}, {"tlCenter", TTextLayout::tlCenter}}};

// A colour comes as a number or as a name: 255 is taken as it stands, clBtnFace goes through the
// table.
TColor Color(const TValue& v, TBuildContext& ctx) {
    if (v.Kind == K::Integer) return TColor(v.Integer);
    return Enum(v, kColors, ctx);
}

// Value readers, for the typed setters below.
std::intptr_t Number(const TValue& v, TBuildContext& ctx) { return Int(v, ctx); }
// Returns a view into the value's own text, valid only while the parsed value lives.
std::string_view Text(const TValue& v, TBuildContext& ctx) { return Str(v, ctx); }
// Returns the string by value because FontProp needs a reader whose result type is exactly that of
// the font field.
AnsiString Name(const TValue& v, TBuildContext& ctx) { return Str(v, ctx); }
TAnchors Anchors(const TValue& v, TBuildContext& ctx) { return TAnchors(Set(v, kAnchors, ctx)); }
TFontStyles FontStyles(const TValue& v, TBuildContext& ctx) { return TFontStyles(Set(v, kFontStyles, ctx)); }
int Charset(const TValue& v, TBuildContext& ctx) {
    return v.Kind == K::Integer ? int(v.Integer) : Enum(v, kCharsets, ctx);
}
int PixelsPerInch(const TValue& v, TBuildContext& ctx) {
    const int ppi = Int(v, ctx);
    if (ppi <= 0) ctx.Fail(v.Line, "PixelsPerInch must be positive");
    return ppi;
}

// Setter and reader share the type V, so they must agree exactly: a setter that takes
// std::intptr_t needs Number, one that takes int needs Int.
template <class V>
using TReader = V (*)(const TValue&, TBuildContext&);

// A setter for class C: checks the component's class, then calls f.
template <class C, class F>
TPropertyInfo Prop(const char* name, F f) {
    // The reference cast throws std::bad_cast for a component of another class, before the value
    // is looked at.
    return {name, [f](TComponent& c, const TValue& v, TBuildContext& ctx) { f(dynamic_cast<C&>(c), v, ctx); }};
}

// A property that read converts and set takes.
template <class C, class V>
TPropertyInfo Prop(const char* name, void (C::*set)(V), TReader<V> read) {
    return Prop<C>(name, [set, read](C& c, const TValue& v, TBuildContext& ctx) { (c.*set)(read(v, ctx)); });
}

// A property that names one of the values in names.
template <class C, class E, std::size_t N>
TPropertyInfo Prop(const char* name, void (C::*set)(E), const std::array<std::pair<const char*, E>, N>& names) {
    // The table is captured by reference, so it must outlive the setter; the tables above have
    // static storage and do.
    return Prop<C>(name, [set, &names](C& c, const TValue& v, TBuildContext& ctx) { (c.*set)(Enum(v, names, ctx)); });
}

// One field of the control's font.
template <class V>
TPropertyInfo FontProp(const char* name, V TFont::*field, TReader<V> read) {
    return Prop<TControl>(name, [field, read](TControl& c, const TValue& v, TBuildContext& ctx) {
        // Starts from the effective font, changes one field and sets the result, which also turns
        // ParentFont off. Font properties therefore build on each other: Font.Height after
        // Font.Name keeps the name.
        TFont font = c.Font();
        font.*field = read(v, ctx);
        c.SetFont(font);
    });
}

// A property the layer implements for one value only: the form must name it.
TPropertyInfo Fixed(const char* name, const char* value) {
    // The value is compared and then dropped, with no member set. TComponent serves as the class
    // because the component itself is not used.
    return Prop<TComponent>(name, [name, value](TComponent&, const TValue& v, TBuildContext& ctx) {
        const AnsiString& given = Need(v, K::Ident, "a name", ctx).Text;
        if (given != value) ctx.Fail(v.Line, AnsiString(name) + " " + given + " is not supported");
    });
}

// An event bound to the form's published method of that name.
template <class C, class Event>
TPropertyInfo EventProp(const char* name, Event C::*event) {
    return Prop<C>(name, [event, name](C& c, const TValue& v, TBuildContext& ctx) {
        const auto& method = ctx.Method(Need(v, K::Ident, "a method name", ctx).Text, v.Line);
        // The variant must hold exactly the Event type. A method with another signature gives null
        // here, and the form is refused instead of being left with an unbound event.
        const auto* handler = std::get_if<Event>(&method);
        if (!handler) ctx.Fail(v.Line, "method " + v.Text + " does not fit event " + name);
        c.*event = *handler;
    });
}

// A reference to another component of the form, resolved once all exist.
template <class Target, class C>
TPropertyInfo RefProp(const char* name, const char* kind, void (C::*set)(Target*)) {
    return Prop<C>(name, [set, kind](C& c, const TValue& v, TBuildContext& ctx) {
        // Name and line are copied because the fixup runs later, when v may be gone. The component
        // and the context are held by reference and must still be alive then.
        const AnsiString target = Need(v, K::Ident, "a component name", ctx).Text;
        const int line = v.Line;
        ctx.Fixup([&c, &ctx, set, kind, target, line] {
            auto* t = dynamic_cast<Target*>(&ctx.FindComponent(target, line));
            if (!t) ctx.Fail(line, target + " is not " + kind);
            // A target of the right class can still be refused by the setter. Its
            // EInvalidOperation is turned into an EFormError that carries the line of the
            // reference.
            try {
                (c.*set)(t);
            } catch (const EInvalidOperation& e) {
                ctx.Fail(line, e.what());
            }
        });
    });
}

template <class C>
std::function<TComponent*(TComponent*)> Maker() {
    // Hands out a raw pointer, because a component is deleted by its owner and not by whoever
    // created it.
    return [](TComponent* owner) -> TComponent* { return new C(owner); };
}

// This class and the next two exist only as parents in the chain. Their Create is null and
// Classes() leaves them out, so a form cannot name them as the class of an object.
const TClassInfo& ComponentClass() {
    static const TClassInfo info{"TComponent", nullptr, nullptr, {Prop("Tag", &TComponent::SetTag, Number)}};
    return info;
}

const TClassInfo& ControlClass() {
    // Keys such as Font.Name contain the dot: the parser joins the parts and FindProperty compares
    // the full string. Caption spells out its type arguments to pick the std::string_view overload
    // of SetCaption.
    static const TClassInfo info{"TControl",
                                 &ComponentClass(),
                                 nullptr,
                                 {Prop("Left", &TControl::SetLeft, Int),
                                  Prop("Top", &TControl::SetTop, Int),
                                  Prop("Width", &TControl::SetWidth, Int),
                                  Prop("Height", &TControl::SetHeight, Int),
                                  Prop("Anchors", &TControl::SetAnchors, Anchors),
                                  Prop<TControl, std::string_view>("Caption", &TControl::SetCaption, Text),
                                  Prop("Color", &TControl::SetColor, Color),
                                  Prop("ParentFont", &TControl::SetParentFont, Bool),
                                  FontProp("Font.Name", &TFont::Name, Name),
                                  FontProp("Font.Height", &TFont::Height, Int),
                                  FontProp("Font.Color", &TFont::Color, Color),
                                  FontProp("Font.Charset", &TFont::Charset, Charset),
                                  FontProp("Font.Style", &TFont::Style, FontStyles)}};
    return info;
}

const TClassInfo& WinControlClass() {
    static const TClassInfo info{
        "TWinControl", &ControlClass(), nullptr, {Prop("TabOrder", &TWinControl::SetTabOrder, Int)}};
    return info;
}

// A class needs its own info here and an entry in the list at the end before a form can create it.
// An empty property list still accepts what the parents offer: TRadioButton takes Caption and
// TabOrder through the chain.
const std::vector<const TClassInfo*>& Classes() {
    // Properties made by RefProp are resolved late, so a label may stand in the text before the
    // control it refers to.
    static const TClassInfo label{"TLabel",
                                  &ControlClass(),
                                  Maker<TLabel>(),
                                  {Prop("Alignment", &TLabel::SetAlignment, kAlignments),
                                   Prop("Layout", &TLabel::SetLayout, kLayouts),
                                   Prop("WordWrap", &TLabel::SetWordWrap, Bool),
                                   Prop("Transparent", &TLabel::SetTransparent, Bool),
                                   RefProp<TWinControl>("FocusControl", "a windowed control", &TLabel::SetFocusControl),
                                   RefProp<TRadioButton>("LabelsGroupOf", "a radio button", &TLabel::SetLabelsGroupOf),
                                   RefProp<TControl>("Describes", "a control", &TLabel::SetDescribes),
                                   RefProp<TLabel>("ShadowOf", "a label", &TLabel::SetShadowOf),
                                   // Labels here always keep their designed size.
                                   Fixed("AutoSize", "False")}};
    static const TClassInfo button{"TButton",
                                   &WinControlClass(),
                                   Maker<TButton>(),
                                   {Prop("Default", &TButton::SetDefault, Bool),
                                    RefProp<TAction>("Action", "an action", &TButton::SetAction)}};
    static const TClassInfo radio{"TRadioButton", &WinControlClass(), Maker<TRadioButton>(), {}};
    static const TClassInfo notebook{"TNotebook", &WinControlClass(), Maker<TNotebook>(), {}};
    static const TClassInfo page{"TPage", &WinControlClass(), Maker<TPage>(), {}};
    static const TClassInfo actionList{"TActionList", &ComponentClass(), Maker<TActionList>(), {}};
    static const TClassInfo action{"TAction",
                                   &ComponentClass(),
                                   Maker<TAction>(),
                                   {EventProp("OnExecute", &TAction::OnExecute),
                                    EventProp("OnUpdate", &TAction::OnUpdate)}};
    // The infos are static and keep their addresses, so plain pointers to them stay valid for
    // callers.
    static const std::vector<const TClassInfo*> all{&label, &button, &radio, &notebook, &page, &actionList, &action};
    return all;
}

}  // namespace

// Searches the class itself before its parents, so a property listed lower in the chain hides one
// of the same name above.
const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TPropertyInfo& p : c->Properties)
            if (name == p.Name) return &p;
    return nullptr;
}

// TForm is not among the classes searched, so a form nested inside another object finds no class.
const TClassInfo* FindClass(std::string_view name) {
    for (const TClassInfo* c : Classes())
        if (name == c->Name) return c;
    return nullptr;
}

// ClientWidth and ClientHeight go to the form's SetWidth and SetHeight, so the form's size is that
// of its client area.
const TClassInfo& FormClass() {
    // A form is always a centred dialog.
    static const TClassInfo info{"TForm",
                                 &WinControlClass(),
                                 nullptr,
                                 {Prop("ClientWidth", &TCustomForm::SetWidth, Int),
                                  Prop("ClientHeight", &TCustomForm::SetHeight, Int),
                                  Fixed("BorderStyle", "bsDialog"),
                                  Fixed("Position", "poScreenCenter"),
                                  Prop("PixelsPerInch", &TCustomForm::SetPixelsPerInch, PixelsPerInch),
                                  EventProp("OnCloseQuery", &TCustomForm::OnCloseQuery)}};
    return info;
}

}  // namespace platform::form
