#include "community/people/messages/CircleMessageTexts.h"

namespace CircleMessageTexts {

bool answersReply(const UQHealthCircleMsgModel& message)
{
    return !message.reNickName.isEmpty();
}

QString quoteLine(const UQHealthCircleMsgModel& message)
{
    if (!message.tieZiInfo.answerInfo)
        return {};
    const UQAnswerInfo& quoted = *message.tieZiInfo.answerInfo;
    if (quoted.reNickName.isEmpty())
        return QString("@%1:%2").arg(quoted.nickName, quoted.answer);
    return QString("@%1回复@%2:%3").arg(quoted.nickName, quoted.reNickName, quoted.answer);
}

QString replyLine(const UQHealthCircleMsgModel& message)
{
    return QString("回复@%1:%2").arg(message.reNickName, message.comment);
}

QString authorLine(const UQTieZiInfo& post)
{
    return '@' + post.nickName;
}

} // namespace CircleMessageTexts
