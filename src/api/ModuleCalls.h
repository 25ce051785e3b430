#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQHomeModuleModel.h"

// The home page's functions.

namespace UQHomeRequest {

void getHomePageModuleWithCompletion(Callback<const QList<UQHomeModuleModel>&> success, OnError failure);
void getAllModuleWithCompletion(Callback<const QList<UQAllModuleModel>&> success, OnError failure);
void findModuleWithKey(const QString& key, Callback<const QList<UQHomeModuleModel>&> success,
                       OnError failure);

} // namespace UQHomeRequest
