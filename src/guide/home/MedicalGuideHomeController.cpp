#include "guide/home/MedicalGuideHomeController.h"

#include "guide/MedicalGuideRequest.h"
#include "guide/home/GuideHomeCells.h"
#include "guide/home/MedicalGuideHospitalCell.h"
#include "platform/controls/Alert.h"
#include "services/PageJumps.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr qreal Gap = 8;
}

void MedicalGuideHomeController::viewDidLoad()
{
    GuidePage::viewDidLoad();
    setCurrentTitle("就医指南");
    setupUI();
    getHomeData();
}

void MedicalGuideHomeController::setupUI()
{
    myCollection = add<GridView>(Screen::BelowNavBar);
    myCollection->setBackgroundColor(Theme::Background);
    myCollection->showsScrollIndicator = false;
    myCollection->sectionInset = {.top = 1};
    myCollection->itemSpacing = myCollection->lineSpacing = 1;
    myCollection->setColumns(2, MedicalGuideCollectionCell::Height);

    View* top = myCollection->setHeaderView(new View);
    card = top->add<MedicalGuideHospitalCell>({0, 0, Screen::Width, 0});
    card->onSearch = {this, [this] { showSearch(SearchKind::HospitalGuides); }};
    top->setSize({Screen::Width, card->bottom() + Gap});
    myCollection->setFooterView(
        new MedicalGuideErrorCell({0, 0, Screen::Width, MedicalGuideErrorCell::Height}));

    myCollection->sectionCount = [this] { return int(myGroupList.size()); };
    myCollection->rowCount = [this](int section) { return int(myGroupList[section].categoryList.size()); };
    myCollection->rowFor = [this](RowIndex index) {
        auto* tile = myCollection->reuse<MedicalGuideCollectionCell>();
        tile->setData(myGroupList[index.section].categoryList[index.row]);
        return tile;
    };
    myCollection->headerHeightFor = [](int) { return MedicalGuideReusableView::Height; };
    myCollection->headerFor = [this](int section) {
        auto* heading = myCollection->reuse<MedicalGuideReusableView>();
        heading->setText(myGroupList[section].group_name);
        return heading;
    };
    myCollection->footerHeightFor = [](int) { return Gap; };
    myCollection->onSelect = {this, &MedicalGuideHomeController::openCategory};
}

void MedicalGuideHomeController::getHomeData()
{
    if (stationId.isEmpty())
        return showError("参数错误", this);
    const auto [reply, failure] =
        startLoading(OnRecord<MedicalGuideHome>{this, &MedicalGuideHomeController::showGuide});
    MedicalGuideRequest::gejiuyiHosinfoRequeststationId(stationId, reply, failure);
}

void MedicalGuideHomeController::showGuide(const MedicalGuideHome& guide)
{
    card->setData(guide.header);
    card->superview()->setHeight(card->bottom() + Gap);
    myGroupList = guide.groups;
    if (!myGroupList.isEmpty())
        myCollection->removeFooterView();
    myCollection->reloadData();
    didEnter();
}

void MedicalGuideHomeController::openCategory(RowIndex index)
{
    const auto& category = myGroupList[index.section].categoryList[index.row];
    if (category.category_type)
        PublicConfig::jumpWebView(category.h5_url, "");
    else
        showAlert("暂无内容，小编正在努力收集中~", {}, {AlertAction::cancel("确定")});
}
