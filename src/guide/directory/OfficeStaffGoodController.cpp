#include "guide/directory/OfficeStaffGoodController.h"

#include "guide/OfficeErrorEmptyView.h"
#include "guide/directory/OfficeStaffRequest.h"
#include "ui/Theme.h"

namespace {

constexpr qreal RowHeight = 40;
constexpr auto DefaultDepartmentId = "31";

class OfficeGoodCell : public Label {
public:
    explicit OfficeGoodCell(const Frame& frame) : Label(frame)
    {
        setInsets({Screen::SideMargin, 0, Screen::SideMargin, 0});
    }

    void setData(const routes::WellReviewedHospitals::Hospital& hospital)
    {
        setText(hospital.name + hospital.deptName);
    }
};

} // namespace

void OfficeStaffGoodController::viewDidLoad()
{
    GuidePage::viewDidLoad();
    setCurrentTitle("科室医生");
    setupList();
    getData();
}

void OfficeStaffGoodController::setupList()
{
    myTableView = add<ListView>(Screen::BelowNavBar);
    myTableView->rowHeight = RowHeight;
    myTableView->showsSeparators = false;
    myTableView->bind<OfficeGoodCell>(myDataArr, &OfficeGoodCell::setData,
                                      {this, &OfficeStaffGoodController::pick});

    View* header = myTableView->setHeaderView(new View({0, 0, Screen::Width, RowHeight}));
    header->add<Label>({Screen::SideMargin, 0, Screen::Width - 2 * Screen::SideMargin, RowHeight},
                       opening.deptName + "的全国好评医院",
                       TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    header->add<Hairline>({0, RowHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness},
                          Theme::LightLine);
}

void OfficeStaffGoodController::getData()
{
    const auto [reply, failure] =
        startLoading(OnRecords<Hospital>{this, &OfficeStaffGoodController::showHospitals},
                     {this, [this] { showHospitals({}); }});
    OfficeStaffRequest::getCommendTop30ByDeptIdRequestuqDeptId(
        opening.deptId.isEmpty() ? DefaultDepartmentId : opening.deptId, reply, failure);
}

void OfficeStaffGoodController::showHospitals(const QList<Hospital>& hospitals)
{
    myDataArr.append(hospitals);
    myTableView->reloadData();
    if (myDataArr.isEmpty())
        add<OfficeErrorEmptyView>(Screen::BelowNavBar)->setNoGoodDept();
}

void OfficeStaffGoodController::pick(const Hospital& hospital)
{
    opening.GoodHospitalDeptSelect(hospital);
    close();
}
