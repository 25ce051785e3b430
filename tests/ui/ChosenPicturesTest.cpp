#include "ui/pictures/ChosenPictures.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

TEST(ChosenPictures, WidePicturesAreScaledToTheSentWidthAndAllAreSentAsJpeg)
{
    const struct {
        QSize given;
        QSize sent;
    } cases[] = {
        {{3000, 2000}, {1280, 853}},
        {{2000, 1500}, {1280, 960}},
        {{1280, 4000}, {1280, 4000}},
        {{1000, 700}, {1000, 700}},
    };
    for (const auto& [given, sent] : cases) {
        QImage picture(given, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const UploadPicModel made = ChosenPictures::prepared(picture);
        EXPECT_EQ(made.image.size(), sent) << given.width();
        EXPECT_TRUE(made.imageData.startsWith("\xff\xd8")) << given.width();
        EXPECT_EQ(QImage::fromData(made.imageData, "JPEG").size(), sent);
        EXPECT_FALSE(made.isUpLoad);
    }
}

} // namespace
