#pragma once

#include "api/frame/Callbacks.h"
#include "models/CentreFigures.h"
#include "models/UQCategoryTagsModel.h"

/// The calls of the new user's profile page and of my center.
namespace UQCenterRequest {

void findCountUndoneTaskSuccess(OnRecord<CentreFigures> success, OnError failure);
void getRandomNameSuccess(Callback<const QString&> success, OnError failure);
/// The topics that a new user may choose from.
void getNew_user_guideSuccess(OnRecords<UQCategoryTagsModel> success, OnError failure);
void save_user_keyword(const QStringList& tagIds, Action success, OnError failure);

} // namespace UQCenterRequest
