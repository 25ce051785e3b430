#include "app/network/NetworkRating.h"

#include "api/FeedbackCalls.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr auto NetworkFeedback = "2";
}

QString NetworkRating::textOf(Verdict verdict)
{
    constexpr std::array texts{"超棒!", "网速杠杠滴~信号覆盖位置期待更广", "信号好,网速如蜗牛",
                               "信号网速都不行,差到不能忍~"};
    return texts[size_t(verdict)];
}

void NetworkRating::submitInternetSuggest(const QString& text)
{
    HTTPRequest::proposalWithContent(text, {}, {}, {}, "Quorin健康", NetworkFeedback,
                                     {appLifetime(), [] { toast("建议提交成功"); }},
                                     {appLifetime(), [](const RequestError& error) {
                                          toast(error.isRefusal() ? error.errorMsg : error.message());
                                      }});
}
