#include "community/posts/write/UQTopDesVC.h"

#include "api/CirclePostCalls.h"
#include "platform/controls/TextView.h"
#include "ui/overlays/Messages.h"

#include <QJsonObject>

void UQTopDesVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("置顶描述");
    makeComposeBar("确认", {this, &UQTopDesVC::post});
    // The field is the whole page below the bar, as on the reply page.
    textView = add<TextView>(Screen::BelowNavBar, "请输入置顶描述，不少于20个字",
                             TextStyle{.size = Theme::BodySize});
    textView->setBackgroundColor(Qt::white);
    textView->setInsets({10, 10, 10, 0});
    // The reason is one paragraph, and does not begin with a blank.
    textView->onReturn = {this, [] {}};
    textView->setFilter(
        [this](const QString& proposed) { return !typed.isEmpty() || !proposed.startsWith(' '); });
    textView->onChange = {this, [this](const QString& text) {
                              typed = text;
                              setActionEnabled(!text.isEmpty());
                          }};
}

void UQTopDesVC::post()
{
    Window::current().endEditing();
    const QString reason = textView->text();
    if (reason.size() < LeastReason)
        return toast("描述少于20个字哦！");
    showLoadingGif(this);
    UQHealthVCRequest::topCircle(opened.contentId, reason, opened.circleId,
                                 {this,
                                  [this](const UQPinnedPostModel& entry) {
                                      hideAllHuds(this);
                                      opened.didTopCircle(entry);
                                      close();
                                  }},
                                 {this, [this](const RequestError&) { hideAllHuds(this); }});
}
