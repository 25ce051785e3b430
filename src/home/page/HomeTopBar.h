#pragma once

#include "platform/core/LatestRequest.h"
#include "platform/view/View.h"

class Label;

/// The blue bar of the home tab: my center, the state of the network in one line, and search.
class HomeTopBar : public View {
public:
    explicit HomeTopBar(const Frame& frame);

    /// Brings the line about the network up to date.
    void netDownRateInfo();

    Action onMyCenter;
    Action onNetwork;
    Action onSearch;

private:
    void showNetwork(const QString& text, const QColor& color);

    Label* netInfoLabel = nullptr;
    LatestRequest rateRequest; ///< renewed when the network changes again
};
