// The yardstick: what Qt Widgets takes by itself. Without an argument it shows an empty window.

#include "bench/common/Measuring.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QWindow>

using namespace measuring;

namespace {

constexpr QSize WindowSize{375, 667};
constexpr QSize PictureSize{96, 72};
constexpr int RowsOfAPage = 10;

QListWidget* showList(QWidget& window, int rows)
{
    QPixmap picture(PictureSize * window.devicePixelRatioF());
    picture.fill(Qt::darkCyan);
    const QIcon icon(picture);

    auto* list = new QListWidget(&window);
    list->setFont(QFont("Noto Sans CJK SC", 12));
    list->setIconSize(PictureSize);
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int row = 0; row < rows; ++row)
        new QListWidgetItem(icon, QString("春季血压易波动，记住这五件事\n慢病 %1 阅读").arg(row), list);
    list->resize(WindowSize);
    list->show();
    return list;
}

double openAndClosePage(QWidget& window)
{
    std::unique_ptr<QWidget> page;
    const double milliseconds = timeFrame([&] { page.reset(showList(window, RowsOfAPage)); });
    page.reset();
    runEvents();
    return milliseconds;
}

QJsonObject churn(QWidget& window, int pages)
{
    const double first = openAndClosePage(window);
    const double before = residentMemory();
    QJsonArray later;
    for (int page = 0; page < pages; ++page)
        later << openAndClosePage(window);
    return {{"first", first}, {"later", later}, {"growth", residentMemory() - before}};
}

QJsonObject scroll(QWidget& window, int rows)
{
    QScrollBar* bar = showList(window, rows)->verticalScrollBar();
    runEvents();
    const int start = std::max(bar->maximum() - ScrollFrames * PointsPerFrame, 0) / 2;
    bar->setValue(start);
    runEvents();
    return {{"frames", timeScrolling([&](int travel) { bar->setValue((start + travel) % bar->maximum()); })}};
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(WindowSize);
    window.show();
    if (argc < 2)
        return QApplication::exec();

    while (!window.windowHandle()->isExposed())
        runEvents();
    runEvents();
    const QStringList arguments = QApplication::arguments();
    const int count = arguments.value(2).toInt();
    report(arguments[1] == "scroll" ? scroll(window, count)
                                    : churn(window, count > 0 ? count : PagesToChurn));
    return 0;
}
