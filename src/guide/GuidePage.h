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

    struct Answers {
        OnReply result;
        OnError failure;
    };
    /// Shows the loading overlay until one of these has been called. `granted` receives the reply's `result`;
    /// a failure is shown, after `refused` when the server answered. The answers of an earlier load lapse.
    Answers startLoading(OnReply granted, Action refused = {});

private:
    QPointer<Page> searchVC;
    LatestRequest load;
};
