#pragma once

#include "api/frame/Callbacks.h"

/// The partner's points mall.
namespace DuiBaRequest {

/// The address of the auto-login request: the user, the time in seconds and the mall page to end on, each
/// a value of its own. Either may be empty.
QString gainURLWithUserID(const QString& userId, const QString& dbredirect);

/// Asks for an address that logs the user in to the mall and then shows `dbredirect` (the mall's home when
/// empty). Only a reply with that address completes; any other reaches `error`.
void duiBaRequestWithUserID(const QString& userId, const QString& dbredirect, OnText complete, OnError error);

} // namespace DuiBaRequest
