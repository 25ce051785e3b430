#include "api/ModuleCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

template <class Module>
OnReply modulesFor(const Callback<const QList<Module>&>& success, const OnError& failure)
{
    return {appLifetime(), [success, failure](const QJsonValue& result) {
                if (result.isArray())
                    success(recordsFrom<Module>(result));
                else
                    failure(unreadable(loadError()));
            }};
}

} // namespace

void UQHomeRequest::getHomePageModuleWithCompletion(Callback<const QList<UQHomeModuleModel>&> success,
                                                    OnError failure)
{
    get(Read, Base::SecondRoot, "V2.0/module/getHomePageModule.json")
        .result(modulesFor(success, failure), failure);
}

void UQHomeRequest::getAllModuleWithCompletion(Callback<const QList<UQAllModuleModel>&> success,
                                               OnError failure)
{
    get(Read, Base::SecondRoot, "V2.0/module/getAllModule.json")
        .result(modulesFor(success, failure), failure);
}

void UQHomeRequest::findModuleWithKey(const QString& key, Callback<const QList<UQHomeModuleModel>&> success,
                                      OnError failure)
{
    get(Read, Base::SecondRoot, "V2.0/module/findModule.json", {{"key", key}})
        .result(modulesFor(success, failure), failure);
}
