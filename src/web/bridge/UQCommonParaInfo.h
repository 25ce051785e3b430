#pragma once

#include "platform/core/Callback.h"

#include <QJsonObject>
#include <QUrl>

/// The facts about the user and the device that web pages may ask for.
namespace UQCommonParaInfo {

/// Answers with a text for each known name of the comma-separated list: at once, unless "ip" has to be
/// looked up. Who the user is, which device and hospital network this is and where it is (its addresses
/// among that) go only to a trusted `origin`.
void getParaDic(const QString& names, const QUrl& origin, Callback<const QJsonObject&> done);

/// The pages' code for the SIM's carrier.
QString checkCarrier();
QString checkCarrier(const QString& mobileNetworkCode);

} // namespace UQCommonParaInfo
