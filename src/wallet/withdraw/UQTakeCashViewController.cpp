#include "wallet/withdraw/UQTakeCashViewController.h"

#include "Common/Notifications.h"
#include "api/WalletCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/TextField.h"
#include "platform/pages/NavigationStack.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"
#include "wallet/WalletLook.h"
#include "wallet/withdraw/AmountEntry.h"

namespace {

constexpr qreal BlockGap = 8;
constexpr qreal AccountHeight = 74;
constexpr qreal IconSize = 46;
constexpr qreal IconLeft = 20;
constexpr qreal CaptionWidth = 100;
constexpr qreal CaptionHeight = 18;
constexpr qreal FieldHeight = 24;
constexpr qreal RightInset = 30;
constexpr qreal WarningHeight = 14;

constexpr qreal CashHeight = 131;
constexpr qreal CashInset = 20;
constexpr qreal CashCaptionHeight = 15;
constexpr qreal SignWidth = 20;
constexpr qreal SignHeight = 36;
constexpr qreal SignGap = 18;
constexpr qreal AmountSize = 30;
constexpr qreal BalanceHeight = 16;
constexpr qreal BalanceGap = 12;

constexpr qreal SubmitInset = 10;
constexpr qreal SubmitGap = 25;
constexpr qreal SubmitHeight = 35;
constexpr qreal SubmitRadius = 5;

constexpr QColor WarningRed{255, 1, 1};
constexpr QColor LineGrey{153, 153, 153};

QString balanceText(std::optional<qint64> cents)
{
    return "当前余额：" + priceText(cents);
}

} // namespace

void UQTakeCashViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    Analytics::event("Money_vist", "余额提现页面访问");
    setCurrentTitle("提现");
    setBackgroundColor(Theme::GroupedBackground);
    layOut();
    requestData();
}

void UQTakeCashViewController::layOut()
{
    accountView = add<View>({0, Screen::NavBarHeight + BlockGap, Screen::Width, AccountHeight});
    accountView->setBackgroundColor(Qt::white);
    auto* icon = accountView->add<ImageView>({IconLeft, (AccountHeight - IconSize) / 2, IconSize, IconSize},
                                             Picture("icon_duobao_zhifubao"));
    auto* caption = accountView->add<Label>(
        {icon->right() + 10, icon->top() + 2, CaptionWidth, CaptionHeight}, "支付宝账号：",
        TextStyle{.size = Theme::HeadingSize, .color = WalletLook::Title, .align = Qt::AlignRight});
    const qreal fieldLeft = caption->right() + 3;
    accountTextField = accountView->add<TextField>(
        {fieldLeft, caption->top() + (CaptionHeight - FieldHeight) / 2,
         Screen::Width - RightInset - fieldLeft, FieldHeight},
        QString(), TextStyle{.size = Theme::BodySize, .color = WalletLook::Title});
    accountTextField->setBorder(Theme::LightLine, 1);
    accountTextField->setCornerRadius(4);
    accountTextField->setInsets({6, 0, 6, 0});
    accountTextField->setAccessibleName("支付宝账号");
    // The user checks the account by its start: out of editing, a long one shows from there.
    accountTextField->onEndEditing = {this, [this] { showAccountFromStart(); }};
    accountView->add<Label>({icon->right() + 12, icon->bottom() - 2 - WarningHeight,
                             Screen::Width - icon->right() - 12 - RightInset, WarningHeight},
                            "请仔细核对帐号，以免财产损失",
                            TextStyle{.size = Theme::CaptionSize, .color = WarningRed});

    cashView = add<View>({0, accountView->bottom() + BlockGap, Screen::Width, CashHeight});
    cashView->setBackgroundColor(Qt::white);
    auto* cashCaption =
        cashView->add<Label>({CashInset, CashInset, 200, CashCaptionHeight}, "提现金额",
                             TextStyle{.size = Theme::BodySize, .color = WalletLook::Caption});
    auto* sign = cashView->add<Label>({CashInset, cashCaption->bottom() + SignGap, SignWidth, SignHeight},
                                      "¥", TextStyle{.size = AmountSize, .color = WalletLook::Title});
    const qreal amountLeft = sign->right() + 6;
    cashTextField = cashView->add<TextField>(
        {amountLeft, sign->top(), Screen::Width - RightInset - amountLeft, SignHeight}, QString(),
        TextStyle{.size = AmountSize, .color = WalletLook::Title});
    cashTextField->setAccessibleName("输入提现金额");
    cashTextField->setFilter(&AmountEntry::accepts);
    // Digits of another script, as a full-width keyboard types them, are written as the ones they are.
    cashTextField->onChange = {this, [this](const QString& text) {
                                   const QString written = AmountEntry::normalized(text);
                                   if (written != text)
                                       cashTextField->setText(written, cashTextField->cursorPosition());
                               }};
    cashTextField->onReturn = {this, [this] { cashTextField->endEditing(); }};
    auto* line = cashView->add<Hairline>(
        {amountLeft, cashTextField->bottom() + 1, cashTextField->bounds().width(), Hairline::Thickness},
        LineGrey);
    balanceLabel = cashView->add<Label>(
        {CashInset, line->bottom() + BalanceGap, Screen::Width - CashInset - RightInset, BalanceHeight},
        QString(), TextStyle{.size = Theme::BodySize, .color = WalletLook::Caption});

    submitButton = add<Button>(
        {SubmitInset, cashView->bottom() + SubmitGap, Screen::Width - 2 * SubmitInset, SubmitHeight}, "提交",
        TextStyle{.size = Theme::LargeSize, .color = Qt::white});
    submitButton->setBackgroundColor(WalletLook::Blue);
    submitButton->setCornerRadius(SubmitRadius);
    submitButton->setOnTap({this, &UQTakeCashViewController::onSubmit});
    showBalance();
    setOnTap({this, [this] {
                  accountTextField->endEditing();
                  cashTextField->endEditing();
              }});
}

void UQTakeCashViewController::dismissLoading()
{
    if (loading)
        loading->dismiss(false);
}

void UQTakeCashViewController::requestData()
{
    loading = showLoading("努力加载中...", this);
    const auto arrived = [this](const QString& account, qint64 cents) {
        dismissLoading();
        accountTextField->setText(account, 0);
        restCents = cents;
        showBalance();
    };
    const auto failed = [this](const RequestError& error) {
        dismissLoading();
        showError(error.message(), this);
    };
    UQHomeRequest::getMyRestTreasureWithCompletion({this, arrived}, {this, failed});
}

void UQTakeCashViewController::showAccountFromStart()
{
    accountTextField->setText(accountTextField->text(), 0);
}

/// Nothing is withdrawn against a balance that has not come: the button waits for it.
void UQTakeCashViewController::showBalance()
{
    balanceLabel->setText(balanceText(restCents));
    submitButton->setEnabled(restCents.has_value());
    submitButton->setBackgroundColor(restCents ? WalletLook::Blue : Theme::Disabled);
}

void UQTakeCashViewController::onSubmit()
{
    accountTextField->endEditing();
    cashTextField->endEditing();
    // The overlay covers the page while a submission runs; a key press could still get here.
    if (loading || !restCents)
        return;
    const QString account = accountTextField->text();
    if (account.trimmed().isEmpty())
        return toast("请输入支付宝账号");
    const qint64 cents = AmountEntry::centsOf(cashTextField->text());
    if (cents == 0)
        return toast("请输入提现金额");
    if (cents > *restCents)
        return toast("提现金额大于余额，请重新输入");
    loading = showLoading("正在提交...", this);
    // The money may be on its way: the page stays until the answer says what became of it.
    holdPage(true);
    const auto failed = [this](const RequestError& error) {
        dismissLoading();
        holdPage(false);
        if (error.mayHaveBeenDone())
            return unconfirmed();
        showError(error.message(), this);
    };
    UQHomeRequest::addTakeCashWithAccount(account, cents, {this, &UQTakeCashViewController::submitted},
                                          {this, failed});
}

void UQTakeCashViewController::submitted()
{
    dismissLoading();
    holdPage(false);
    Notifications::TakeCashAdded.post();
    UQAlertController::showAlert(" ", "我们将在三个工作日内到账\n请注意查收", "确定", {},
                                 {this, [this](int, const QString&) { leave(); }});
}

void UQTakeCashViewController::unconfirmed()
{
    // The money may have gone, and with it the balance that the form knew: nothing more is withdrawn from
    // here, and the pages with the balance's flows read them again.
    restCents.reset();
    showBalance();
    Notifications::TakeCashAdded.post();
    UQAlertController::showAlert("提现未能确认", "请在余额明细中查看是否已提现\n以免重复提交", "查看余额明细",
                                 {}, {this, [this](int, const QString&) { leave(); }});
}

void UQTakeCashViewController::leave()
{
    NavigationStack* stack = navigationController();
    if (stack && stack->topPage() == this)
        stack->pop();
}
