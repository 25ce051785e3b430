#pragma once

#include "Common/shell/NetworkState.h"
#include "platform/core/NotificationCenter.h"

#include <QJsonObject>
#include <QStringList>

enum class PlanStatus { Ended = 1, TaskFinished = 2, Started = 3, StartDateReset = 4 };
/// A push message as the push service read it, in models/PushMessage.h, which its posters and observers
/// include.
struct PushMessage;

/// The events that cross modules. One that stays inside a module is declared there.
namespace Notifications {

// Start-up and life cycle

/// The first network check has answered, so a stored account may now log in.
inline constexpr Notification<> LoginOldData{"loginOldData"};
/// Follows the second start-up wave. Nothing observes it: the home page asks for the hot activity itself,
/// when its prompt row has nothing else to say.
inline constexpr Notification<> RequestActivity{"requestActivity"};
/// The application has come back to the front.
inline constexpr Notification<> BecomeActive{"kBecomeActive"};
/// A tapped push message, for the home page to open once the user is logged in.
inline constexpr Notification<PushMessage> PushHealthVC{"pushHealthVC"};
/// The same for a tapped local notification.
inline constexpr Notification<QJsonObject> LocalPushVC{"kLocalPushVC"};

// Network and location

inline constexpr Notification<NetworkState> AppNetChanged{"appNetChanged"};
/// Follows every AppNetChanged: the hospital may be another one now.
inline constexpr Notification<> SetHospitalName{"setHospitalName"};
inline constexpr Notification<> WifiStateHideState{"wifiStateHideState"};
/// The first position of this run is known.
inline constexpr Notification<> GetFirstLocationTion{"getFirstLocationTion"};
/// The city is known. Nothing observes it: the pages that need the city ask the location service.
inline constexpr Notification<> GetLocationTion{"GetLocationTion"};

// The user

/// After a login and after a logout.
inline constexpr Notification<> LoginStatusChange{"kLoginStatusChange"};
inline constexpr Notification<> LoginSuccess{"kLoginSuccessKey"};
/// A login could not be stored, as on a full disk: it lasts this run only.
inline constexpr Notification<> LoginNotKept{"loginNotKept"};
inline constexpr Notification<> LoginOut{"kLoginOut"};
/// The login type, or what the user may do on the network, has changed.
inline constexpr Notification<> UserStatusChanged{"userStatusChanged"};
/// Asks my center to log in with the stored account and password. No component posts it: a kept login
/// comes back at start-up with its session (LoginOldData). My center still answers it.
inline constexpr Notification<> AutoLogin{"autoLogin"};
/// The automatic login has ended, well or badly.
inline constexpr Notification<> AutoLoaingResult{"autoLoaingResult"};
/// A login has finished, or a notice over the page has gone. Nothing observes it: no page hides its bar
/// for either.
inline constexpr Notification<> ShowNavBar{"showNavBar"};
/// The department that the user follows has changed.
inline constexpr Notification<> DepartChange{"kUQDepartChange"};

// Messages and favourites

/// The count of unread messages should be fetched again.
inline constexpr Notification<> HomeMessageCount{"HomeMessageCountNotification"};
/// A booking has been made. Nothing observes it: my center has no count of new bookings to fetch.
inline constexpr Notification<> RequestMyNewRead{"requestMyNewRead"};
inline constexpr Notification<> FavoriteStatusChange{"kfavoriteStatusChange"};
/// A video's favourite was added or removed on its page. No component posts it, since this application has
/// no video page; the favourite videos still reload on it.
inline constexpr Notification<> MovieDetailHasChange{"kmovieDetailHasChange"};
/// A social client has answered a share: true when it went out.
inline constexpr Notification<bool> ShareResult{"ShareResult"};

// Points and orders

/// Whether the welfare tab's red dot is to be visible.
inline constexpr Notification<bool> ShowAwardRedView{"showAwardRedView"};
inline constexpr Notification<> UserSignedChange{"kUserSignedChange"};
/// A health task is about to be celebrated, and has then been stored as finished.
inline constexpr Notification<> TaskAlertView{"taskAlertView"};
/// The celebrated task has been stored as finished. Nothing observes it: the ask page hears TaskAlertView.
inline constexpr Notification<> FinshTaskOfAlertView{"finshTaskOfAlertView"};
/// The id of a mall order that was paid, cancelled or has expired.
inline constexpr Notification<QString> OrderStatusDidChanged{"UQOrderStatusDidChanged"};
inline constexpr Notification<> CardOrderStatusChange{"OrderStatusChangeNotification"};
/// A withdrawal has been submitted.
inline constexpr Notification<> TakeCashAdded{"UQTakeCashViewControllerAddTakeNotification"};

// Reminders and plans

inline constexpr Notification<> MedicationRemindChanged{"UQMedicationRemindChangedNotification"};
/// The id of a dose that was taken.
inline constexpr Notification<qint64> MedicationRemindSigned{"UQMedicationRemindSignedNotification"};
inline constexpr Notification<PlanStatus> RecoveredPlanStatusChanged{
    "UQRecoveredPlanStatusChangedNotification"};
/// A health plan was joined or left. Nothing observes it.
inline constexpr Notification<> MyHealthPlansChange{"MyHealthPlansChange"};

// Community

inline constexpr Notification<> FreshMyCircleMessage{"SHFreshMyCircleMessage"};
inline constexpr Notification<> DidJoinOrQuitCircle{"DidJoinOrQuitCircle"};
/// The id and the name of the circle that was picked for a new post.
inline constexpr Notification<qint64, QString> DidSelectCircle{"UQDidSelectCircleNotification"};
/// The id of a post that the user has replied to.
inline constexpr Notification<qint64> DidCommentTieZi{"UQDidCommentTieZi"};
/// Someone was followed or unfollowed. No component posts it: following changes only the page where it is
/// done. The feed of all posts still loads anew on it.
inline constexpr Notification<> DidWatchOrNotPerson{"DidWatchOrNotPerson"};
/// The ids of questions that are gone.
inline constexpr Notification<QStringList> QADeleteNotice{"QADeleteNotice"};

} // namespace Notifications
