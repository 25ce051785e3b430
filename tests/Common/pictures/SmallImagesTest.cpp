#include "Common/pictures/SmallImages.h"
#include "platform/controls/ImageView.h"
#include "platform/core/Clock.h"
#include "support/ScreenTest.h"

namespace {

using SmallImages = ScreenTest;

TEST_F(SmallImages, AGifLoopsUntilAnotherIsLoaded)
{
    // One pixel, red and then blue, 100 ms each.
    QFile file(profilePath("blink.gif"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray::fromBase64(
        "R0lGODlhAQABAPAAAP8AAAAAACH5BAAKAAAAIf8LTkVUU0NBUEUyLjADAQAAACwAAAAAAQABAAACAkQB"
        "ACH5BAAKAAAALAAAAAABAAEAgAAA/wAAAAICRAEAOw=="));
    file.close();

    ImageView view;
    const auto colorAfter = [&](Duration duration) {
        Clock::advance(duration);
        return view.picture().bitmap().pixelColor(0, 0);
    };
    PublicConfig::loadGif(&view, file.fileName());
    EXPECT_EQ(colorAfter(50ms), Qt::red);
    EXPECT_EQ(colorAfter(100ms), Qt::blue);
    EXPECT_EQ(colorAfter(100ms), Qt::red);

    PublicConfig::loadGif(&view, profilePath("missing.gif"));
    EXPECT_EQ(colorAfter(100ms), Qt::red);
}

TEST_F(SmallImages, AnUnknownSourceNameIsNoPictureAndNoDefect)
{
    EXPECT_TRUE(PublicConfig::getImgBySourceName("no_such_picture.png").isNull());
}

} // namespace
