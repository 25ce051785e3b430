// The messages that pages may send. Names, keys and reply shapes are what the operator's pages use,
// odd spellings included.

#include "Common/http/Address.h"
#include "Common/http/DirectRequests.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "api/AdPings.h"
#include "models/HealthTaskList.h"
#include "services/LoginGate.h"
#include "ui/overlays/Messages.h"
#include "web/FavouriteButton.h"
#include "web/ZVWebViewController.h"
#include "web/bridge/NativeJumps.h"
#include "web/bridge/NotificationPrompt.h"
#include "web/bridge/PhotoUpload.h"
#include "web/bridge/UQCommonParaInfo.h"

namespace {

constexpr int ImpressionPing = 1;
constexpr int ClickPing = 2;

QJsonObject acknowledgement()
{
    return {{"user_id", ""}, {"token", ""}};
}

/// A stranger's page neither learns who the user is or which device this is, nor has requests sent in the
/// user's name.
bool actsForUser(const BridgeMessage& message)
{
    return Address::isTrustedHost(message.origin);
}

void giveParameters(const BridgeMessage& message)
{
    const auto answer = [message](const QJsonObject& values) {
        message.reply(QJsonObject{{"result", values}});
    };
    UQCommonParaInfo::getParaDic(UQstringForKey(message.data, "paramter_name"), message.origin,
                                 {appLifetime(), answer});
}

void sendAdPing(const BridgeMessage& message)
{
    const int type = intForKey(message.data, "type");
    const QString url = UQstringForKey(message.data, "url");
    const auto device =
        actsForUser(message) ? UQPointsShopRequest::Device::Named : UQPointsShopRequest::Device::Withheld;
    if (type == ImpressionPing)
        UQPointsShopRequest::showSecondHandRequest(url, device);
    else if (type == ClickPing)
        UQPointsShopRequest::clickSecondHandRequest(url, device);
}

void askForNotifications(const BridgeMessage& message)
{
    promptForNotifications(UQstringForKey(message.data, "title"), UQstringForKey(message.data, "content"));
}

void showToast(const BridgeMessage& message)
{
    toast(UQstringForKey(message.data, "toast"));
    message.reply({});
}

void finishTask(const BridgeMessage& message)
{
    PublicConfig::finshTaskOfAlertView(intForKey(message.data, "task_id"));
    message.reply(QJsonObject());
}

void showBankResult(const BridgeMessage& message)
{
    toast("支付结果" + textOf(message.data));
    message.reply({});
}

void requestAddresses(const BridgeMessage& message)
{
    for (const QString& address : textsOf(message.data.toArray())) {
        if (actsForUser(message))
            PublicConfig::requestNoEncodeByUrl(address);
        else
            UQPointsShopRequest::httpAsynchronousRequest(address);
    }
    message.reply(QJsonObject());
}

} // namespace

void ZVWebViewController::registerHandlers()
{
    const auto on = [this](const QString& name, auto handler) {
        mywebview->bridge.registerHandler(name, {this, handler});
    };
    on("getParameterHandler", giveParameters);
    on("loginHandler", &ZVWebViewController::logInForPage);
    on("sendAdStatisHandler", sendAdPing);
    on("openNotificationHandler", askForNotifications);
    on("shareHandler", [this](const BridgeMessage& message) {
        sharing.shareActivity(objectForKey(message.data, "paramter_name"), message.reply);
    });
    on("shareHandler1212", &ZVWebViewController::uploadPictures);
    on("nativeHandler", [this](const BridgeMessage& message) {
        // Else a page could stack screens without end.
        if (mywebview->takeTap())
            openNativeScreen(message.data);
        message.reply(acknowledgement());
    });
    on("closeWebHandler", [this](const BridgeMessage& message) {
        message.reply(acknowledgement());
        leave();
    });
    on("createHealthRecordSucHandler", &ZVWebViewController::healthRecordCreated);
    on("setH5TitleHandler", &ZVWebViewController::setPageTitle);
    on("setH5DescriptionHandler", &ZVWebViewController::setPageDescription);
    on("sendToastHandler", showToast);
    on("healthTaskHandler", finishTask);
    on("initCmbSignNetPay", showBankResult);
    on("cmbCallBackSKWY", showBankResult);
    on("flushOrderHandler", &ZVWebViewController::orderStatusReported);
    on("sendHosInfoIdHandler", [this](const BridgeMessage& message) {
        collectBtn->setArticle(UQstringForKey(message.data, "hosInfoId"));
        message.reply(QJsonObject());
    });
    on("requestArrayHandler", requestAddresses);
}

void ZVWebViewController::logInForPage(const BridgeMessage& message)
{
    if (!actsForUser(message))
        return message.reply(acknowledgement());

    const auto loggedIn = [message] {
        const ZVUser_Info& user = ZVUser_Info::getUserInfo();
        message.reply(
            QJsonObject{{"result", QJsonObject{{"user_id", user.my_User_id}, {"token", user.my_token}}}});
    };
    const auto gaveUp = [web = mywebview, message] {
        message.reply(acknowledgement());
        web->goBack();
    };
    PublicConfig::authenticateRun({mywebview, loggedIn}, {mywebview, gaveUp});
}

void ZVWebViewController::uploadPictures(const BridgeMessage& message)
{
    // The pictures go out under the user's login, and their addresses to the page: a stranger's page gets
    // neither, and no page shows the sheet unasked.
    if (!actsForUser(message) || !mywebview->takeTap())
        return;
    // This drops an earlier request, which is then never answered.
    removeLoadingView();
    photoUpload = std::make_unique<PhotoUpload>(message.reply);
    photoUpload->onBusy = {this, &ZVWebViewController::showLoadingView};
    photoUpload->onIdle = {this, &ZVWebViewController::removeLoadingView};
    photoUpload->chooseSource();
}

void ZVWebViewController::healthRecordCreated(const BridgeMessage& message)
{
    message.reply(acknowledgement());
    opener.createHealthRecordSucBlock(UQstringForKey(message.data, "recordId"));
    leave();
}

void ZVWebViewController::setPageTitle(const BridgeMessage& message)
{
    sharing.shareTitle = UQstringForKey(message.data, "title_name");
    setCurrentTitle(sharing.shareTitle);
    message.reply({});
}

void ZVWebViewController::setPageDescription(const BridgeMessage& message)
{
    if (const QString text = UQstringForKey(message.data, "description_name"); !text.isEmpty())
        sharing.shareDescription = text;
    message.reply({});
}

void ZVWebViewController::orderStatusReported(const BridgeMessage& message)
{
    // Only the bank's page, on the origin where its payment was opened, reports on that payment.
    const auto origin = [](const QUrl& url) {
        return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
    };
    if (!opener.cmbPlayBlock || origin(message.origin) != origin(QUrl(opener.url)))
        return message.reply({});
    if (intForKey(message.data, "status") == int(routes::BankPayment::Paid))
        opener.cmbPlayBlock(routes::BankPayment::Paid);
    else
        toastInCenter(UQstringForKey(message.data, "message"));
    message.reply({});
}
