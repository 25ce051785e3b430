#include "mine/about/UQAboutUsController.h"

#include "Common/http/Address.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/core/Runtime.h"
#include "platform/device/Outside.h"
#include "platform/scroll/ListView.h"
#include "platform/scroll/ScrollView.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

#include <QRegularExpression>

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal ServiceRowHeight = 50;
constexpr qreal ServiceHeaderHeight = 8;
constexpr qreal ServiceIconSize = 28;
constexpr qreal ServiceTitleLeft = 56;
constexpr QSizeF ArrowSize{6, 10};
constexpr qreal LogoSize = 80;
constexpr qreal LogoTop = 50;
constexpr QColor NoteGrey{0x95, 0x95, 0x95};
constexpr QColor DarkText{0x43, 0x43, 0x43};
constexpr QColor PanelBackground{248, 249, 251};

struct Service {
    QString title;
    QString icon;
    QString path;
};

const QList<Service>& services()
{
    static const QList<Service> rows{
        {"我的健康档案", "medicine", "user/listHealthRecords.html"},
        {"我的报告单", "myhealthreport", "home/getRecordList.html"},
        {"我的住院账单", "myhospitalizedreport", "home/getBillList.html"},
    };
    return rows;
}

/// A row of my services: icon, title and arrow, with the line below unless it is the last.
class UQMyServiceCell : public View {
public:
    explicit UQMyServiceCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        icon = add<ImageView>(
            {Screen::SideMargin, (ServiceRowHeight - ServiceIconSize) / 2, ServiceIconSize, ServiceIconSize});
        title = add<Label>({ServiceTitleLeft, 0, W - ServiceTitleLeft - 40, ServiceRowHeight}, "",
                           TextStyle{.size = Theme::LeadSize});
        add<ImageView>(
            {{W - Screen::SideMargin - ArrowSize.width(), (ServiceRowHeight - ArrowSize.height()) / 2},
             ArrowSize},
            "rightarrow");
        lineView = add<Hairline>({ServiceTitleLeft, ServiceRowHeight - Hairline::Thickness,
                                  W - ServiceTitleLeft, Hairline::Thickness},
                                 Theme::LightLine);
    }

    void show(const Service& service, bool isLast)
    {
        icon->setPicture(service.icon);
        title->setText(service.title);
        lineView->setVisible(!isLast);
    }

private:
    ImageView* icon;
    Label* title;
    View* lineView;
};

QString hotlineDigits()
{
    return Address::partner("service_hotline").remove(QRegularExpression("[^0-9]"));
}

} // namespace

void UQMyServiceController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的服务");
    auto* table = add<ListView>(Screen::BelowNavBar);
    table->setBackgroundColor(Theme::PaleBackground);
    table->showsSeparators = false;
    table->rowHeight = ServiceRowHeight;
    table->setHeaderView(new View({0, 0, W, ServiceHeaderHeight}));
    table->rowCount = [](int) { return int(services().size()); };
    table->rowFor = [table](RowIndex index) {
        auto* cell = table->reuse<UQMyServiceCell>();
        cell->show(services()[index.row], index.row == services().size() - 1);
        return cell;
    };
    table->onSelect = {this, [](RowIndex index) {
                           const Service service = services().value(index.row);
                           if (service.path.isEmpty())
                               return;
                           PublicConfig::authenticateRun(
                               {appLifetime(), [service] {
                                    routes::push(routes::Web{
                                        .url = Address::make(Base::H5, service.path, {{"platform_os", 2}}),
                                        .title = service.title,
                                        .needHideShare = true});
                                }});
                       }};
}

void UQAboutUsController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("关于我们");
    setBackgroundColor(Qt::white);
    add<ImageView>({(W - LogoSize) / 2, Screen::NavBarHeight + LogoTop, LogoSize, LogoSize},
                   Picture("brand_mark"));
    const qreal nameTop = Screen::NavBarHeight + LogoTop + LogoSize + 14;
    add<Label>({0, nameTop, W, 26}, "Quorin健康",
               TextStyle{.size = Theme::DisplaySize, .bold = true, .align = Qt::AlignHCenter});
    add<Label>({0, nameTop + 30, W, 20}, "V" + appVersion(),
               TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignHCenter});
    add<Label>({Screen::SideMargin * 2, nameTop + 70, W - Screen::SideMargin * 4, 80},
               "Quorin健康为就医的您连上医院的网络，提供预约挂号、用药提醒、健康资讯与健康圈，"
               "陪伴您和家人的每一次就医。",
               TextStyle{.size = Theme::BodySize,
                         .color = Theme::SecondaryText,
                         .align = Qt::AlignTop | Qt::AlignHCenter,
                         .lines = 0,
                         .lineSpacing = 4});
}

void ZVserviceCnterViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "关于我们";
    layoutView();
}

void ZVserviceCnterViewController::layoutView()
{
    setBackgroundColor(Qt::white);
    setCurrentTitle("关于我们");
    hideLine();
    auto* panel = add<View>(Screen::BelowNavBar);
    panel->setBackgroundColor(PanelBackground);
    auto* scroll = panel->add<ScrollView>(panel->bounds());
    scroll->setBackgroundColor(Qt::white);

    const TextStyle note{.size = Theme::CaptionSize, .color = NoteGrey, .align = Qt::AlignHCenter};
    qreal top = 30;
    scroll->add<Label>({0, top, W, 20}, "Quorin健康所提供的各项娱乐服务和内容由", note);
    top += 20;
    scroll->add<Label>({0, top, W, 20}, "以下合作伙伴提供:", note);
    top += 20 + 15;
    scroll->add<ImageView>({(W - 216) / 2, top, 216, 30}, Picture("aboutParnter"));
    top += 30 + 40;
    scroll->add<Label>({(W - 120) / 2, top, 120, 20}, "分享二维码给好友",
                       TextStyle{.size = Theme::BodySize, .color = DarkText, .align = Qt::AlignHCenter});
    top += 20 + 5;
    scroll->add<ImageView>({(W - 127) / 2, top, 127, 127}, Picture("aboutShareCode"));
    top += 127;

    const qreal linesTop = std::max(top + 20, qreal(scroll->height()) - 130);
    scroll->add<Label>({0, linesTop, W, 20}, "Quorin健康科技有限公司 版权所有", note);
    scroll->add<Label>({0, linesTop + 20, W, 20}, "2026 quorin.example",
                       TextStyle{.size = Theme::TinySize, .color = NoteGrey, .align = Qt::AlignHCenter});
    scroll->add<Label>({0, linesTop + 40, W, 20}, "All Rights Reserved",
                       TextStyle{.size = Theme::TinySize, .color = NoteGrey, .align = Qt::AlignHCenter});
    scroll->setContentHeight(linesTop + 60 + 20);
}

void ZVserviceCnterViewController::butProscc(int tag)
{
    if (tag == CallHotline) {
        if (const QString digits = hotlineDigits(); !digits.isEmpty())
            Device::openOutside(QUrl("tel://" + digits));
    } else if (tag == CopyQq) {
        Device::copyToClipboard(Address::partner("service_qq"));
        toastInCenter("已复制！");
    }
}
