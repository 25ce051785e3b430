#pragma once

#include "home/prompt/UQHomeTableHeadView.h"
#include "platform/core/LatestRequest.h"

/// The home page's row for the prompt strip. It decides what the strip says; the latest call wins.
class HomePromptRow : public View {
public:
    static constexpr qreal Height = UQHomeTableHeadView::Height;

    explicit HomePromptRow(const Frame& frame);

    /// Whether the row has anything to say.
    bool showPromptView() const { return isDue; }

    /// Chooses the prompt from the network state; where all is well, the current activity.
    void reloadNetStatusPrompt();
    /// Shows the Wi-Fi manager's prompt; an empty one takes the row away.
    void reloadNetStatusPrompt(const QJsonObject& prompt);
    void requestActivity();

    UQHomeTableHeadView* const homeTableHeadView;
    Action onChange;

private:
    using Kind = UQHomeTableHeadView::Kind;

    void activityArrived(const QJsonObject& newest);
    void showPrompt(Kind kind, const PromptDetails& details = {});
    void removeNoNetPromp() { showPrompt(Kind::None); }

    bool isDue = false;
    LatestRequest activityRequest; ///< dropped when a newer prompt overtakes the request
};
