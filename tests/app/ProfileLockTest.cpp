#include "app/program/ControlSocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProfileLock : public testing::Test {
protected:
    void SetUp() override { QDir().mkpath(profile); }

    /// The lock that an application of that name leaves on that machine when it is killed.
    void leaveLock(const QString& host, const QString& application = "quorin") const
    {
        QFile file(profile + "/lock");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QString("%1\n%2\n%3\n").arg(QCoreApplication::applicationPid()).arg(application, host).toUtf8());
    }

    static QString thisProgram() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

    QTemporaryDir folder;
    const QString profile = folder.filePath("profile");
};

TEST_F(ProfileLock, OneFromAnotherMachineHoldsOnlyWhileAnApplicationAnswersOnTheProfile)
{
    leaveLock("ward-7-tablet");
    {
        const ControlSocket running(profile, [](const QJsonObject&) { return QString(); });
        EXPECT_EQ(ControlSocket::claim(profile), nullptr);
        EXPECT_EQ(ControlSocket::lockHolder(profile),
                  QString("process %1 of quorin on ward-7-tablet").arg(QCoreApplication::applicationPid()));
    }
    const auto lock = ControlSocket::claim(profile);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(ControlSocket::lockHolder(profile), QString("process %1 of %2 on this machine")
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(thisProgram()));
}

TEST_F(ProfileLock, OneOfAProcessThatLivesHereHoldsAndNoneIsNothing)
{
    EXPECT_EQ(ControlSocket::lockHolder(profile), "");
    leaveLock(QSysInfo::machineHostName(), thisProgram());
    EXPECT_EQ(ControlSocket::claim(profile), nullptr);
}

} // namespace
