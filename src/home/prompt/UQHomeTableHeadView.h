#pragma once

#include "home/prompt/PromptRecords.h"
#include "home/prompt/SpeedCardFlow.h"
#include "platform/core/NotificationCenter.h"
#include "platform/view/View.h"

class Button;
class CycleScrollTextView;
class ImageView;

/// The share of the hospital's bandwidth in use that the strip gives while the speed-up service is off. Drawn
/// once in a run, at start-up, as `shared<CrowdedBandwidth>()`.
struct CrowdedBandwidth {
    int netRand = 0;
};

/// The yellow strip that says what stands between the user and the Internet, or announces an activity.
/// A tap leads to the step that helps.
class UQHomeTableHeadView : public View {
public:
    static constexpr qreal Height = 38;

    enum class Kind {
        None,
        NoNetwork,
        WifiAction, ///< with the online state, which asks for a login or for following an account
        Activity,   ///< with the activity's banner
        Trouble,
        NetworkStatus, ///< with the Wi-Fi manager's prompt
    };

    explicit UQHomeTableHeadView(const Frame& frame);

    /// The strip hides when there is nothing to say.
    void reloadData(Kind kind, const PromptDetails& details = {});
    void reloadNetStatusPrompt(const NetStatusPrompt& prompt)
    {
        reloadData(Kind::NetworkStatus, {.status = prompt});
    }
    /// Says for a few seconds how the speed-up service stands.
    void reFreshStatus();
    /// Suggests, for a few seconds, what to do with a speed-up card.
    void showNeedJsPrompt(const QString& verb);
    /// Starts the text's run from its beginning.
    void updateView();

    /// The activity has been opened.
    Action headViewClick;
    /// The strip has closed itself.
    Action didHide;

private:
    enum class Mark { None, Arrow, Close };

    void showText(const QString& text, Mark mark);
    void showWifiAction();
    void showNetworkStatus();
    void follow();
    void jumpBootH5();
    void jumpActivity();
    void hideHeadView();

    CycleScrollTextView* const titleTextView;
    ImageView* const arrow;
    Button* const rightBtn;
    Kind type = Kind::None;
    PromptDetails details;
    SpeedCardFlow speedCards;
    Timer hiding;
};

namespace Notifications {
inline constexpr Notification<> HomeViewWillAppear{"homeViewWillAppear"};
}
