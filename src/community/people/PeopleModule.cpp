#include "community/people/PeopleModule.h"

void registerPeopleModule() {}
