#pragma once

#include "Common/json/Readers.h"
#include "models/Records.h"
#include "ui/lists/PagedList.h"

/// Hands a whole reply to a paged list: its `result` as the rows, or a refusal that carries no words.
template <class Record>
OnReply rowsOfReply(const QObject* owner, const PageLoad<Record>& page)
{
    return {owner, [page](const QJsonValue& reply) {
                if (isSuccess(reply))
                    page.success(recordsFrom<Record>(resultOf(reply)));
                else
                    page.failure(RequestError::refusal({}));
            }};
}
