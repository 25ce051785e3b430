#pragma once

class QString;

namespace ComponentsFactory {

/// Ends the login on this phone and has the pages follow; the server is not told. A refused token ends
/// here, whether a facade or the engine meets it, and so does the notice that the account is used
/// elsewhere. It forgets the user's chosen patient, ends the session and the speed-up service, brings my
/// center and the home page's Wi-Fi view up to date, and posts LoginStatusChange. It does the same when
/// nobody is logged in.
void logout();

/// The operator has refused the login that sent `rejectedToken`. Unless another login has begun since, it
/// ends with PublicConfig::logOutAndJumpRootVC(), and the application says that it has expired.
void endExpiredLogin(const QString& rejectedToken);

} // namespace ComponentsFactory

namespace PublicConfig {

/// Ends the login as ComponentsFactory::logout() does, and has the application close the top page of its
/// main stack.
void logOutAndJumpRootVC();

} // namespace PublicConfig
