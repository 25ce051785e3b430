#include "platform/core/Keyring.h"

#include <qt6keychain/keychain.h>

namespace {

QKeychain::Job* makeJob(Keyring::Job kind, const QString& service, const QString& text)
{
    switch (kind) {
    case Keyring::Job::Read:
        return new QKeychain::ReadPasswordJob(service);
    case Keyring::Job::Write: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(text);
        return job;
    }
    case Keyring::Job::Delete:
        return new QKeychain::DeletePasswordJob(service);
    }
    return nullptr;
}

void start(Keyring::Job kind, const QString& service, const QString& key, const QString& text,
           std::function<void(bool succeeded, const QString& text)> finished)
{
    QKeychain::Job* job = makeJob(kind, service, text);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job, [finished](QKeychain::Job* done) {
        const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
        finished(!done->error(), read ? read->textData() : QString());
    });
    job->start();
}

const Keyring Functions{.start = start};

} // namespace

extern "C" Q_DECL_EXPORT const Keyring* quorinKeyring()
{
    return &Functions;
}
