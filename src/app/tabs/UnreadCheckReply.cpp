#include "app/tabs/UnreadCheckReply.h"

#include "Common/json/Readers.h"

UnreadCheckReply UnreadCheckReply::from(const QJsonValue& reply)
{
    return {
        .isCounted = UQstringForKey(resultOf(reply), "result_code") == "200",
        .now_time = UQstringForKey(reply, "now_time"),
    };
}
