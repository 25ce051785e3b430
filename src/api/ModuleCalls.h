#pragma once

#include "api/frame/Callbacks.h"
#include "api/frame/Completion.h"
#include "models/UQHomeModuleModel.h"

// The home page's functions.

namespace UQHomeRequest {

void getHomePageModuleWithCompletion(Completion<const QList<UQHomeModuleModel>&> completion);
void getAllModuleWithCompletion(Completion<const QList<UQAllModuleModel>&> completion);
void findModuleWithKey(const QString& key, Completion<const QList<UQHomeModuleModel>&> completion);

} // namespace UQHomeRequest
