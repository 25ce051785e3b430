#pragma once

/// Tells the user the code with which WeChat has ended a payment; 0 is success.
void showWeChatPaymentResult(int errorCode);
