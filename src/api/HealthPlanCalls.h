#pragma once

#include "api/frame/Callbacks.h"

/// Health plans. The user is known from the headers alone.
namespace UQHealthRequest {

void getHealthplanMylistPageSize(int pageSize, int pageNo, OnList success, OnError failure);
void getHealthplanlist_allTagId(const QString& tagId, int pageSize, int pageNo, OnList success,
                                OnError failure);
void gethealthplanTag_listSuccess(OnList success, OnError failure);
/// Success receives `result`.
void getHealthplantask_infoId(const QString& planId, OnReply success, OnError failure);
/// Posts MyHealthPlansChange once the server has agreed.
void getHealthplanAdd_joinId(const QString& planId, Action success, OnError failure);
/// Posts MyHealthPlansChange once the server has agreed.
void getHealthplanRemove_joinId(const QString& planId, Action success, OnError failure);
void healthplanFinishId(const QString& planId, Action success, OnError failure);

} // namespace UQHealthRequest
