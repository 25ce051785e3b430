#include "platform/clients/PaymentClient.h"
#include "platform/clients/PushClient.h"
#include "platform/clients/SocialClient.h"
#include "platform/core/Keyring.h"
#include "platform/core/Modules.h"
#include "platform/core/SecretStore.h"
#include "platform/device/Album.h"
#include "platform/device/CodeScanner.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Location.h"
#include "platform/device/Network.h"
#include "platform/device/Outside.h"
#include "platform/device/Sound.h"
#include "platform/device/Steps.h"
#include "support/ScreenTest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

class SimulatedDevice : public ScreenTest {
protected:
    std::optional<QString> problemWith(const char* json)
    {
        return Device::handleEvent(QJsonDocument::fromJson(json).object());
    }

    void happen(const char* json)
    {
        EXPECT_EQ(problemWith(json), std::nullopt);
        settle();
    }
};

class Desktop : public SimulatedDevice {
    void configure(Configuration& settings) override { settings.set("device/simulated", "false"); }
};

} // namespace

TEST_F(SimulatedDevice, WithoutAKeyringOnlyWhatMayLieInAFileSurvives)
{
    using enum SecretStore::WithoutKeyring;
    SecretStore::set("token", "t0ken", KeepInFile);
    SecretStore::set("digest", "d1gest", Forget);
    EXPECT_EQ(SecretStore::value("digest"), "d1gest");

    QFile file(profilePath("secrets.json"));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("d1gest"));
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));

    restart();
    EXPECT_EQ(SecretStore::value("token"), "t0ken");
    EXPECT_EQ(SecretStore::value("digest"), "");
    SecretStore::remove("token");
    restart();
    EXPECT_EQ(SecretStore::value("token"), "");
}

TEST_F(SimulatedDevice, MalformedEventsAreRefused)
{
    for (const char* event :
         {"{}", R"({"event":"quake"})", R"({"event":"network","kind":"5g"})",
          R"({"event":"push","payload":1})", R"({"event":"location","longitude":120,"latitude":91})",
          R"({"event":"steps","count":-1})", R"({"event":"camera"})", R"({"event":"camera","barcode":"药"})",
          R"({"event":"clock","time":"soon"})"})
        EXPECT_TRUE(problemWith(event)) << event;
}

TEST_F(SimulatedDevice, OnlyAnotherNetworkIsAChange)
{
    QStringList seen;
    Device::NetworkChanged.observe({&owner, [&] { seen << Device::network().wifiName; }});
    happen(R"({"event":"network","kind":"wifi"})");
    happen(R"({"event":"network","kind":"wifi","name":"Home"})");
    happen(R"({"event":"network","kind":"4g","name":"Home"})");
    EXPECT_TRUE(Device::network().isCellular());
    happen(R"({"event":"network","kind":"wifi"})");
    EXPECT_THAT(seen, ElementsAre("Home", "", "Quorin-WiFi"));
}

TEST_F(SimulatedDevice, LocationAndStepsFollowTheirEvents)
{
    happen(R"({"event":"location","longitude":116.4,"latitude":39.9,"city":"北京市"})");
    happen(R"({"event":"steps","count":42,"day":-1})");
    QString city;
    int steps = 0;
    Device::requestLocation({&owner, [&](const Device::Location& fix) {
                                 Device::reverseGeocode(fix, {&owner, [&](const Device::Placemark& place) {
                                                                  city = place.locality;
                                                              }});
                             }});
    Device::readSteps(
        Clock::today().addDays(-1),
        {&owner, [&](const QList<Device::StepSample>& samples) { steps = samples.value(0).count; }}, {});
    settle();
    EXPECT_EQ(city, "北京市");
    EXPECT_EQ(steps, 42);
}

TEST_F(SimulatedDevice, APushToTheMinimisedApplicationWaitsForItsClick)
{
    QStringList heard;
    PushClient::Received.observe({&owner, [&] { heard << "received"; }});
    PushClient::Opened.observe(
        {&owner, [&] { heard << (Device::isActive() ? "opened" : "opened too early"); }});
    const char* push = R"({"event":"push","payload":{"aps":{"alert":"您的报告单已出"}}})";
    happen(push);

    window().showMinimized();
    settle();
    EXPECT_FALSE(Device::isActive());
    window().showNormal();
    settle();
    EXPECT_TRUE(Device::isActive());

    happen(R"({"event":"background"})");
    happen(push);
    advance(1min);
    EXPECT_THAT(heard, ElementsAre("received"));
    shot("simulated-notification");
    tap("您的报告单已出");
    EXPECT_THAT(heard, ElementsAre("received", "opened"));
}

TEST_F(SimulatedDevice, TheScannerReadsEachRealCodeOnce)
{
    QStringList codes;
    auto* scanner = window().overlays()->add<CodeScanner>(Screen::Bounds);
    scanner->onCode = {&owner, [&](const QString& code) { codes << code; }};
    scanner->start();
    happen(R"({"event":"camera","text":"https://example.com/?药=1"})");
    shot("simulated-scanner");
    happen(R"({"event":"camera","barcode":"6901234567892"})");
    scanner->stop();
    scanner->start();
    settle();
    scanner->stop();
    happen(R"({"event":"camera","barcode":"81234567890123456789"})");
    EXPECT_THAT(codes, ElementsAre("https://example.com/?药=1", "6901234567892"));
    scanner->start();
    settle();
    EXPECT_EQ(codes.last(), "81234567890123456789");
}

TEST_F(SimulatedDevice, APhotoIsTakenSavedAndPickedWithinTheLimit)
{
    happen(R"({"event":"camera","text":"mine"})");
    Device::takePhoto({&owner, Album::save});
    settle();
    shot("simulated-camera");
    tap("快门");

    QList<QImage> picked;
    int refusals = 0;
    Album::pickPhotos(
        {2, {&owner, [&](const QList<QImage>& photos) { picked = photos; }}, {&owner, [&] { ++refusals; }}});
    for (const char* photo : {"照片3", "照片1", "照片4"})
        tap(photo);
    shot("simulated-album");
    tap("完成");
    EXPECT_EQ(refusals, 1);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(Barcode::read(picked[1]), "mine");
}

TEST(Album, ReadsOnlyPlainFilesThatHoldPictures)
{
    const QTemporaryDir folder;
    const QDir files(folder.path());
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(files.filePath("ward.png")));
    QFile notes(files.filePath("notes.jpg"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    // Opening a pipe without a writer would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(files.filePath("pipe.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(files.mkdir("folder.jpg"));

    const Album::ReadPhotos read = Album::readPhotos(
        {files.filePath("notes.jpg"), files.filePath("ward.png"), files.filePath("pipe.jpg"),
         files.filePath("folder.jpg"), files.filePath("gone.png"), "/dev/zero"});
    ASSERT_EQ(read.photos.size(), 1);
    EXPECT_EQ(read.photos.first().size(), QSize(40, 30));
    EXPECT_THAT(read.unreadable, ElementsAre("notes.jpg", "pipe.jpg", "folder.jpg", "gone.png", "zero"));
}

TEST_F(SimulatedDevice, TheUserPicksHowAPaymentEnds)
{
    QList<int> statuses;
    const auto pay = [&] {
        PaymentClient::payOrder(
            R"(out_trade_no="7"&subject="加速卡"&total_fee="5.00")",
            {&owner, [&](const PaymentClient::Result& result) { statuses << result.resultStatus; }});
        EXPECT_TRUE(shows("加速卡  ¥5.00"));
    };
    pay();
    shot("simulated-payment");
    tap("模拟支付成功");
    pay();
    back();
    EXPECT_THAT(statuses, ElementsAre(9000, 6001));
}

TEST_F(SimulatedDevice, OnlyHarmlessAddressesAreOpenedOutside)
{
    EXPECT_FALSE(Device::openOutside(QUrl("file:///etc/passwd")));
    EXPECT_TRUE(Device::openOutside(QUrl("tel:4001234567")));
    EXPECT_THAT(Device::openedAddresses(), ElementsAre(QUrl("tel:4001234567")));
}

TEST_F(Desktop, TheAlbumNamesTheChosenFilesThatAreNoPictures)
{
    const QTemporaryDir folder;
    const QDir files(folder.path());
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(files.filePath("ward.png")));
    QFile notes(files.filePath("notes.jpg"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();

    QStringList heard;
    Album::pickPhotos(
        {.limit = 3,
         .onPicked = {&owner, [&](const QList<QImage>& photos) { heard << QString::number(photos.size()); }},
         .onUnreadable = {&owner, [&](const QStringList& names) { heard << names; }}});
    auto* chooser = window().findChild<QFileDialog*>();
    ASSERT_NE(chooser, nullptr);
    chooser->setDirectory(folder.path());
    chooser->selectFile(R"("notes.jpg" "ward.png")");
    static_cast<QDialog*>(chooser)->accept();
    settle();
    EXPECT_THAT(heard, ElementsAre("notes.jpg", "1"));
}

TEST_F(Desktop, NothingPretendsToHaveHappened)
{
    EXPECT_EQ(problemWith(R"({"event":"background"})"), "the device is not simulated");

    QStringList heard;
    PaymentClient::payOrder({}, {&owner, [&](const PaymentClient::Result& result) {
                                     heard << QString::number(result.resultStatus);
                                 }});
    SocialClient::Answered.observe({&owner, [&](const SocialClient::Answer& answer) {
                                        heard << (answer.succeeded() ? "shared" : "not shared");
                                    }});
    SocialClient::share({SocialClient::Target::QQ});
    PushClient::registerDevice({}, {&owner, [&] { heard << "no push"; }});
    settle();
    EXPECT_THAT(heard, ElementsAre("4000", "not shared", "no push"));
    EXPECT_FALSE(showsNow("模拟"));
}

TEST_F(Desktop, EachServiceOfTheDesktopComesFromItsModuleWhenFirstWanted)
{
    // Whether this machine has a camera, a speaker, a location service or a keyring is its own affair, and
    // its keyring is left alone: each module must be found, and what it cannot give must end quietly.
    Device::hasCamera();
    Device::locationServicesEnabled();
    EXPECT_NE(Keyring::get(), nullptr);
    for (const char* module : {"media", "location", "keyring"})
        EXPECT_TRUE(Modules::isLoaded(module)) << module;

    auto* camera = window().overlays()->add<CameraView>(Screen::Bounds);
    camera->start();
    camera->setTorchOn(true);
    Device::playAlert({.rings = true});
    settle();
    camera->stop();
    EXPECT_FALSE(showsNow("模拟相机"));
}
