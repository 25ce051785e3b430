#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQHealthNewsListVC as the root of the news tab.
struct NewsTab {};

/// UQHealthNewsListVC as a page of its own.
struct HealthNews {
    /// The tag to show first.
    QString selectedKeyword;
    QString clickFrom;
};

/// UQHealthWarVC.
struct HealthCampaigns {
    QString title;
};

/// UQSymptomEncyclopediaVC.
struct SymptomEncyclopedia {};

/// UQHelathSearchVC: the search field with its suggestions. Its opener embeds it over itself, and it closes
/// itself on "取消".
struct HealthSearch {
    enum class Kind {
        Home = 1,
        BookingHospitals,
        Hospitals,
        SymptomsAndNews,
        News,
        Symptoms,
        Questions,
        HealthServices,
        PostsAndCircles,
        RecoveryPlans,
        Examinations,
        Modules,
        HospitalGuides
    };

    Kind healthSearchType = Kind::Home;
    /// Where hospital guides are searched.
    QString city;
    Action cancelBtnClick;
};

/// UQModuleSearchResultVC: the home modules whose names match.
struct ModuleSearchResults {
    QString searchKey;
};

/// UQHealthSarchResultVC: hospitals, encyclopaedia entries and articles together.
struct CombinedSearchResults {
    QString keyword;
    /// The search was the home page's.
    bool fromHome = false;
};

/// The results of any other kind of search but that of the circles.
struct SearchResults {
    HealthSearch::Kind kind = HealthSearch::Kind::Home;
    QString searchKey;
    /// Where hospital guides are searched.
    QString city;
};

} // namespace routes
