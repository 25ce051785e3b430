#pragma once

#include "platform/core/Callback.h"

/// Secrets kept between runs, in the system's keyring. Reads are served from memory.
/// A simulated device has no keyring.
namespace SecretStore {

/// What becomes of a secret that no keyring will take.
enum class WithoutKeyring {
    KeepInFile, ///< in a file that only its owner can read
    Forget,     ///< in memory, for this run only
};

/// Fetches what the keyring holds; to be called once at start-up, before the first read.
/// `done` runs at once when there is nothing to fetch.
void load(Action done);

/// The empty text when nothing is stored.
QString value(const QString& key);
/// The empty text removes the entry.
void set(const QString& key, const QString& value, WithoutKeyring fallback);
void remove(const QString& key);

} // namespace SecretStore
