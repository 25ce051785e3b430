#include "CallTest.h"

#include "Common/cache/LocalData.h"
#include "Common/http/Address.h"
#include "api/MediaCatalogCalls.h"

namespace {

class MediaCatalog : public CallTest {};

TEST_F(MediaCatalog, TheHomeIsKeptUnderItsAddress)
{
    const OnRecord<ZVHomeHotModel> videos{
        &owner, [this](const ZVHomeHotModel& home) { success(home.homepage_video); }};
    const QJsonObject home{{"homepage_video", QJsonArray{"片"}}};
    sandbox.answer("homepage/ios.html", sandbox::ok(home));
    HTTPRequest::hotWithSuccess(videos, failure);
    EXPECT_EQ(granted(), QJsonArray{"片"});

    sandbox.answer("homepage/ios.html", QJsonObject{{"code", "0"}});
    HTTPRequest::hotWithSuccess(videos, failure);
    EXPECT_TRUE(granted().isUndefined());
    EXPECT_EQ(PublicConfig::getDataServicesByLocalData(Address::make(Base::Main, "homepage/ios.html")), home);
}

} // namespace
