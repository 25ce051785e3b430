#include "guide/GuidePage.h"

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

const QObject* GuidePage::beginLoad()
{
    const QObject* request = load.renew();
    showLoadingView();
    return request;
}

OnError GuidePage::failureOf(const QObject* request, Action refused)
{
    const auto fail = [this, refused](const RequestError& error) {
        if (error.isAnswer())
            refused();
        removeLoadingView();
        showError(error.message(), this);
    };
    return {request, fail};
}
