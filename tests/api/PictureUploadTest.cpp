#include "CallTest.h"

#include "api/AccountCalls.h"
#include "api/QuestionSubmissionCalls.h"
#include "api/frame/PictureUpload.h"

namespace {

class PictureUpload : public CallTest {
protected:
    static QImage picture()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
};

TEST_F(PictureUpload, TheServerReadsTheFieldsAndThePicture)
{
    sandbox.answer("uploadImg.html", sandbox::ok("/uploads/1.jpeg"));
    HTTPRequest::uploadImg(picture(), keep<const QString&>(), failure);
    EXPECT_EQ(granted(), "/uploads/1.jpeg");

    const sandbox::Received request = sandbox.last("user/uploadImg.html");
    EXPECT_EQ(request["userid"], "7");
    EXPECT_EQ(request["token"], "T");
    EXPECT_FALSE(request.hasHeader("token"));
    ASSERT_EQ(request.files.size(), 1);
    EXPECT_EQ(request.files[0].field, "file");
    EXPECT_EQ(request.files[0].fileName, "filid.jpeg");
    EXPECT_EQ(QImage::fromData(request.files[0].data, "JPEG").size(), picture().size());
}

TEST_F(PictureUpload, OnlyAQuestionsUploadHasAFilePartWithoutAPicture)
{
    HTTPRequest::uploadImg({}, keep<const QString&>(), failure);
    granted();
    EXPECT_EQ(sandbox.last().files.size(), 0);
    HTTPRequest::uploadhelpTalkImg({}, text, failure);
    granted();
    EXPECT_EQ(sandbox.last("helpTalk/uploadImg.html").files.size(), 1);
}

TEST_F(PictureUpload, EveryFailureHasATextAndSaysWhatItWas)
{
    using Kind = RequestError::Kind;
    const std::tuple<int, QByteArray, QString, Kind> cases[] = {
        {200, R"({"code":"20031","errorMsg":"太大"})", "太大", Kind::Refusal},
        {200, R"({"result":"/uploads/1.jpeg"})", "", Kind::BadReply},
        {200, "<html>", "服务器异常", Kind::BadReply},
        {500, "<html>", "服务器异常", Kind::Transport},
        {500, R"({"errorMsg":"磁盘已满"})", "磁盘已满", Kind::Transport},
        {500, "", "图片上传失败", Kind::Transport},
        {401, "", "登录已失效，请重新登录!", Kind::Transport},
    };
    for (const auto& [status, body, text, kind] : cases) {
        sandbox.answerRaw("uploadImg.html", body, "text/html", status);
        HTTPRequest::uploadhelpTalkImg("jpeg", this->text, failure);
        const RequestError error = failed();
        EXPECT_EQ(error.description, text);
        EXPECT_EQ(error.kind, kind) << body.toStdString();
        EXPECT_EQ(error.isUnauthorized(), status == 401);
        EXPECT_EQ(error.refusedWith("20031"), kind == Kind::Refusal);
    }
}

TEST_F(PictureUpload, TheGeneralFormSendsPngAndGivesTheReplyAsText)
{
    for (const int status : {200, 500}) {
        std::optional<QString> reply = "not answered";
        sandbox.answerRaw("any", "收到", "text/plain", status);
        HTTPRequest::postRequestWithURL(sandbox.address() + "/any", {{"k", "v"}}, picture(), "a\"\r\nb.png",
                                        {&owner, [&](const std::optional<QString>& text) { reply = text; }});
        settle();
        EXPECT_EQ(reply, status == 200 ? std::optional<QString>("收到") : std::nullopt);
        EXPECT_EQ(QImage::fromData(sandbox.last().files.value(0).data, "PNG").size(), picture().size());
    }
}

} // namespace
