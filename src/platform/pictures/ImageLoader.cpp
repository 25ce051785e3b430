#include "platform/pictures/ImageLoader.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/net/WebExchange.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QTemporaryFile>

namespace {

constexpr qint64 LargestDownload = 20 << 20;
constexpr qreal MostPixels = 8'000'000;
/// How long the server may stay silent, and how long the whole download may take, however steadily it talks.
constexpr Duration Timeout = 20s;
constexpr Duration LongestDownload = 60s;
/// The folder is trimmed each time this share of its limit has been written.
constexpr int TrimsPerLimit = 10;

QUrl webAddress(const QString& text)
{
    const QUrl url(text.trimmed());
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() ? url : QUrl();
}

QImage decode(QByteArray data)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // A vector picture could name local files.
    if (reader.format().startsWith("svg"))
        return {};
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (const qreal pixels = qreal(size.width()) * size.height(); pixels > MostPixels)
        reader.setScaledSize(size * std::sqrt(MostPixels / pixels));
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : QImage();
}

/// Whole or not at all, but without waiting for the disk: a lost picture is fetched again. The file, like its
/// folder, is for the owner only. Answers the problem, or the empty text.
QString writeFile(const QString& path, const QByteArray& data)
{
    makeOwnerOnlyFolder(QFileInfo(path).path());
    QFile::remove(path);
    QTemporaryFile file(path);
    if (!file.open() || file.write(data) != data.size() || !file.flush() || !file.rename(path))
        return file.errorString();
    file.setAutoRemove(false);
    return {};
}

/// Removes the oldest files beyond the limit, and answers the size of the rest.
qint64 trim(const QString& folder, qint64 limit)
{
    qint64 kept = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Time)) {
        if (kept + file.size() <= limit)
            kept += file.size();
        else
            QFile::remove(file.filePath());
    }
    return kept;
}

} // namespace

ImageLoader::ImageLoader(qint64 diskLimit)
    : folder(profilePath("pictures")), diskLimit(diskLimit), writtenSinceTrim(diskLimit)
{
    workers.setMaxThreadCount(2);
}

ImageLoader::~ImageLoader()
{
    workers.clear();
    workers.waitForDone();
}

template <class Work, class Then>
void ImageLoader::inBackground(Work work, Then then)
{
    workers.start([this, work, then, pending = PendingWork()] {
        QMetaObject::invokeMethod(
            this, [then, pending, result = work()] { then(result); }, Qt::QueuedConnection);
    });
}

QImage ImageLoader::cached(const QString& url) const
{
    const QImage* image = memory.object(url);
    return image ? *image : QImage();
}

void ImageLoader::load(const QString& url, Callback<const QImage&> done)
{
    const bool underWay = jobs.contains(url);
    jobs[url].waiting.push_back(std::move(done));
    if (underWay)
        return;
    if (const QImage image = cached(url); !image.isNull() || webAddress(url).isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, url, image] { finish(url, image); }, Qt::QueuedConnection);
        return;
    }
    // A picture that was never kept goes straight to the wire, rather than wait for a worker to find
    // no file behind the decoding of others: asking whether a file exists costs next to nothing.
    const QString path = fileOf(url);
    if (!QFileInfo::exists(path))
        return download(url);
    inBackground([path] { return readFile(path); },
                 [this, url](const QImage& image) { image.isNull() ? download(url) : finish(url, image); });
}

void ImageLoader::diskSize(Callback<qint64> done)
{
    inBackground([this] { return trim(folder, diskLimit); }, done);
}

void ImageLoader::clear(Action done)
{
    clearMemory();
    inBackground([this] { return trim(folder, 0); }, [done](qint64) { done(); });
}

QString ImageLoader::fileOf(const QString& url) const
{
    return folder + '/' + QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void ImageLoader::download(const QString& url)
{
    // A picture is a read, and says nothing of who the user is, not even by a cookie.
    const HttpRequest request{.url = webAddress(url).toString(QUrl::FullyEncoded),
                              .effect = Effect::Read,
                              .timeout = Timeout,
                              .deadline = LongestDownload,
                              .largestBody = LargestDownload,
                              .keepsCookies = false};
    jobs[url].pending.reset();
    WebExchange::send(request, {}, {this, [this, url](const WebResponse& response) {
                                        const bool isWhole = !response.failure && response.status >= 200
                                                             && response.status <= 299;
                                        if (!isWhole || response.body.isEmpty())
                                            finish(url, {});
                                        else
                                            store(url, response.body);
                                    }});
}

void ImageLoader::store(const QString& url, const QByteArray& data)
{
    writtenSinceTrim += data.size();
    const bool trims = writtenSinceTrim > diskLimit / TrimsPerLimit;
    if (trims)
        writtenSinceTrim = 0;
    const auto keep = [this, data, trims, path = fileOf(url)] {
        const QImage image = decode(data);
        if (!image.isNull())
            noteWrite(writeFile(path, data));
        if (trims)
            trim(folder, diskLimit);
        return image;
    };
    inBackground(keep, [this, url](const QImage& image) { finish(url, image); });
}

void ImageLoader::noteWrite(const QString& problem)
{
    // A full disk fails every picture: it is told once, until a picture is kept again.
    if (!diskFails.exchange(!problem.isEmpty()) && !problem.isEmpty())
        qWarning() << "Cannot keep pictures:" << problem;
}

void ImageLoader::finish(const QString& url, const QImage& image)
{
    if (!image.isNull())
        memory.insert(url, new QImage(image), image.sizeInBytes());
    const Job job = jobs.take(url);
    for (const auto& done : job.waiting)
        done(image);
}
