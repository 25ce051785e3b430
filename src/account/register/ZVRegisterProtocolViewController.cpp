#include "account/register/ZVRegisterProtocolViewController.h"

#include "platform/web/WebView.h"

#include <QFile>

void ZVRegisterProtocolViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "注册协议";
    setCurrentTitle("注册协议");
    hideLine();

    QFile agreement(":/account/register/regist_agreement.html");
    if (agreement.open(QIODevice::ReadOnly))
        add<WebView>(Screen::BelowNavBar)->loadHtml(QString::fromUtf8(agreement.readAll()));
}
