#include "app/outside/WeChatPayment.h"

#include "platform/controls/Alert.h"

void showWeChatPaymentResult(int errorCode)
{
    showAlert("支付结果", QString("errcode:%1").arg(errorCode), {{"OK"}})->outlivePage();
}
