#pragma once

#include "platform/core/Callback.h"
#include "platform/core/PendingWork.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

/// Runs `job` on another thread and hands its result to `done` on the main one, unless `owner` has gone.
/// The job must touch nothing but its own captures.
template <class Job, class Done>
void inBackground(QObject* owner, Job job, Done done)
{
    using Result = std::invoke_result_t<Job>;
    const auto promise = std::make_shared<QPromise<Result>>();
    auto* watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done, work = PendingWork()] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, job] {
        promise->start();
        promise->addResult(job());
        promise->finish();
    });
}
