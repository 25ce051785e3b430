#include "api/ModuleCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

template <class Module>
OnReply modulesFor(const Completion<const QList<Module>&>& completion)
{
    return {appLifetime(), [completion](const QJsonValue& result) {
                if (result.isArray())
                    completion(std::nullopt, recordsFrom<Module>(result));
                else
                    completion(loadError(), {});
            }};
}

} // namespace

void UQHomeRequest::getHomePageModuleWithCompletion(Completion<const QList<UQHomeModuleModel>&> completion)
{
    get(Base::SecondRoot, "V2.0/module/getHomePageModule.json")
        .result(modulesFor(completion), failing(completion));
}

void UQHomeRequest::getAllModuleWithCompletion(Completion<const QList<UQAllModuleModel>&> completion)
{
    get(Base::SecondRoot, "V2.0/module/getAllModule.json")
        .result(modulesFor(completion), failing(completion));
}

void UQHomeRequest::findModuleWithKey(const QString& key,
                                      Completion<const QList<UQHomeModuleModel>&> completion)
{
    get(Base::SecondRoot, "V2.0/module/findModule.json", {{"key", key}})
        .result(modulesFor(completion), failing(completion));
}
