#include "account/form/AccountPage.h"

#include "account/form/FormMessages.h"
#include "account/login/LoginReply.h"
#include "api/AccountCalls.h"
#include "routes/AccountRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

void AccountPage::leaveAccountPages(NavigationStack* stack, bool animated)
{
    if (!stack)
        return;
    const QList<Page*> pages = stack->pages();
    Page* smsLogin = routes::find<routes::PromptLogin>(stack);
    qsizetype opener = (smsLogin ? pages.indexOf(smsLogin) : pages.size()) - 1;
    while (opener > 0 && dynamic_cast<AccountPage*>(pages[opener]))
        --opener;
    if (opener >= 0 && pages[opener] != stack->topPage())
        stack->popTo(pages[opener], animated);
}

void AccountPage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    uqBgView()->setOnTap({this, [] { Window::current().endEditing(); }});
}

Button* AccountPage::addSubmitButton(const Frame& frame, const QString& title, const Action& submit)
{
    auto* button = uqBgView()->add<Button>(frame, title, Theme::ActionTitle);
    button->filled(Theme::Blue, 4)->setBackgroundColor(Theme::Disabled, Button::Disabled);
    button->setOnTap(submit);
    return button;
}

void AccountPage::addLink(const Frame& frame, const QString& title, Qt::Alignment align, const Action& action)
{
    uqBgView()
        ->add<Button>(frame, title,
                      TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText, .align = align})
        ->setOnTap(action);
}

void AccountPage::requestCode(const QString& phone, const QString& type, const Action& sent,
                              const Action& failed)
{
    HTTPRequest::getValicodeWithPhone(phone, type, whenGranted(sent), whenFailed(failed));
}

void AccountPage::checkCode(const QString& phone, const QString& code, const Action& accepted)
{
    Window::current().endEditing();
    if (code.isEmpty())
        return toast("请输入验证码");
    showLoadingView("正在校验验证码...");
    // The server checks every code under this type, whatever it was asked for.
    HTTPRequest::realValicodeWithPhone(phone, CodeType::Registration, code, whenGranted(accepted),
                                       whenFailed());
}

Action AccountPage::whenGranted(const Action& granted)
{
    return {this, [this, granted] {
                removeLoadingView();
                granted();
            }};
}

OnError AccountPage::whenFailed(const Action& failed)
{
    return {this, [this, failed](const RequestError& error) {
                removeLoadingView();
                if (error.isRefusal())
                    showRefusal(error);
                else
                    toast(failureText(error));
                failed();
            }};
}

OnReply AccountPage::whenLoggedIn(const StoreLogin& store, const Action& carryOn)
{
    return {appLifetime(), [page = QPointer(this), store, carryOn](const QJsonValue& user) {
                if (grantsLogin(user))
                    store(user.toObject());
                if (!page || !page->navigationController())
                    return;
                page->removeLoadingView();
                if (grantsLogin(user))
                    carryOn();
                else
                    page->showRefusal({});
            }};
}

void AccountPage::showRefusal(const RequestError& refusal)
{
    toast(refusalText(refusal));
}
