#pragma once

#include "Common/shell/Provider.h"
#include "platform/core/Callback.h"

#include <QJsonObject>

/// Whether the user takes their hospital's push messages. Web pages are told the number.
enum class HospitalPush { Unreadable = -1, NotAsked = 0, Off = 1, On = 2 };

namespace shell {

/// The application's dealings with the push service.
class Push {
public:
    virtual ~Push() = default;

    /// Empty when the push service has given none.
    virtual QString registrationID() const { return {}; }
    virtual void setAlias(const QString& /*alias*/) {}
    /// Answers On, Off or Unreadable, asking the server only while the state is not known.
    virtual void requestHospitalsl(Callback<HospitalPush> done) { done(HospitalPush::Unreadable); }
    /// The state as the push settings have just read or changed it.
    virtual void setJpush_hospital(HospitalPush /*state*/) {}
    /// Acts on a push message that the user has tapped.
    virtual void didReceiveMessageForApns(const QJsonObject& /*payload*/) {}
    /// While a video plays, push messages open nothing.
    virtual void setMovieIsPlaying(bool /*playing*/) {}
};

inline Push& push()
{
    return provider<Push>();
}

} // namespace shell
