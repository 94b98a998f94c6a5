/*
 * Components form an ownership tree: the constructor enters a component in its owner's list, and
 * the destructor deletes what it owns before leaving that list.
 */
#include "platform/Classes.h"

#include <algorithm>

namespace platform {

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (FOwner) std::erase(FOwner->FComponents, this);
}

void TComponent::DestroyComponents() {
    // Last created first: later components may refer to earlier ones.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        // Already off the list, so its destructor need not search for it there.
        last->FOwner = nullptr;
        delete last;
    }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    for (TComponent* c : FComponents)
        if (!c->FName.empty() && c->FName == name) return c;
    return nullptr;
}

}  // namespace platform
