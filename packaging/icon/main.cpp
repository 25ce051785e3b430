// Draws the application's icon, from its one SVG, at each size that desktops look for.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: quorin-icon ICON.svg OUTPUT-FOLDER SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "quorin-icon: %s is not a picture\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int index = 3; index < argc; ++index) {
        const int side = QByteArray(argv[index]).toInt();
        if (side <= 0) {
            std::fprintf(stderr, "quorin-icon: %s is not a size\n", argv[index]);
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        const QString file = QStringLiteral("%1/%2.png").arg(folder).arg(side);
        if (!image.save(file)) {
            std::fprintf(stderr, "quorin-icon: cannot write %s\n", qUtf8Printable(file));
            return 1;
        }
    }
    return 0;
}
