#pragma once

#include "Common/http/Parameters.h"

#include <QUrl>

/// Where the operator's addresses begin: a host of the settings' [hosts] section and a path prefix.
/// A host that is not named there is `default`.
enum class Base {
    Main,         ///< main: "V2.0/"
    MainRoot,     ///< main
    Hospital,     ///< main: "hos/"
    Examination,  ///< main: "hos/examine/"
    Plan,         ///< main: "hos/departhealthplan/"
    H5,           ///< main: "h5/"
    User,         ///< user: "V2.0/"
    UserTest,     ///< user_test: "userapi_test/V2.0/"
    App,          ///< app: "V2.0/"
    AppRoot,      ///< app
    Second,       ///< second: "V2.0/"
    SecondRoot,   ///< second
    Data,         ///< data: "api/"
    DataPlatform, ///< data_platform: the public-address look-up
    BoxAuthTest,  ///< box_auth_test: authorisation on the hospital's Wi-Fi box
    Portal,       ///< portal: the hospital Wi-Fi's portal
    AdServer,     ///< ad_server: the operator's own advertisements
    StaticWeb,    ///< static_web
    Image,        ///< image
    Download,     ///< download: the application's download page
    Interception, ///< interception: addresses by which web pages ask for an action
};

/// The one place where addresses are put together. They are kept as encoded text.
namespace Address {

/// Always ends in "/".
QString base(Base base);
/// The path is appended as written (a leading slash, a fixed query or a bare "?" stay), then the pairs.
/// A value that belongs in the path goes through encode() first.
QString make(Base base, const QString& path, const Parameters& parameters = {});
/// Appends the pairs to whatever query the address has, before any fragment.
QString withQuery(const QString& address, const Parameters& parameters);

/// Encodes one query value or path segment.
QString encode(const QString& value);
/// Makes a ready-made address fit to send: escapes what may stand nowhere in one (blanks, Chinese text,
/// braces) and leaves delimiters and existing escapes alone.
QString escape(const QString& address);

/// An address on the outside service `name` of the [partners] section, or the empty text when that is
/// not set; a request for the empty address fails cleanly. Without a path it is the setting as written.
QString partner(const QString& name, const QString& path = {}, const Parameters& parameters = {});

/// Whether scheme, host and port are those of an entry of [hosts]. Only these learn who the user is.
bool isOperatorHost(const QUrl& url);
/// An operator host, or one listed under hosts/trusted, whose pages may ask who the user is.
bool isTrustedHost(const QUrl& url);

} // namespace Address

/// A signing word, partner id or secret of the [keys] section; empty when it is not set.
QString configuredKey(const QString& name);
