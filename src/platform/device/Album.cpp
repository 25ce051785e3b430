#include "platform/device/Album.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/core/Background.h"
#include "platform/device/SamplePhotos.h"
#include "platform/device/Simulator.h"
#include "platform/pages/Window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int LongestSide = 2048;
constexpr int Columns = 4;
constexpr int MostShown = 12;
constexpr qreal Gap = 4;
constexpr qreal MarkSize = 22;

struct SimulatedAlbum : QList<QImage> {
    SimulatedAlbum()
    {
        for (int index = 0; index < SamplePhotoCount; ++index)
            append(samplePhoto(index));
    }
};

/// The simulated album's grid; each chosen photo is marked with its place in the order.
class PhotoGrid : public View {
public:
    PhotoGrid(const Frame& frame, Album::Request request) : View(frame), request(std::move(request))
    {
        const qreal side = (frame.width() - (Columns - 1) * Gap) / Columns;
        for (int index = 0; index < photos.size(); ++index) {
            const QPointF origin = QPointF(index % Columns, index / Columns) * (side + Gap);
            auto* tile =
                add<ImageView>({origin, QSizeF(side, side)}, Picture(photos[index]), ContentMode::Fill);
            tile->setCornerRadius(4);
            tile->setAccessibleName(QString("照片%1").arg(index + 1));
            tile->setOnTap({this, [this, index] { toggle(index); }});
            marks << tile->add<Label>({side - MarkSize - 4, 4, MarkSize, MarkSize}, "",
                                      TextStyle{.size = 13, .color = Qt::white});
            marks.last()->setAlignment(Qt::AlignCenter);
            marks.last()->setCornerRadius(MarkSize / 2);
            marks.last()->setBorder(Qt::white, 1.5);
            setHeight(tile->bottom());
        }
        showMarks();
    }

    /// Shared, since the sheet and this grid are gone by the time it is read.
    const std::shared_ptr<QList<QImage>> chosenPhotos = std::make_shared<QList<QImage>>();

private:
    void toggle(int index)
    {
        if (!chosen.removeOne(index)) {
            if (chosen.size() >= request.limit)
                return request.onTooMany();
            chosen << index;
        }
        chosenPhotos->clear();
        for (const int each : chosen)
            chosenPhotos->append(photos[each]);
        showMarks();
    }

    void showMarks()
    {
        for (int index = 0; index < marks.size(); ++index) {
            const qsizetype place = chosen.indexOf(index) + 1;
            marks[index]->setText(place ? QString::number(place) : QString());
            marks[index]->setBackgroundColor(place ? QColor(Simulator::Accent) : QColor(0, 0, 0, 50));
        }
    }

    const Album::Request request;
    const QList<QImage> photos = shared<SimulatedAlbum>().mid(0, MostShown);
    QList<Label*> marks;
    QList<int> chosen;
};

void answer(const Album::Request& request, const QList<QImage>& photos)
{
    photos.isEmpty() ? request.onCancel() : request.onPicked(photos);
}

void pickSamples(const Album::Request& request)
{
    auto* grid = new PhotoGrid({0, 0, Simulator::ContentWidth, 0}, request);
    const Action done{appLifetime(), [request, photos = grid->chosenPhotos] { answer(request, *photos); }};
    Simulator::ask("示例照片", QString("最多可选 %1 张").arg(request.limit),
                   {{"完成", done}, {"取消", request.onCancel}}, grid);
}

bool isPlainFile(const struct stat& status)
{
    return S_ISREG(status.st_mode);
}

/// Opening a pipe waits for a writer, and a device may do anything: such a file is looked at before it is
/// opened, and opened without waiting, in case it has been swapped for one in between.
QImage readPhoto(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !isPlainFile(status))
        return {};
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    QFile file;
    if (::fstat(descriptor, &status) != 0 || !isPlainFile(status)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > LongestSide)
        reader.setScaledSize(size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio));
    return reader.read();
}

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void pickFiles(const Album::Request& request)
{
    auto* chooser = new QFileDialog(&Window::current(), "选择照片", picturesFolder(),
                                    "图片 (*.jpg *.jpeg *.png *.gif *.bmp)");
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFileMode(request.limit > 1 ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QObject::connect(chooser, &QDialog::finished, appLifetime(), [chooser, request](int result) {
        const QStringList paths = result == QDialog::Accepted ? chooser->selectedFiles() : QStringList();
        if (paths.size() > request.limit)
            request.onTooMany();
        inBackground(
            appLifetime(), [paths = paths.mid(0, request.limit)] { return Album::readPhotos(paths); },
            [request](const Album::ReadPhotos& read) {
                if (!read.unreadable.isEmpty())
                    request.onUnreadable(read.unreadable);
                answer(request, read.photos);
            });
    });
    chooser->open();
}

} // namespace

void Album::pickPhotos(const Request& request)
{
    configuration().isSimulated() ? pickSamples(request) : pickFiles(request);
}

Album::ReadPhotos Album::readPhotos(const QStringList& paths)
{
    ReadPhotos read;
    for (const QString& path : paths) {
        if (const QImage photo = readPhoto(path); !photo.isNull())
            read.photos << photo;
        else
            read.unreadable << QFileInfo(path).fileName();
    }
    return read;
}

void Album::save(const QImage& photo)
{
    if (configuration().isSimulated())
        return shared<SimulatedAlbum>().prepend(photo);
    const QDir folder(picturesFolder());
    const QString path = folder.filePath("Quorin-" + Clock::now().toString("yyyyMMdd-HHmmss-zzz") + ".jpg");
    inBackground(
        appLifetime(), [=] { return folder.mkpath(".") && photo.save(path); },
        [path](bool saved) {
            if (!saved)
                qWarning() << "Cannot write" << path;
        });
}
