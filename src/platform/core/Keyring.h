#pragma once

#include <QString>

#include <functional>

/// The desktop's keyring, from QtKeychain, in the module "keyring", which is loaded when it is first used.
struct Keyring {
    enum class Job { Read, Write, Delete };

    /// Starts the job on the service's key. `finished` runs once, with whether it succeeded and, for a read,
    /// the text.
    void (*start)(Job job, const QString& service, const QString& key, const QString& text,
                  std::function<void(bool succeeded, const QString& text)> finished);

    /// Null, with a critical message, when the module is missing.
    static const Keyring* get();
};

/// The module's one function, under this name, answers with its functions.
using GetKeyring = const Keyring* (*)();
constexpr auto GetKeyringName = "quorinKeyring";
