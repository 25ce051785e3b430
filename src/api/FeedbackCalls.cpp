#include "api/FeedbackCalls.h"

#include "api/frame/Call.h"
#include "platform/device/Identity.h"

using namespace api;

void HTTPRequest::proposalWithContent(const QString& content, const QString& contact, const QString& linkMan,
                                      const QString& problemId, const QString& networkEnvironment,
                                      const QString& feedType, Action success, OnError failure)
{
    Fields form{{"deviceid", Current::DeviceId},
                {"content", content},
                {"contact", contact},
                common::platformOs,
                {"platform_os_version", Device::systemVersion()},
                common::appVersion};
    // Unsaid while the network is not yet known.
    if (!networkEnvironment.isEmpty())
        form.append({"network_environment", networkEnvironment});
    form.append(common::sn);
    if (!problemId.isEmpty())
        form += Fields{{"link_man", linkMan}, {"problem_id", problemId}};
    form.append({"feed_type", feedType});
    post(Change, Base::Main, "suggest/suggest.html", form).done(success, failure);
}

void HTTPRequest::suggestProblemList(int pageNo, int pageSize, OnRecords<UQQuestionModel> success,
                                     OnError failure)
{
    get(Read, Base::Main, "suggest/problem_list.json",
        {common::sn, {"pageNo", pageNo}, {"pageSize", pageSize}})
        .records(success, failure);
}

void HTTPRequest::suggestProblemClick(const QString& problemId, Action success, OnError failure)
{
    get(Change, Base::Main, "suggest/problem_click.json",
        {common::mac, common::sn, {"problem_id", problemId}})
        .done(success, failure);
}
