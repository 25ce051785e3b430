#include "reminders/RemindersModule.h"

void registerRemindersModule() {}
