#pragma once

struct UQAdvModel;

/// Opens the screen that the entry's route `type` names; an unknown type opens nothing.
void openAdClickRoute(const UQAdvModel& entry);
