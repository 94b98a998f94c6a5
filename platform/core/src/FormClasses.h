// The classes a form may name and the properties each accepts.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "FormParser.h"
#include "platform/Forms.h"

namespace platform::form {

// What a property setter may need beyond its value.
class TBuildContext {
public:
    virtual ~TBuildContext() = default;
    [[noreturn]] void Fail(int line, const AnsiString& what) const {
        throw EFormError(Source() + " line " + std::to_string(line) + ": " + what);
    }
    // Names the form in messages.
    virtual const AnsiString& Source() const = 0;
    virtual const TPublisher::TMethod& Method(const AnsiString& name, int line) const = 0;
    // Resolves a component reference once the whole tree exists.
    virtual void Fixup(std::function<void()> resolve) = 0;
    virtual TComponent& FindComponent(const AnsiString& name, int line) const = 0;
};

using TSetter = std::function<void(TComponent&, const TValue&, TBuildContext&)>;

struct TPropertyInfo {
    const char* Name;
    TSetter Set;
};

struct TClassInfo {
    const char* Name;
    const TClassInfo* Parent;
    // Creates an instance; null for the form class, which exists already.
    std::function<TComponent*(TComponent* owner)> Create;
    std::vector<TPropertyInfo> Properties;

    const TPropertyInfo* FindProperty(std::string_view name) const;
};

// A class a form may create by name; null when unknown.
const TClassInfo* FindClass(std::string_view name);
// The properties of the form itself.
const TClassInfo& FormClass();

}  // namespace platform::form
