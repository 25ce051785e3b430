#pragma once

#include "platform/core/LatestRequest.h"
#include "routes/InfoRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// What the pages of the guide share: a search laid over the page, and loading under the overlay.
class GuidePage : public ZVSuperViewController {
public:
    /// Closes the search first.
    void goBack() override;

protected:
    using SearchKind = routes::HealthSearch::Kind;

    void showSearch(SearchKind kind, const QString& city = {});

    template <class Value>
    struct Answers {
        Callback<Value> result;
        OnError failure;
    };
    /// Shows the loading overlay until one of these has been called. `granted` receives what the call hands
    /// on; a failure is shown, after `refused` when the server answered. The answers of an earlier load
    /// lapse.
    template <class Value>
    Answers<Value> startLoading(Callback<Value> granted, Action refused = {})
    {
        const QObject* request = beginLoad();
        const auto succeed = [this, granted](Value value) {
            removeLoadingView();
            granted(value);
        };
        return {{request, succeed}, failureOf(request, std::move(refused))};
    }

private:
    /// Shows the loading overlay, and ends the answers of an earlier load.
    const QObject* beginLoad();
    OnError failureOf(const QObject* request, Action refused);

    QPointer<Page> searchVC;
    LatestRequest load;
};
