/*
 * Actions hold a caption, an enabled flag and two handlers, and pass each change on to the clients
 * registered with them. List and action point at each other, so the destructor of either clears
 * the link on the other side.
 */
#include "platform/ActnList.h"

#include <algorithm>

namespace platform {

TActionList::~TActionList() {
    for (TAction* a : FActions) a->FActionList = nullptr;
}

void TActionList::UpdateActions() {
    // A copy: an update handler may add or remove actions.
    const auto actions = FActions;
    for (TAction* a : actions) a->Update();
}

TAction::~TAction() {
    SetActionList(nullptr);
    // Copied and emptied first, so a client that calls RemoveClient from ActionDestroyed does not
    // disturb the loop.
    const auto clients = FClients;
    FClients.clear();
    for (TActionClient* c : clients) c->ActionDestroyed(*this);
}

void TAction::SetActionList(TActionList* list) {
    if (list == FActionList) return;
    if (FActionList) std::erase(FActionList->FActions, this);
    FActionList = list;
    if (FActionList) FActionList->FActions.push_back(this);
}

void TAction::SetCaption(std::string_view caption) {
    if (caption == FCaption) return;
    FCaption = AnsiString(caption);
    NotifyClients();
}

void TAction::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    NotifyClients();
}

void TAction::Update() {
    if (OnUpdate) OnUpdate(this);
}

void TAction::Execute() {
    // Runs OnUpdate first, so a handler that disables the action there stops this very execution.
    Update();
    if (FEnabled && OnExecute) OnExecute(this);
}

void TAction::AddClient(TActionClient& client) {
    if (std::find(FClients.begin(), FClients.end(), &client) == FClients.end()) FClients.push_back(&client);
}

void TAction::RemoveClient(TActionClient& client) { std::erase(FClients, &client); }

void TAction::NotifyClients() {
    for (TActionClient* c : FClients) c->ActionChanged(*this);
}

}  // namespace platform
