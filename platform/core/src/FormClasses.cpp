#include "FormClasses.h"

#include <array>
#include <utility>

#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"

namespace platform::form {

namespace {

using K = TValue::TKind;

const TValue& Need(const TValue& v, K kind, const char* what, TBuildContext& ctx) {
    if (v.Kind != kind) ctx.Fail(v.Line, AnsiString("expected ") + what);
    return v;
}

int Int(const TValue& v, TBuildContext& ctx) { return int(Need(v, K::Integer, "a number", ctx).Integer); }
const AnsiString& Str(const TValue& v, TBuildContext& ctx) { return Need(v, K::String, "a string", ctx).Text; }

bool Bool(const TValue& v, TBuildContext& ctx) {
    const AnsiString& id = Need(v, K::Ident, "True or False", ctx).Text;
    if (id == "True") return true;
    if (id == "False") return false;
    ctx.Fail(v.Line, "expected True or False, not " + id);
}

template <class E, std::size_t N>
E Enum(const TValue& v, const std::array<std::pair<const char*, E>, N>& names, TBuildContext& ctx) {
    const AnsiString& id = Need(v, K::Ident, "a name", ctx).Text;
    for (const auto& [name, value] : names)
        if (id == name) return value;
    ctx.Fail(v.Line, "unknown value " + id);
}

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
// A form is always a centred dialog: the one value each of these accepts.
const std::array<std::pair<const char*, bool>, 1> kBorderStyles{{{"bsDialog", true}}};
const std::array<std::pair<const char*, bool>, 1> kPositions{{{"poScreenCenter", true}}};

TColor Color(const TValue& v, TBuildContext& ctx) {
    if (v.Kind == K::Integer) return TColor(v.Integer);
    return Enum(v, kColors, ctx);
}

// A setter for class C: checks the component's class, then calls f.
template <class C, class F>
TPropertyInfo Prop(const char* name, F f) {
    return {name, [f](TComponent& c, const TValue& v, TBuildContext& ctx) { f(dynamic_cast<C&>(c), v, ctx); }};
}

template <class C>
TPropertyInfo FontProp(const char* name, void (*edit)(TFont&, const TValue&, TBuildContext&)) {
    return Prop<C>(name, [edit](C& c, const TValue& v, TBuildContext& ctx) {
        TFont font = c.Font();
        edit(font, v, ctx);
        c.SetFont(font);
    });
}

template <class C>
std::function<TComponent*(TComponent*)> Maker() {
    return [](TComponent* owner) -> TComponent* { return new C(owner); };
}

const TClassInfo& ComponentClass() {
    static const TClassInfo info{"TComponent", nullptr, nullptr,
                                 {Prop<TComponent>("Tag", [](TComponent& c, const TValue& v, TBuildContext& ctx) {
                                     c.SetTag(Int(v, ctx));
                                 })}};
    return info;
}

const TClassInfo& ControlClass() {
    static const TClassInfo info{
        "TControl",
        &ComponentClass(),
        nullptr,
        {Prop<TControl>("Left", [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetLeft(Int(v, ctx)); }),
         Prop<TControl>("Top", [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetTop(Int(v, ctx)); }),
         Prop<TControl>("Width", [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetWidth(Int(v, ctx)); }),
         Prop<TControl>("Height", [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetHeight(Int(v, ctx)); }),
         Prop<TControl>("Anchors",
                        [](TControl& c, const TValue& v, TBuildContext& ctx) {
                            c.SetAnchors(TAnchors(Set(v, kAnchors, ctx)));
                        }),
         Prop<TControl>("Caption",
                        [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetCaption(Str(v, ctx)); }),
         Prop<TControl>("Color", [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetColor(Color(v, ctx)); }),
         Prop<TControl>("Visible",
                        [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetVisible(Bool(v, ctx)); }),
         Prop<TControl>("Enabled",
                        [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetEnabled(Bool(v, ctx)); }),
         Prop<TControl>("ParentFont",
                        [](TControl& c, const TValue& v, TBuildContext& ctx) { c.SetParentFont(Bool(v, ctx)); }),
         FontProp<TControl>("Font.Name", [](TFont& f, const TValue& v, TBuildContext& ctx) { f.Name = Str(v, ctx); }),
         FontProp<TControl>("Font.Height",
                            [](TFont& f, const TValue& v, TBuildContext& ctx) { f.Height = Int(v, ctx); }),
         FontProp<TControl>("Font.Color",
                            [](TFont& f, const TValue& v, TBuildContext& ctx) { f.Color = Color(v, ctx); }),
         FontProp<TControl>("Font.Charset",
                            [](TFont& f, const TValue& v, TBuildContext& ctx) {
                                f.Charset = v.Kind == K::Integer ? int(v.Integer) : Enum(v, kCharsets, ctx);
                            }),
         FontProp<TControl>("Font.Style", [](TFont& f, const TValue& v, TBuildContext& ctx) {
             f.Style = TFontStyles(Set(v, kFontStyles, ctx));
         })}};
    return info;
}

const TClassInfo& WinControlClass() {
    static const TClassInfo info{"TWinControl",
                                 &ControlClass(),
                                 nullptr,
                                 {Prop<TWinControl>("TabOrder", [](TWinControl& c, const TValue& v, TBuildContext& ctx) {
                                     c.SetTabOrder(Int(v, ctx));
                                 })}};
    return info;
}

TPropertyInfo NotifyEvent(const char* name, TNotifyEvent TAction::*event) {
    return Prop<TAction>(name, [event, name](TAction& a, const TValue& v, TBuildContext& ctx) {
        const auto& method = ctx.Method(Need(v, K::Ident, "a method name", ctx).Text, v.Line);
        const auto* handler = std::get_if<TNotifyEvent>(&method);
        if (!handler) ctx.Fail(v.Line, "method " + v.Text + " does not fit event " + name);
        a.*event = *handler;
    });
}

// A reference to another component of the form, resolved once all exist.
template <class Target, class C>
TPropertyInfo RefProp(const char* name, const char* kind, void (C::*set)(Target*)) {
    return Prop<C>(name, [set, kind](C& c, const TValue& v, TBuildContext& ctx) {
        const AnsiString target = Need(v, K::Ident, "a component name", ctx).Text;
        const int line = v.Line;
        ctx.Fixup([&c, &ctx, set, kind, target, line] {
            auto* t = dynamic_cast<Target*>(&ctx.FindComponent(target, line));
            if (!t) ctx.Fail(line, target + " is not " + kind);
            try {
                (c.*set)(t);
            } catch (const EInvalidOperation& e) {
                ctx.Fail(line, e.what());
            }
        });
    });
}

const std::vector<const TClassInfo*>& Classes() {
    static const TClassInfo label{
        "TLabel",
        &ControlClass(),
        Maker<TLabel>(),
        {Prop<TLabel>("Alignment",
                      [](TLabel& l, const TValue& v, TBuildContext& ctx) { l.SetAlignment(Enum(v, kAlignments, ctx)); }),
         Prop<TLabel>("Layout",
                      [](TLabel& l, const TValue& v, TBuildContext& ctx) { l.SetLayout(Enum(v, kLayouts, ctx)); }),
         Prop<TLabel>("WordWrap", [](TLabel& l, const TValue& v, TBuildContext& ctx) { l.SetWordWrap(Bool(v, ctx)); }),
         Prop<TLabel>("Transparent",
                      [](TLabel& l, const TValue& v, TBuildContext& ctx) { l.SetTransparent(Bool(v, ctx)); }),
         RefProp<TWinControl>("FocusControl", "a windowed control", &TLabel::SetFocusControl),
         RefProp<TRadioButton>("DescribesGroupOf", "a radio button", &TLabel::SetDescribesGroupOf),
         // Labels here always keep their designed size.
         Prop<TLabel>("AutoSize", [](TLabel&, const TValue& v, TBuildContext& ctx) {
             if (Bool(v, ctx)) ctx.Fail(v.Line, "AutoSize True is not supported");
         })}};
    static const TClassInfo button{
        "TButton",
        &WinControlClass(),
        Maker<TButton>(),
        {Prop<TButton>("Default", [](TButton& b, const TValue& v, TBuildContext& ctx) { b.SetDefault(Bool(v, ctx)); }),
         Prop<TButton>("Action", [](TButton& b, const TValue& v, TBuildContext& ctx) {
             const AnsiString name = Need(v, K::Ident, "an action name", ctx).Text;
             const int line = v.Line;
             ctx.Fixup([&b, &ctx, name, line] {
                 auto* action = dynamic_cast<TAction*>(&ctx.FindComponent(name, line));
                 if (!action) ctx.Fail(line, name + " is not an action");
                 b.SetAction(action);
             });
         })}};
    static const TClassInfo radio{"TRadioButton",
                                  &WinControlClass(),
                                  Maker<TRadioButton>(),
                                  {Prop<TRadioButton>("Checked", [](TRadioButton& r, const TValue& v,
                                                                     TBuildContext& ctx) { r.SetChecked(Bool(v, ctx)); })}};
    static const TClassInfo notebook{"TNotebook", &WinControlClass(), Maker<TNotebook>(), {}};
    static const TClassInfo page{"TPage", &WinControlClass(), Maker<TPage>(), {}};
    static const TClassInfo actionList{"TActionList", &ComponentClass(), Maker<TActionList>(), {}};
    static const TClassInfo action{
        "TAction",
        &ComponentClass(),
        Maker<TAction>(),
        {Prop<TAction>("Caption", [](TAction& a, const TValue& v, TBuildContext& ctx) { a.SetCaption(Str(v, ctx)); }),
         Prop<TAction>("Enabled", [](TAction& a, const TValue& v, TBuildContext& ctx) { a.SetEnabled(Bool(v, ctx)); }),
         NotifyEvent("OnExecute", &TAction::OnExecute), NotifyEvent("OnUpdate", &TAction::OnUpdate)}};
    static const std::vector<const TClassInfo*> all{&label, &button, &radio, &notebook, &page, &actionList, &action};
    return all;
}

}  // namespace

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TPropertyInfo& p : c->Properties)
            if (name == p.Name) return &p;
    return nullptr;
}

const TClassInfo* FindClass(std::string_view name) {
    for (const TClassInfo* c : Classes())
        if (name == c->Name) return c;
    return nullptr;
}

const TClassInfo& FormClass() {
    static const TClassInfo info{
        "TForm",
        &WinControlClass(),
        nullptr,
        {Prop<TCustomForm>(
             "ClientWidth",
             [](TCustomForm& f, const TValue& v, TBuildContext& ctx) { f.SetWidth(Int(v, ctx)); }),
         Prop<TCustomForm>(
             "ClientHeight",
             [](TCustomForm& f, const TValue& v, TBuildContext& ctx) { f.SetHeight(Int(v, ctx)); }),
         Prop<TCustomForm>("BorderStyle",
                           [](TCustomForm&, const TValue& v, TBuildContext& ctx) { Enum(v, kBorderStyles, ctx); }),
         Prop<TCustomForm>("Position",
                           [](TCustomForm&, const TValue& v, TBuildContext& ctx) { Enum(v, kPositions, ctx); }),
         Prop<TCustomForm>("PixelsPerInch",
                           [](TCustomForm& f, const TValue& v, TBuildContext& ctx) {
                               const int ppi = Int(v, ctx);
                               if (ppi <= 0) ctx.Fail(v.Line, "PixelsPerInch must be positive");
                               f.SetPixelsPerInch(ppi);
                           }),
         Prop<TCustomForm>("OnCloseQuery", [](TCustomForm& f, const TValue& v, TBuildContext& ctx) {
             const auto& method = ctx.Method(Need(v, K::Ident, "a method name", ctx).Text, v.Line);
             const auto* handler = std::get_if<TCloseQueryEvent>(&method);
             if (!handler) ctx.Fail(v.Line, "method " + v.Text + " does not fit event OnCloseQuery");
             f.OnCloseQuery = *handler;
         })}};
    return info;
}

}  // namespace platform::form
