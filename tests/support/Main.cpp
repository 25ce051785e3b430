#include "platform/web/WebEngine.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <ctime>

namespace {

void failOnDefects(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool ours = !context.category || qstrcmp(context.category, "default") == 0;
    if (type == QtCriticalMsg && ours)
        ADD_FAILURE() << message.toStdString();
    else if (!message.contains("propagateSizeHints"))
        fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "CST-8");
    tzset();
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qInstallMessageHandler(failOnDefects);
    WebEngine::prepareProcess();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
