#include "community/people/PeopleModule.h"

#include "community/people/messages/UQHealthCircleMessageVC.h"

void registerPeopleModule()
{
    routes::add<routes::CircleMessages, UQHealthCircleMessageVC>();
}
