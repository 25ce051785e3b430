#include "community/people/PeopleModule.h"

#include "community/people/messages/UQHealthCircleMessageVC.h"
#include "community/people/messages/UQMessageGroupVC.h"

void registerPeopleModule()
{
    routes::add<routes::CircleMessages, UQHealthCircleMessageVC>();
    routes::add<routes::CircleMessageGroups, UQMessageGroupVC>();
}
