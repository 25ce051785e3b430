#include "guide/channel/UQHospitalVC.h"

#include "api/HospitalCalls.h"
#include "guide/channel/UQHospitalViewCell.h"
#include "platform/clients/Analytics.h"
#include "routes/WebRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal GroupHeaderHeight = 30;
constexpr QMarginsF GroupHeaderInsets{16, 6, 16, 0};
constexpr qreal GroupGap = 8;

/// The empty page: a picture, a line and a button, centred together.
constexpr qreal EmptyHeight = 190;
constexpr qreal EmptyPictureSize = 100;
constexpr qreal EmptyTextTop = 109;
constexpr qreal EmptyTextHeight = 18;
constexpr qreal EmptyButtonTop = 146;
constexpr qreal EmptyButtonInset = 36;
constexpr qreal EmptyButtonHeight = 28;

void reportTap(UQHOspitalInfoCategoryModel::Type type)
{
    switch (type) {
    case UQHOspitalInfoCategoryModel::Visited:
        return Analytics::event("zjdgdyy", "最近到过的医院点击量");
    case UQHOspitalInfoCategoryModel::Favourite:
        return Analytics::event("scdyy", "收藏的医院点击量");
    case UQHOspitalInfoCategoryModel::Browsed:
        return Analytics::event("llgdyy", "浏览过的医院点击量");
    }
}

} // namespace

void UQHospitalVC::viewDidLoad()
{
    GuidePage::viewDidLoad();
    setCurrentTitle("医院");
    analyticsName = "医院列表";
    setRightBy(Picture("whitesearch").tinted(Theme::HintText), "搜索",
               {this, &UQHospitalVC::searchHoiptialClick});
    body = uqBgView();
    setupList();
    setupEmptyView();
}

void UQHospitalVC::viewWillAppear()
{
    GuidePage::viewWillAppear();
    requestHospital();
}

void UQHospitalVC::setupList()
{
    m_tableView = body->add<ListView>(body->bounds());
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->stickyHeaders = false;
    m_tableView->rowHeight = UQHospitalViewCell::Height;
    m_tableView->sectionCount = [this] { return int(arrayData.size()); };
    m_tableView->rowCount = [this](int section) { return int(arrayData[section].arrayList.size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQHospitalViewCell>();
        cell->updateByData(arrayData[index.section].arrayList[index.row]);
        return cell;
    };
    m_tableView->headerHeightFor = [](int) { return GroupHeaderHeight; };
    m_tableView->headerFor = [this](int section) {
        auto* header = m_tableView->reuse<Label>();
        header->setBackgroundColor(Qt::white);
        header->setInsets(GroupHeaderInsets);
        header->setText(arrayData[section].typeName);
        return header;
    };
    m_tableView->footerHeightFor = [this](int section) {
        return section + 1 < arrayData.size() ? GroupGap : 0;
    };
    m_tableView->onSelect = {this, &UQHospitalVC::openHospital};
    m_tableView->onDelete = {this, &UQHospitalVC::deleteHospital};
}

void UQHospitalVC::setupEmptyView()
{
    emptyView = body->add<View>(body->bounds());
    emptyView->setBackgroundColor(Qt::white);
    emptyView->hide();
    const qreal top = (emptyView->frame().height() - EmptyHeight) / 2;
    emptyView->add<ImageView>(
        {(Screen::Width - EmptyPictureSize) / 2, top, EmptyPictureSize, EmptyPictureSize}, "emptyViewShow");
    emptyView->add<Label>(
        {0, top + EmptyTextTop, Screen::Width, EmptyTextHeight}, "您还未收藏任何医院，快来搜索一下吧",
        TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignHCenter});
    emptyView
        ->add<Button>(
            {EmptyButtonInset, top + EmptyButtonTop, Screen::Width - 2 * EmptyButtonInset, EmptyButtonHeight},
            "搜医院", TextStyle{.color = Theme::Blue})
        ->outlined(Theme::Blue, 4)
        ->setOnTap({this, &UQHospitalVC::searchHoiptialClick});
}

void UQHospitalVC::requestHospital()
{
    clearFilaseView();
    hideAllHuds(body);
    showLoadingGif(body);
    const auto loaded = [this](const QList<Group>& groups) {
        hideAllHuds(body);
        clearFilaseView();
        arrayData = groups;
        reload();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(body);
        emptyView->hide();
        loadFilaseView(error, body);
    };
    HTTPRequest::getNewHospitallist({this, loaded}, {this, failed});
}

void UQHospitalVC::reload()
{
    m_tableView->reloadData();
    emptyView->setHidden(!arrayData.isEmpty());
}

void UQHospitalVC::openHospital(RowIndex index)
{
    const Group& group = arrayData[index.section];
    const auto& hospital = group.arrayList[index.row];
    reportTap(group.hosptail_type);
    routes::push(routes::Web{.url = hospital.h5_url, .title = hospital.name, .needHideShare = true});
}

void UQHospitalVC::deleteHospital(RowIndex index)
{
    const Group::Type type = arrayData[index.section].hosptail_type;
    const QString id = arrayData[index.section].arrayList[index.row].hospital_id;
    HTTPRequest::del_hospital_records(id, QString::number(type),
                                      {this, [this, type, id] { hospitalDeleted(type, id); }},
                                      {this, [this] { toastInCenter("删除失败", this); }});
}

void UQHospitalVC::hospitalDeleted(Group::Type type, const QString& hospitalId)
{
    for (Group& group : arrayData) {
        if (group.hosptail_type == type)
            group.arrayList.removeIf(
                [&](const auto& hospital) { return hospital.hospital_id == hospitalId; });
    }
    arrayData.removeIf(
        [type](const Group& group) { return group.hosptail_type == type && group.arrayList.isEmpty(); });
    reload();
}

void UQHospitalVC::searchHoiptialClick()
{
    Analytics::event("yypdssrkdj", "医院频道搜索入口点击量");
    showSearch(SearchKind::Hospitals);
}
