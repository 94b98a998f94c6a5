/*
 * Builds a form's components from its parsed description, or puts the form back as it was.
 * ReadForm parses first, saves the form's own settings, then has the builder walk the tree, each
 * parent before its children: an object is created, named, attached, given its properties and
 * bound to its published field. Property setters receive the builder itself, through which they
 * look up methods and components or postpone work until the whole tree exists. An exception on the
 * way undoes the build and is passed on unchanged.
 */
#include "FormReader.h"

#include <set>

#include "FormClasses.h"
#include "FormParser.h"
#include "platform/ExtCtrls.h"

namespace platform {

namespace {

class TBuilder final : public form::TBuildContext {
public:
    TBuilder(TCustomForm& root, const TPublisher& published, const AnsiString& source)
        : FRoot(root), FPublished(published), FSource(source) {}

    void Build(const form::TNode& tree, const AnsiString& className) {
        // Checked before the first change to the form; the names must match exactly, case
        // included.
        if (tree.ClassName != className)
            Fail(tree.Line, "the form describes " + tree.ClassName + ", not " + className);
        if (!tree.Name.empty()) FRoot.SetName(tree.Name);
        SetProperties(FRoot, form::FormClass(), tree);
        for (const form::TNode& child : tree.Children) Create(child, FRoot);
        // Postponed work runs only now, when every object exists, so it may name a component that
        // stands further down in the text.
        for (const auto& resolve : FFixups) resolve();
        // The reverse of the check in Bind: there a named component must have a field, here each
        // published field must have received a component.
        for (const AnsiString& field : FPublished.FieldNames())
            if (!FBound.count(field)) Fail(tree.Line, "field " + field + " of " + className + " has no component");
    }

    // Deletes what the build created, the latest first.
    void Undo() noexcept {
        // Parents were recorded before their children, so going backwards deletes a child while
        // its parent still exists.
        for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
        FCreated.clear();
    }

    const AnsiString& Source() const override { return FSource; }

    // The reference points into the publisher, which ReadFormText keeps only while the form is
    // read, so a setter must not hold on to it.
    const TPublisher::TMethod& Method(const AnsiString& name, int line) const override {
        if (const auto* m = FPublished.FindMethod(name)) return *m;
        Fail(line, "method " + name + " not found in " + FRoot.Name());
    }

    void Fixup(std::function<void()> resolve) override { FFixups.push_back(std::move(resolve)); }

    TComponent& FindComponent(const AnsiString& name, int line) const override {
        if (TComponent* c = FRoot.FindComponent(name)) return *c;
        Fail(line, "component " + name + " not found");
    }

private:
    void Create(const form::TNode& node, TComponent& parent) {
        const form::TClassInfo* info = form::FindClass(node.ClassName);
        if (!info) Fail(node.Line, "unknown class " + node.ClassName);
        // Names must be unique, because fields and component lookups both go by name; the check
        // comes before anything is created.
        if (!node.Name.empty() && FRoot.FindComponent(node.Name))
            Fail(node.Line, "a second component named " + node.Name);

        auto* notebook = dynamic_cast<TNotebook*>(&parent);
        const bool isPage = node.ClassName == "TPage";
        // The two conditions must agree: this catches a TPage whose parent is no notebook as well
        // as any other class placed directly in a notebook.
        if (isPage != (notebook != nullptr))
            Fail(node.Line, isPage ? "a TPage outside a notebook" : "a notebook holds only TPage objects");
        // Pages belong to their notebook; everything else to the form.
        TComponent* owner = &FRoot;
        if (isPage) owner = notebook;
        TComponent* c = info->Create(owner);
        // Recorded at once, so that a failure in any later step still lets Undo delete it. Pages
        // stay out of the list because their notebook owns them, and listing them too would delete
        // them twice.
        if (!isPage) FCreated.push_back(c);
        c->SetName(node.Name);
        Attach(*c, parent, node);
        SetProperties(*c, *info, node);
        Bind(*c, node);
        for (const form::TNode& child : node.Children) Create(child, *c);
    }

    void Attach(TComponent& c, TComponent& parent, const form::TNode& node) {
        if (auto* control = dynamic_cast<TControl*>(&c)) {
            auto* winParent = dynamic_cast<TWinControl*>(&parent);
            // Both button classes are windowed controls and would pass the cast, so they are
            // refused by name as parents.
            if (!winParent || dynamic_cast<TButton*>(&parent) || dynamic_cast<TRadioButton*>(&parent))
                Fail(node.Line, node.ClassName + " cannot be placed in " + NameOf(parent));
            control->SetParent(winParent);
        } else if (auto* action = dynamic_cast<TAction*>(&c)) {
            auto* list = dynamic_cast<TActionList*>(&parent);
            if (!list) Fail(node.Line, "an action belongs in an action list, not in " + NameOf(parent));
            action->SetActionList(list);
        } else if (&parent != &FRoot) {
            // Whatever is neither a control nor an action has no parent to be set, so it may stand
            // only at the top level of the form.
            Fail(node.Line, node.ClassName + " belongs directly in the form, not in " + NameOf(parent));
        }
    }

    void Bind(TComponent& c, const form::TNode& node) {
        // An object without a name needs no field; a named one must have it.
        if (node.Name.empty()) return;
        const auto* setter = FPublished.FindField(node.Name);
        if (!setter) Fail(node.Line, "component " + node.Name + " has no field in " + FRoot.Name());
        // The setter sees only the component, not its place in the text, so its error is raised
        // again with the node's line.
        try {
            (*setter)(c);
        } catch (const EFormError& e) {
            Fail(node.Line, e.Message());
        }
        FBound.insert(node.Name);
    }

    void SetProperties(TComponent& c, const form::TClassInfo& info, const form::TNode& node) {
        // Starts empty for each object, and a dotted name counts as a whole: Font.Height and
        // Font.Color may both appear, Font.Height twice may not.
        std::set<AnsiString> seen;
        for (const form::TProperty& p : node.Properties) {
            const form::TPropertyInfo* prop = info.FindProperty(p.Name);
            if (!prop) Fail(p.Line, "unknown property " + p.Name + " of " + node.ClassName);
            if (!seen.insert(p.Name).second) Fail(p.Line, "property " + p.Name + " set twice");
            prop->Set(c, p.Value, *this);
        }
    }

    static AnsiString NameOf(const TComponent& c) { return c.Name().empty() ? AnsiString("an unnamed object") : c.Name(); }

    TCustomForm& FRoot;
    const TPublisher& FPublished;
    const AnsiString& FSource;
    std::vector<TComponent*> FCreated;
    std::vector<std::function<void()>> FFixups;
    std::set<AnsiString> FBound;
};

// What the description may set of the form itself, put back when reading
// fails, so that a failed read leaves the form as it found it.
class TRootState {
public:
    // Copies the values, since the build overwrites the originals. A form property that the
    // description can newly set has to be added both here and in Restore, or a failed read would
    // leave it changed.
    explicit TRootState(const TCustomForm& form)
        : FName(form.Name()), FCaption(form.Caption()), FTag(form.Tag()), FLeft(form.Left()), FTop(form.Top()),
          FWidth(form.Width()), FHeight(form.Height()), FAnchors(form.Anchors()), FColor(form.Color()),
          FFont(form.Font()), FParentFont(form.ParentFont()), FTabOrder(form.TabOrder()),
          FPixelsPerInch(form.PixelsPerInch()), FOnCloseQuery(form.OnCloseQuery) {}

    void Restore(TCustomForm& form) const {
        form.SetName(FName);
        form.SetCaption(FCaption);
        form.SetTag(FTag);
        form.SetBounds(FLeft, FTop, FWidth, FHeight);
        form.SetAnchors(FAnchors);
        form.SetColor(FColor);
        form.SetFont(FFont);
        form.SetParentFont(FParentFont);
        form.SetTabOrder(FTabOrder);
        form.SetPixelsPerInch(FPixelsPerInch);
        form.OnCloseQuery = FOnCloseQuery;
    }

private:
    AnsiString FName, FCaption;
    std::intptr_t FTag;
    int FLeft, FTop, FWidth, FHeight;
    TAnchors FAnchors;
    TColor FColor;
    TFont FFont;
    bool FParentFont;
    int FTabOrder;
    int FPixelsPerInch;
    TCloseQueryEvent FOnCloseQuery;
};

}  // namespace

void ReadForm(TCustomForm& root, const AnsiString& className, const TPublisher& published, std::string_view text,
              const AnsiString& source) {
    // Parsing comes before the snapshot and the builder, so malformed text throws while the form
    // is still untouched.
    const form::TNode tree = form::Parse(text, source);
    const TRootState before(root);
    TBuilder builder(root, published, source);
    try {
        builder.Build(tree, className);
    } catch (...) {
        // The components go first, then the fields that pointed to them are reset, and last the
        // form gets its own settings back. This holds for any exception, not just EFormError.
        builder.Undo();
        published.ClearFields();
        before.Restore(root);
        throw;
    }
}

}  // namespace platform
