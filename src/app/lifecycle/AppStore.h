#pragma once

#include <QString>

/// What leads the user to the application's page in the store: a new version, or a request for a rating.
namespace AppStore {

/// Opens the address that is set as partners/app_store.
void jumpAppstore();

/// Offers the server's version when it is newer, once for each version.
void checkVersion();
/// Compares the first three parts as numbers, so 2.10 is newer than 2.9.
bool judgeIsNewVersion(const QString& version, const QString& than);

/// Asks for a rating when the server says that it is time.
void requestPJ();

} // namespace AppStore
