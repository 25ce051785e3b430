#include "services/LoginGate.h"

#include "Common/session/ZVUser_Info.h"
#include "platform/core/Runtime.h"
#include "routes/AccountRoutes.h"

namespace {

constexpr Duration LoginPageDelay = 500ms;

bool showsLoginPage(const NavigationStack* stack)
{
    if (!stack)
        return false;
    const std::type_index top = stack->topPage()->route;
    return top == typeid(routes::PromptLogin) || top == typeid(routes::PasswordLogin);
}

} // namespace

void PublicConfig::authenticateRun(const Action& action)
{
    if (ZVUser_Info::hasLogin())
        action();
    else
        jumpLogin();
}

void PublicConfig::authenticateRun(const Action& action, bool /*jumpAnima*/)
{
    authenticateRun(action);
}

void ZVUser_Info::authenticateRun(const Action& action)
{
    PublicConfig::authenticateRun(action);
}

void PublicConfig::authenticateRun(const Action& action, const Action& gaveUp, NavigationStack* nav)
{
    if (ZVUser_Info::hasLogin())
        return action();
    if (isCurentLoginVC())
        return;

    // A second tap, or an automatic login, may get in during the delay.
    const auto open = [action, gaveUp, stack = QPointer(nav)] {
        if (ZVUser_Info::hasLogin())
            action();
        else if (!isCurentLoginVC() && !showsLoginPage(stack))
            routes::push(routes::PromptLogin{.loginSuccess = action, .waiverSuccess = gaveUp}, stack);
    };
    Clock::after(LoginPageDelay, {appLifetime(), open});
}

void PublicConfig::jumpLogin()
{
    if (!ZVUser_Info::hasLogin() && !isCurentLoginVC())
        routes::push(routes::PromptLogin{});
}

bool PublicConfig::isCurentLoginVC()
{
    return showsLoginPage(routes::mainNav());
}

bool PublicConfig::jumpToLoginSuperVC(NavigationStack* nav, bool animated)
{
    NavigationStack* stack = nav ? nav : routes::mainNav();
    Page* login = routes::find<routes::PromptLogin>(stack);
    if (!login)
        return false;
    if (const qsizetype index = stack->pages().indexOf(login); index > 0)
        stack->popTo(stack->pages()[index - 1], animated);
    return true;
}
