#include "info/search/SearchArea.h"

SearchArea SearchArea::of(routes::HealthSearch::Kind kind)
{
    using Kind = routes::HealthSearch::Kind;
    switch (kind) {
    case Kind::Home:
        return {"搜病症、医院、资讯", "11"};
    case Kind::BookingHospitals:
        return {"搜挂号医院", "10"};
    case Kind::Hospitals:
        return {"搜医院", "09"};
    case Kind::News:
        return {"搜资讯", "07"};
    case Kind::Symptoms:
        return {"搜症状", "08"};
    case Kind::Questions:
        return {"搜问题", "12"};
    case Kind::HealthServices:
        return {"搜索健康服务", "13"};
    case Kind::PostsAndCircles:
        return {"搜索帖子、圈子", "14"};
    case Kind::RecoveryPlans:
        return {"搜索计划关键词,如肺炎", RecoveryPlans};
    case Kind::Examinations:
        return {"搜索项目关键词,如肝功能", "16"};
    case Kind::Modules:
        return {"输入要搜索的功能名称", "18"};
    case Kind::HospitalGuides:
        return {"搜索医院，获取该院就医指南", "19"};
    case Kind::SymptomsAndNews:
        break;
    }
    return {"症状、资讯等", SymptomsAndNews};
}
