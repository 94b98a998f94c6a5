// Objects, components and their ownership.
//
// Ownership: a component is deleted by its Owner; deleting a component first
// deletes everything it owns, the last created first. A component deleted
// by other means leaves its owner's list.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/SysUtils.h"

namespace platform {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// The checked cast of an event's Sender.
template <class T>
T& As(TObject* object) {
    if (auto* typed = dynamic_cast<T*>(object)) return *typed;
    throw EInvalidCast("Invalid class typecast");
}

// Handlers receive the object whose event fired.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const AnsiString& Name() const { return FName; }
    void SetName(AnsiString name) { FName = std::move(name); }
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t tag) { FTag = tag; }

    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(std::size_t(index)); }
    TComponent* FindComponent(std::string_view name) const;

protected:
    // Deletes what this component owns; derived destructors call it first
    // when owned components still need the derived part while they go.
    void DestroyComponents();

private:
    TComponent* FOwner;
    AnsiString FName;
    std::intptr_t FTag = 0;
    std::vector<TComponent*> FComponents;
};

}  // namespace platform
