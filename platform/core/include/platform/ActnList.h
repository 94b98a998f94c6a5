// Actions: one command that buttons show and run.
//
// The update cycle: OnUpdate runs when the application goes idle and once
// more right before every execution; Execute runs OnExecute only when the
// action is Enabled after that update. Clients (buttons) mirror the action's
// Caption and Enabled.
#pragma once

#include <vector>

#include "platform/Classes.h"

namespace platform {

class TAction;

// A control that shows an action.
class TActionClient {
public:
    virtual void ActionChanged(TAction& action) = 0;
    virtual void ActionDestroyed(TAction& action) = 0;

protected:
    ~TActionClient() = default;
};

class TActionList : public TComponent {
public:
    using TComponent::TComponent;
    ~TActionList() override;

    // Runs the update of every action, for the idle cycle.
    void UpdateActions();

private:
    friend class TAction;
    std::vector<TAction*> FActions;
};

class TAction : public TComponent {
public:
    using TComponent::TComponent;
    ~TAction() override;

    TActionList* ActionList() const { return FActionList; }
    void SetActionList(TActionList* list);

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(std::string_view caption);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

    // Runs OnUpdate.
    void Update();
    // Updates, then runs OnExecute if the action is enabled.
    void Execute();

    void AddClient(TActionClient& client);
    void RemoveClient(TActionClient& client);

private:
    friend class TActionList;
    void NotifyClients();
    TActionList* FActionList = nullptr;
    AnsiString FCaption;
    bool FEnabled = true;
    std::vector<TActionClient*> FClients;
};

using TCustomAction = TAction;

}  // namespace platform
