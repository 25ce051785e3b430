#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "platform/controls/TextView.h"
#include "qa/ask/UQQuestionsAndAnswersAddVC.h"
#include "qa/ask/VerificationModel.h"
#include "qa/tags/QuestionTags.h"
#include "routes/QaRoutes.h"
#include "sandbox/server/Request.h"
#include "services/PublicStatistics.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"

namespace {

const QString Submit = "talk_submit.json";
const QString Upload = "helpTalk/uploadImg.html";
const QString Balance = "user_get_score.html";
const QString Placeholder = "请输入您的问题,细致的描述能更快更精确地为您找到答案哦。";

class Asking : public PageTest {
protected:
    void openAsking()
    {
        logIn();
        open(routes::AskQuestion{
            .pubSuccessBlock = {&owner, [this](const UQQuestionsAndAnswersMainModel& question) {
                                    published = question.Id;
                                }}});
        ASSERT_TRUE(opened<routes::AskQuestion>());
    }

    void chooseTag()
    {
        tap("选择分类>");
        tap("确定");
    }

    QString published;
};

TEST_F(Asking, AQuestionWithATagPicturesAnonymityAndARewardIsPublished)
{
    openAsking();
    type(Placeholder, "孩子夜里咳嗽，白天不咳，需要去医院吗？");
    chooseTag();
    EXPECT_TRUE(shows("慢病管理"));
    tap("匿名提问");
    tap("悬赏");
    EXPECT_TRUE(shows("你可用的积分:500"));
    tap("20");
    EXPECT_FALSE(showsNow("悬赏提问更效率"));
    choosePhotos({"照片1", "照片2"});
    EXPECT_TRUE(shows("图片2"));
    shot("ask-question");

    tap("发布");
    EXPECT_TRUE(shows("问题上传成功"));
    EXPECT_FALSE(opened<routes::AskQuestion>());
    EXPECT_EQ(sandbox.count(Upload), 2);
    const auto sent = sandbox.last(Submit);
    EXPECT_EQ(sent["content"], "孩子夜里咳嗽，白天不咳，需要去医院吗？");
    EXPECT_EQ(sent["topic_id"], "11");
    EXPECT_EQ(sent["hide_id"], "1");
    EXPECT_EQ(sent["reward_score"], "20");
    EXPECT_EQ(sent["img_urls"].count("@,"), 1);
    EXPECT_FALSE(published.isEmpty());
}

TEST_F(Asking, TheVisitIsCountedAndTheTagsAreKeptForTheNextRun)
{
    const auto visiting = [] {
        return PublicStatistics::getStatisticsModel(StatisticsArea::Questions, "19").has_value();
    };
    PublicConfig::updateDataServicesToLocalData(QJsonValue::Null, CacheKey::QuestionTags);
    openAsking();
    settle();
    EXPECT_TRUE(visiting());
    EXPECT_EQ(
        arrayObjectForKey(PublicConfig::getDataServicesByLocalData(CacheKey::QuestionTags), "result").size(),
        3);
    back();
    settle();
    EXPECT_FALSE(visiting());
}

TEST_F(Asking, ATapAnywhereInTheFieldWritesAtTheEndOfTheText)
{
    openAsking();
    const QRect field = rectOf(Placeholder);
    tap(field.center().x(), field.top() + 220);
    type("孩子夜里咳嗽");
    EXPECT_TRUE(showsNow("孩子夜里咳嗽"));
    tap("发布");
    settle();
    tap(field.center().x(), field.top() + 220);
    type("，白天不咳");
    EXPECT_TRUE(showsNow("孩子夜里咳嗽，白天不咳"));
}

TEST_F(Asking, TheTypedQuestionStandsInTheTextsColourNotInThePlaceholdersGrey)
{
    openAsking();
    TextView* field = nullptr;
    for (QWidget* widget : routes::mainNav()->topPage()->findChildren<QWidget*>())
        field = field ? field : dynamic_cast<TextView*>(widget);
    ASSERT_TRUE(field);
    // The darkest ink that the field shows: its placeholder's grey, then the typed words' colour.
    const auto darkest = [field] {
        // On white, as the page has it.
        const QPixmap shown = field->grab();
        QImage image(shown.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(shown.devicePixelRatio());
        image.fill(Qt::white);
        QPainter(&image).drawPixmap(0, 0, shown);
        int lightness = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lightness = std::min(lightness, image.pixelColor(x, y).lightness());
        return lightness;
    };
    field->endEditing(); // the page opens with the caret in the field
    settle();
    const int prompt = darkest();
    type(Placeholder, "孩子夜里咳嗽");
    field->endEditing(); // and the caret with it
    settle();
    EXPECT_LT(darkest(), prompt - 40);
    EXPECT_LT(darkest(), QColor(Theme::HintText).lightness());
}

TEST(QuestionText, IsJudgedWithoutItsOuterSpacesAndAsTypedForItsLimit)
{
    struct Case {
        QString text;
        QString refusal;
    };
    const Case cases[] = {
        {"   一二三四五六七八九   ", VerificationModel::TooShort},
        {"一二三四五六七八九十", {}},
        {"\n一二三四五六七八九", {}},
        {QString(900, u'字'), {}},
        {QString(901, u'字'), VerificationModel::TooLong},
        {QString(901, u' '), VerificationModel::TooShort},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.text.left(12).toStdString());
        const VerificationModel verdict = VerificationModel::of(sent.text);
        EXPECT_EQ(verdict.message, sent.refusal);
        EXPECT_EQ(verdict.code,
                  sent.refusal.isEmpty() ? VerificationModel::Passed : VerificationModel::Refused);
    }
}

TEST_F(Asking, ATextTooLongIsPutBackInFrontOfTheUser)
{
    openAsking();
    auto* page = dynamic_cast<UQQuestionsAndAnswersAddVC*>(routes::mainNav()->topPage());
    ASSERT_TRUE(page);
    TextView* field = nullptr;
    for (QWidget* widget : window().findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<TextView*>(widget); shown && shown->isVisible())
            field = shown;
    ASSERT_TRUE(field);
    field->setText(QString(901, u'字'));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(page->verification().message, VerificationModel::TooLong);
    EXPECT_TRUE(field->isEditing());
}

TEST_F(Asking, TheTextAndTagAreChecked)
{
    openAsking();
    const std::pair<QString, QString> cases[] = {
        {"   ", "请输入提问内容"},
        {"四个字啊", "提问内容不少于5个字"},
        {"  ab ", "请选择分类"},
    };
    for (const auto& [text, refusal] : cases) {
        type(text.isEmpty() ? Placeholder : Placeholder, text);
        tap("发布");
        EXPECT_TRUE(shows(refusal)) << text.toStdString();
        advance(3s);
    }
    EXPECT_EQ(sandbox.count(Submit), 0);
}

TEST_F(Asking, ARetryUploadsOnlyWhatIsMissingAndEverySubmitIsCovered)
{
    openAsking();
    type(Placeholder, "胃镜前一天晚上可以喝水吗？");
    chooseTag();
    choosePhotos({"照片1", "照片2", "照片3"});
    int uploads = 0;
    sandbox.answerWith(Upload, [&](sandbox::Request& r) {
        if (++uploads == 2)
            return sandbox::refuse("上传失败");
        return sandbox::ok(r.address() + "/uploads/" + QString::number(uploads));
    });
    tap("发布");
    EXPECT_TRUE(shows("图片上传失败"));
    EXPECT_EQ(sandbox.count(Submit), 0);

    sandbox.answer(Submit, sandbox::refuse("服务繁忙"));
    tap("发布");
    EXPECT_TRUE(shows("问题上传失败"));
    EXPECT_EQ(uploads, 4);
    const QStringList addresses = sandbox.last(Submit)["img_urls"].split("@,");
    ASSERT_EQ(addresses.size(), 3);
    EXPECT_TRUE(addresses[0].endsWith("/uploads/1"));

    // Everything is uploaded: the submit alone, still under the overlay, once however often it is tapped.
    sandbox.restore(Submit);
    sandbox.stall(Submit);
    tap("发布");
    EXPECT_TRUE(showsNow("努力加载中..."));
    tap("发布");
    sandbox.release(Submit);
    EXPECT_TRUE(shows("问题上传成功"));
    EXPECT_EQ(sandbox.count(Submit), 2);
    EXPECT_EQ(uploads, 4);
}

TEST_F(Asking, ARewardedQuestionHoldsThePageAndALostAnswerIsUnconfirmed)
{
    openAsking();
    type(Placeholder, "胃镜前一天晚上可以喝水吗？");
    chooseTag();
    tap("悬赏");
    tap("20");

    // The server chose a status, and asked nothing.
    sandbox.fail(Submit, 403);
    tap("发布");
    EXPECT_TRUE(shows("问题上传失败"));
    EXPECT_FALSE(showsNow("提问未能确认"));

    // The question was asked, but its answer lost. Meanwhile the page stays.
    sandbox.restore(Submit);
    sandbox.stall(Submit);
    sandbox.dropReply(Submit);
    tap("发布");
    back();
    drag({5, 300}, {330, 300});
    settle();
    EXPECT_TRUE(opened<routes::AskQuestion>());
    release(Submit);
    EXPECT_TRUE(shows("提问未能确认"));
    EXPECT_FALSE(showsNow("问题上传失败"));
    shot("ask-unconfirmed");
    tap("查看我的提问");
    EXPECT_TRUE(opened<routes::MyQuestions>());
    EXPECT_TRUE(shows("胃镜前一天晚上可以喝水吗？"));
}

TEST_F(Asking, AQuestionWithoutARewardThatTheServerFailedAfterAskingIsUnconfirmed)
{
    openAsking();
    type(Placeholder, "胃镜前一天晚上可以喝水吗？");
    chooseTag();
    sandbox.answerAfterWork(Submit, sandbox::json(QJsonObject(), 500));
    tap("发布");
    EXPECT_TRUE(shows("提问未能确认"));
    EXPECT_FALSE(showsNow("问题上传失败"));
    EXPECT_EQ(sandbox.count(Submit), 1);
}

TEST_F(Asking, RewardsAreOfferedWithinTheBalanceAsLastFetched)
{
    sandbox.fail(Balance);
    openAsking();
    tap("悬赏");
    EXPECT_TRUE(shows("你可用的积分:0"));
    EXPECT_FALSE(canTap("5"));
    EXPECT_TRUE(canTap("0"));
    shot("ask-reward-none");

    sandbox.restore(Balance);
    sandbox.answer(Balance, sandbox::ok(25));
    Notifications::TaskAlertView.post();
    EXPECT_TRUE(shows("你可用的积分:25"));
    EXPECT_TRUE(canTap("20"));
    EXPECT_FALSE(canTap("30"));
    shot("ask-reward");
    tap("20");
    EXPECT_TRUE(shows("20"));
}

} // namespace
