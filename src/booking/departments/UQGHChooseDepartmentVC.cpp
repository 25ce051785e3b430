#include "booking/departments/UQGHChooseDepartmentVC.h"

#include "api/BookingCalls.h"
#include "api/StatisticsCalls.h"
#include "booking/BookingLook.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RowHeight = 40;
constexpr qreal EmptyPictureTop = 264;
constexpr qreal EmptyPictureSize = 100;
constexpr qreal EmptyTextInset = 72;
const TextStyle nameStyle{.size = Theme::BodySize, .color = 0x4e4e4e};

class GroupRow : public View {
public:
    explicit GroupRow(const Frame& frame)
        : View(frame),
          arrow(add<ImageView>({12, 14, 12, 12}, Picture("jiantou"))),
          name(add<Label>({30, 0, frame.width() - 40, RowHeight}, QString(), nameStyle))
    {
    }

    void show(const UQDepartmentParentModel& group, bool isSelected)
    {
        name->setText(group.ParentDepartName);
        arrow->setVisible(isSelected);
        setBackgroundColor(isSelected ? QColor(Qt::white) : BookingLook::ListBackground);
    }

private:
    ImageView* const arrow;
    Label* const name;
};

class DepartmentRow : public View {
public:
    explicit DepartmentRow(const Frame& frame)
        : View(frame), name(add<Label>({12, 0, frame.width() - 20, RowHeight}, QString(), nameStyle))
    {
    }

    void show(const UQDepartmentModel& department) { name->setText(department.Title); }

private:
    Label* const name;
};

} // namespace

void UQGHChooseDepartmentVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "挂号科室列表";
    setCurrentTitle("预约挂号");
    request();
    HTTPRequest::dataHospitalLog(HospitalLogCode::DepartmentsLoaded, {}, {});
}

void UQGHChooseDepartmentVC::request()
{
    showLoadingView("努力加载中...");
    HTTPRequest::GH_hosDepartmentList(station_id, {this, &UQGHChooseDepartmentVC::departmentsArrived},
                                      {this, [this](const RequestError& error) {
                                           removeLoadingView();
                                           if (error.isAnswer())
                                               toast(error.message());
                                       }});
}

void UQGHChooseDepartmentVC::departmentsArrived(const QList<UQDepartmentParentModel>& departments)
{
    removeLoadingView();
    arrayData = departments;
    if (arrayData.isEmpty())
        hasNodata();
    else
        layoutTable();
}

void UQGHChooseDepartmentVC::layoutTable()
{
    parentTable = addTable(0, BookingLook::ListBackground);
    parentTable->rowCount = [this](int) { return int(arrayData.size()); };
    parentTable->rowFor = [this](RowIndex index) {
        auto* row = parentTable->reuse<GroupRow>();
        row->show(arrayData[index.row], index.row == selectParentRow);
        return row;
    };
    parentTable->onSelect = {this, &UQGHChooseDepartmentVC::selectGroup};

    childTable = addTable(parentTable->right(), Qt::white);
    childTable->highlightColor = QColor(0, 0, 0, 20);
    childTable->bind<DepartmentRow>(shownDepartments, &DepartmentRow::show,
                                    {this, &UQGHChooseDepartmentVC::openDepartment});
    selectGroup({});
}

ListView* UQGHChooseDepartmentVC::addTable(qreal left, const QColor& background)
{
    auto* table =
        add<ListView>({left, Screen::NavBarHeight, Screen::Width / 2, Screen::BelowNavBar.height()});
    table->setBackgroundColor(background);
    table->rowHeight = RowHeight;
    table->showsSeparators = false;
    return table;
}

void UQGHChooseDepartmentVC::selectGroup(RowIndex index)
{
    selectParentRow = index.row;
    shownDepartments = arrayData[index.row].childList;
    parentTable->reloadData();
    childTable->reloadData();
    childTable->scrollToTop(false);
}

void UQGHChooseDepartmentVC::openDepartment(const UQDepartmentModel& department)
{
    routes::push(routes::DepartmentDoctors{
        .departMentId = department.DepartMentId, .title = department.Title, .stationId = station_id});
}

void UQGHChooseDepartmentVC::hasNodata()
{
    auto* picture = add<ImageView>(
        {(Screen::Width - EmptyPictureSize) / 2, EmptyPictureTop, EmptyPictureSize, EmptyPictureSize},
        Picture("enptyBills"));
    add<Label>(
        {EmptyTextInset, picture->bottom() + 20, Screen::Width - 2 * EmptyTextInset, 28},
        "暂时没有科室信息呢...",
        TextStyle{
            .size = Theme::HeadingSize, .color = Theme::HintText, .bold = true, .align = Qt::AlignCenter});
}
