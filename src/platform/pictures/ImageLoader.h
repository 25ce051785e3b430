#pragma once

#include "platform/core/Callback.h"
#include "platform/core/PendingWork.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

#include <atomic>

/// Fetches remote pictures, over http and https only and without saying who the user is. They are kept
/// in memory and under the profile, both bounded. Use it as `shared<ImageLoader>()`.
class ImageLoader : public QObject {
public:
    /// About six screens of pictures at pixel ratio 2: what one walk through every page fills, so that
    /// later visits take no more memory.
    static constexpr qint64 MemoryLimit = 24 << 20;
    static constexpr qint64 DefaultDiskLimit = 100 << 20;

    explicit ImageLoader(qint64 diskLimit = DefaultDiskLimit);
    ~ImageLoader() override;

    /// The picture if it is in memory, or else null.
    QImage cached(const QString& url) const;
    /// Calls back later, with a null picture on any failure.
    void load(const QString& url, Callback<const QImage&> done = {});

    /// Tells how many bytes the pictures take on disk.
    void diskSize(Callback<qint64> done);
    void clearMemory() { memory.clear(); }
    /// Empties the memory and the disk.
    void clear(Action done = {});

private:
    struct Job {
        std::vector<Callback<const QImage&>> waiting;
        /// Until the job is on the wire, where the request is work of its own.
        std::optional<PendingWork> pending{std::in_place};
    };

    template <class Work, class Then>
    void inBackground(Work work, Then then);
    QString fileOf(const QString& url) const;
    void download(const QString& url);
    void store(const QString& url, const QByteArray& data);
    void finish(const QString& url, const QImage& image);
    /// On a worker thread.
    void noteWrite(const QString& problem);

    const QString folder;
    const qint64 diskLimit;
    qint64 writtenSinceTrim;
    std::atomic_bool diskFails = false;
    QCache<QString, QImage> memory{MemoryLimit};
    QHash<QString, Job> jobs;
    QThreadPool workers;
};
