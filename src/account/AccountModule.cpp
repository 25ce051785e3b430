#include "account/AccountModule.h"

#include "account/login/ZVPromptLoginViewController.h"

void registerAccountModule()
{
    routes::add<routes::PromptLogin, ZVPromptLoginViewController>();
}
