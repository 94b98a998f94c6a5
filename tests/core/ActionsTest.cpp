// An action's update cycle without a window: the update runs right before
// every execution, and only an action enabled after it executes.
#include <gtest/gtest.h>

#include "platform/ActnList.h"

using namespace platform;

namespace {

TEST(Action, ExecutesOnlyWhenEnabledAfterTheUpdateBeforeIt) {
    struct TCase {
        const char* Name;
        bool EnabledBefore;
        int UpdateSets;  // -1: no update handler; else the Enabled it sets
        bool Runs;
    };
    const TCase cases[] = {
        {"enabled", true, -1, true},
        {"disabled", false, -1, false},
        {"enabled_by_the_update", false, 1, true},
        {"disabled_by_the_update", true, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAction action(nullptr);
        action.SetEnabled(c.EnabledBefore);
        int updates = 0, runs = 0;
        if (c.UpdateSets >= 0)
            action.OnUpdate = [&](TObject* sender) {
                EXPECT_EQ(sender, &action);
                ++updates;
                action.SetEnabled(c.UpdateSets == 1);
            };
        action.OnExecute = [&](TObject* sender) {
            EXPECT_EQ(sender, &action);
            EXPECT_EQ(updates, c.UpdateSets >= 0 ? 1 : 0) << "executed before its update";
            ++runs;
        };
        action.Execute();
        EXPECT_EQ(runs, c.Runs ? 1 : 0);
    }
}

}  // namespace
