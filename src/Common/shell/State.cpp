#include "Common/shell/State.h"

#include "Common/Notifications.h"

shell::State& shell::state()
{
    return shared<State>();
}

void shell::setPedometerRedIsVisble(bool visible)
{
    state().isTimeRed = visible;
    Notifications::ShowAwardRedView.post(visible);
}
