#include "guide/GuidePage.h"

#include "guide/GuideReply.h"
#include "ui/overlays/Messages.h"

void GuidePage::goBack()
{
    if (Page* search = std::exchange(searchVC, nullptr))
        search->goBack();
    else
        close();
}

void GuidePage::showSearch(SearchKind kind, const QString& city)
{
    const Action cancelBtnClick{this, [this] { searchVC = nullptr; }};
    searchVC = embed(routes::make(routes::HealthSearch{kind, city, cancelBtnClick}), bounds());
}

GuidePage::Answers GuidePage::startLoading(OnReply granted, Action refused)
{
    load = std::make_unique<QObject>();
    showLoadingView();
    const auto succeed = [this, granted](const QJsonValue& result) {
        removeLoadingView();
        granted(result);
    };
    const auto fail = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    const auto refuse = [fail, refused](const RequestError& error) {
        refused();
        fail(error);
    };
    return {guideResult({load.get(), succeed}, {load.get(), refuse}), {load.get(), fail}};
}
