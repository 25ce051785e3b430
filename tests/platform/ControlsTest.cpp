#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/PageDots.h"
#include "platform/controls/Spinner.h"
#include "platform/controls/StarRating.h"
#include "platform/controls/Switch.h"
#include "platform/pictures/Pictures.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;

namespace {

class Controls : public ScreenTest {
protected:
    void didLaunch() override { window().setRootPage(page = new Page); }

    QColor colorAt(int x, int y)
    {
        const QImage image = window().grab().toImage();
        return image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
    }

    Page* page = nullptr;
};

TEST_F(Controls, TextIsMeasuredAtAPhonesLineHeight)
{
    EXPECT_EQ(textSize("预约挂号", {.size = 15}), QSizeF(60, 18));
    EXPECT_EQ(textSize("", {}), QSizeF(0, 0));
    EXPECT_EQ(textHeight("一二三四五六七八九十", 10, 40), 36);
    EXPECT_EQ(textHeight("一\n二", 10, 100, 5), 29);
    EXPECT_GT(textWidth("<b>a</b>", 15), textWidth("a", 15) * 4) << "markup is shown as it stands";
}

TEST_F(Controls, TextEndsInAnEllipsisAtTheLineCapOrTheFrame)
{
    const QString ten = "一二三四五六七八九十";
    EXPECT_EQ(TextBlock(ten, {.size = 10}, {100, 10}).shownText(), ten);
    EXPECT_EQ(TextBlock(ten, {.size = 10}, {50, 10}).shownText(), "一二三四…");
    EXPECT_EQ(TextBlock(ten, {.size = 10, .lines = 2}, {40, 100}).shownText(), "一二三四五六七…");
    EXPECT_EQ(TextBlock(ten, {.size = 10, .lines = 0}, {30, 24}).shownText(), "一二三四五…");
    EXPECT_TRUE(TextBlock("一\n二\n三", {.lines = 2}).isTruncated());
    EXPECT_EQ(TextBlock(ten, {.size = 20, .minimumSize = 10}, {120, 30}).shownText(), ten);
}

TEST_F(Controls, ChineseTextIsNotClippedByAFrameAsHighAsItsType)
{
    const auto ink = [&](qreal height) {
        const QImage image = page->add<Label>({0, 0, 90, height}, "健康赢藏鼎", TextStyle{.color = Qt::black})
                                 ->grab()
                                 .toImage();
        const int paper = qGray(image.pixel(image.width() - 1, 0));
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += paper - qGray(image.pixel(x, y));
        return qreal(sum);
    };
    EXPECT_GT(ink(15) / ink(41), 0.99);
}

TEST_F(Controls, AnAlertTitleLeavesNoWordAloneOnItsLastLine)
{
    struct Case {
        QString title;
        int lines;
    };
    for (const auto& [title, lines] : {
             Case{"提示", 1},
             Case{"暂无内容，小编正在努力收集中~", 1},
             Case{"您的账号在另一台终端登录，如非本人操作请拨打客服修改密码或冻结账号", 3},
         }) {
        const QPointer<Alert> alert = showAlert(title, "说明");
        Label* shown = nullptr;
        // Views have no meta-object of their own, so they are told apart by their type.
        for (QWidget* view : alert->findChildren<QWidget*>())
            if (auto* label = dynamic_cast<Label*>(view); label && label->text() == title)
                shown = label;
        ASSERT_TRUE(shown) << title.toStdString();
        EXPECT_EQ(shown->lineCount(), lines) << title.toStdString();
        EXPECT_FALSE(shown->isTruncated()) << title.toStdString();
        alert->dismiss(false);
        settle();
    }
}

TEST_F(Controls, EmphasisTakesRoomAndGoesWithItsText)
{
    auto* price = page->add<Label>({20, 40, 0, 0}, QString(), TextStyle{.size = 10});
    price->setPieces({{"共"}, {"五", {.size = 20, .color = Qt::red}}, {"元"}});
    EXPECT_EQ(price->sizeThatFits(), QSizeF(40, 24));
    price->setText("共五元");
    EXPECT_EQ(price->sizeThatFits(), QSizeF(30, 12));
}

TEST_F(Controls, ButtonShowsTheLookOfItsState)
{
    auto* follow = page->add<Button>({20, 40, 100, 40}, "关注")->filled(Qt::blue);
    follow->setTitle("已关注", Button::Selected);
    follow->setBackgroundColor(Qt::gray, Button::Disabled);
    follow->setOnTap({&owner, [follow] { follow->setSelected(!follow->isSelected()); }});

    driver.press({25, 45});
    EXPECT_NE(colorAt(25, 45), QColor(Qt::blue));
    driver.release({25, 45});
    EXPECT_EQ(colorAt(25, 45), QColor(Qt::blue));
    EXPECT_TRUE(showsNow("已关注"));

    follow->setEnabled(false);
    tap(25, 45);
    EXPECT_TRUE(follow->isSelected());
    EXPECT_EQ(colorAt(25, 45), QColor(Qt::gray));
}

TEST_F(Controls, PicturesAreFoundByBareNameAndTheFirstEntryStays)
{
    using namespace Art;
    Pictures::add(
        {{"tag.png", Words{"热门", Qt::white, 10, {30, 16}, box(Qt::red)}}, {"U+E600", Icon{"star"}}});
    Pictures::add({{"tag", Plain{box(Qt::blue)}}});

    page->add<ImageView>({20, 40, 30, 16}, "tag@2x.png");
    EXPECT_TRUE(showsNow("热门"));
    EXPECT_EQ(colorAt(21, 41), QColor(Qt::red));
    const QImage star = Picture::glyph(0xE600, 20, Qt::green).toImage(3);
    EXPECT_EQ(star.size(), QSize(60, 60));
    EXPECT_EQ(star.pixelColor(30, 30), QColor(Qt::green));
    EXPECT_EQ(star.pixelColor(2, 2).alpha(), 0);
}

TEST_F(Controls, ImageViewFillsItsFrameAndRoundsItsCorners)
{
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter(&wide).fillRect(90, 0, 120, 100, Qt::green);
    auto* view = page->add<ImageView>({20, 40, 60, 60}, wide)->round();
    EXPECT_EQ(colorAt(23, 70), QColor(Qt::green));
    EXPECT_EQ(colorAt(22, 42), QColor(Qt::white));

    view->setCornerRadius(0);
    view->setContentMode(ContentMode::Fit);
    EXPECT_EQ(colorAt(23, 70), QColor(Qt::red));
    EXPECT_EQ(colorAt(50, 45), QColor(Qt::white));
}

TEST_F(Controls, AScreenSizedRenderingGoesWithItsViewWhileSmallOnesAreShared)
{
    const auto paintings = std::make_shared<int>(0);
    const auto counted = [paintings](qreal width, qreal height) {
        return Art::Painted{{width, height}, [paintings](QPainter& painter, const QRectF& rect) {
                                ++*paintings;
                                painter.fillRect(rect, Qt::blue);
                            }};
    };
    Pictures::add({{"test_poster", counted(Screen::Width, Screen::Height)}, {"test_badge", counted(20, 20)}});
    QImage canvas(int(Screen::Width * 2), int(Screen::Height * 2), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    const auto paint = [&](const Picture& picture, PictureHold& hold) {
        QPainter painter(&canvas);
        picture.paintRounded(painter, {{}, picture.size()}, 0, {}, &hold);
    };

    PictureHold first, second;
    paint("test_poster", first);
    paint("test_poster", first);
    EXPECT_EQ(*paintings, 1);
    EXPECT_EQ(first.pixmap.size(), canvas.size());
    EXPECT_EQ(canvas.pixelColor(700, 1300), QColor(Qt::blue));
    paint("test_poster", second);
    EXPECT_EQ(*paintings, 2) << "the shared cache kept a copy";

    paint("test_badge", first);
    paint("test_badge", second);
    EXPECT_EQ(*paintings, 3);
    EXPECT_TRUE(first.pixmap.isNull()) << "the poster is still held beside the badge";
}

TEST_F(Controls, SwitchAndStarsReportOnlyWhatTheUserDoes)
{
    std::vector<int> reports;
    auto* reminder = page->add<Switch>({20, 40, 0, 0}, "提醒");
    reminder->onChange = {&owner, [&](bool on) { reports.push_back(on); }};
    auto* stars = page->add<StarRating>({20, 100, 150, 30});
    stars->setOnChange({&owner, [&](int rating) { reports.push_back(rating); }});
    page->add<StarRating>({20, 140, 80, 14}, 3.5);
    page->add<Spinner>({100, 45, 20, 20});
    page->add<PageDots>({150, 45, 100, 20}, 4)->setColors(Qt::lightGray, Qt::blue);
    page->add<Hairline>({20, 85.5, 300, 0.5});

    reminder->setOn(true);
    stars->setRating(1);
    tap("提醒");
    drag({30, 55}, {70, 55});
    tap(125, 115);
    tap(60, 147);
    EXPECT_THAT(reports, ElementsAre(0, 1, 4));
    shot("controls");
}

} // namespace
