#pragma once

#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"
#include "models/UQCategoryTagsModel.h"
#include "models/UQHealthServicesModel.h"

/// The health-services directory.
namespace UQHealthRequest {

/// Its banners.
void getHealth_serviceSuccess(OnRecords<HomePageBannerItemExtAdversiong> success, OnError failure);
void getHealthServiceTypeSuccess(OnRecords<UQCategoryTagsModel> success, OnError failure);
/// One page of a type's services; the empty id means all types.
void getHealthCenterHealthServiceTypeId(const QString& typeId, int pageSize, int pageNo,
                                        OnRecords<UQHealthServicesModel> success, OnError failure);
void gethealthServiceListSuccess(OnRecords<UQHealthServicesModel> success, OnError failure);
void healthServiceLikeId(const QString& serviceId, Action success, OnError failure);

} // namespace UQHealthRequest
