#include "community/posts/write/UQRemarkTalkingVC.h"

#include "api/CirclePostCalls.h"
#include "platform/controls/TextLimit.h"
#include "platform/controls/TextView.h"
#include "ui/overlays/Messages.h"

void UQRemarkTalkingVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("回复评论");
    makeComposeBar("发布", {this, &UQRemarkTalkingVC::post});
    textView =
        add<TextView>(Screen::BelowNavBar, msg.nickName.isEmpty() ? "写下你的回复" : "回复 " + msg.nickName,
                      TextStyle{.size = Theme::BodySize});
    textView->setInsets({15, 13, 15, 0});
    textView->onChange = {this,
                          [this](const QString& text) { setActionEnabled(!visibleText(text).isEmpty()); }};
    textView->beginEditing();
}

void UQRemarkTalkingVC::post()
{
    // Without the message there is no post to answer under.
    if (!hasMessage())
        return toast("发送失败");
    Parameters form{
        {"re_user_id", msg.userId}, {"tiezi_id", msg.tieziId},   {"comment", visibleText(textView->text())},
        {"reply_id", msg.replyId},  {"answer_id", msg.answerId}, {"re_nick_name", msg.nickName}};
    if (msg.isFromMessageVC)
        form += Parameters{{"from", "1"}};
    showLoadingGif(this);
    UQHealthVCRequest::submitReply(form,
                                   {this,
                                    [this](const SubmittedReply&) {
                                        hideAllHuds(this);
                                        close();
                                        toast("回复成功");
                                    }},
                                   {this, [this](const RequestError&) {
                                        hideAllHuds(this);
                                        toast("发送失败");
                                    }});
}
