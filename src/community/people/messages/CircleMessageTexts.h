#pragma once

#include "models/CirclePeopleRecords.h"

/// How every list of circle messages words a message.
namespace CircleMessageTexts {

/// Whether the message answers another reply rather than the post itself.
bool answersReply(const UQHealthCircleMsgModel& message);
/// The earlier reply that the message answers; empty when the post carries none.
QString quoteLine(const UQHealthCircleMsgModel& message);
/// The message itself, when it answers a reply.
QString replyLine(const UQHealthCircleMsgModel& message);
QString authorLine(const UQTieZiInfo& post);

} // namespace CircleMessageTexts
