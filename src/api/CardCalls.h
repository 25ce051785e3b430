#pragma once

#include "api/frame/Callbacks.h"

/// What a card was bought with.
enum class CardPayment { Unstated = 0, Score = 1, Money = 2 };

/// Using a speed-up, TV or membership card. Each hands on the granted reply's message (`errorMsg`, empty when
/// there is none), and then has the network checked again.
namespace HTTPRequest {

void useGoods(const QString& cardId, CardPayment payment, OnText success, OnError failure);
/// Asks whether the card can be used.
void canUserGoods(const QString& cardId, CardPayment payment, OnText success, OnError failure);
/// Reports whether the card has opened the network.
void useGoodsRquestById(const QString& cardId, CardPayment payment, bool opened, OnText success,
                        OnError failure);
/// Asks whether the card can be used, checks the network, and reports the outcome, whose message success
/// receives. A refusal on the way is a failure with the server's message.
void useNewGoods(const QString& cardId, CardPayment payment, OnText success, OnError failure);

} // namespace HTTPRequest
