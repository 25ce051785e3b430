#include "tools/fetal/UQFMScienceVC.h"

#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "tools/ToolShare.h"

namespace {

constexpr qreal HeaderHeight = 84;
constexpr QSizeF TabSize{92, 24};
constexpr qreal ContentGap = 15;
constexpr qreal ContentMargin = 10;
constexpr qreal RowExtra = 67;
const TextStyle ContentStyle{.size = Theme::LeadSize, .lines = 0, .lineSpacing = 5};

class UQFMScienceCell : public View {
public:
    explicit UQFMScienceCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        auto* tab =
            add<ImageView>({ContentMargin - 2, 0, TabSize.width(), TabSize.height()}, "fm_science_tab");
        titleLabel = tab->add<Label>({12, 0, TabSize.width() - 12, TabSize.height()}, QString(),
                                     TextStyle{.size = Theme::LeadSize, .color = Theme::Blue});
        contentLabel = add<Label>({ContentMargin, TabSize.height() + ContentGap, contentWidth(), 0},
                                  QString(), ContentStyle);
    }

    static qreal contentWidth() { return Screen::Width - 2 * ContentMargin; }

    static qreal cellHeightWithValue(const UQFMScienceVC::Tip& tip)
    {
        return Label({}, tip.content, ContentStyle).sizeThatFits(Screen::Width - 20).height() + RowExtra;
    }

    void fillCellWithValue(const UQFMScienceVC::Tip& tip)
    {
        titleLabel->setText(tip.title);
        contentLabel->setText(tip.content);
        contentLabel->fitHeight();
    }

private:
    Label* titleLabel;
    Label* contentLabel;
};

} // namespace

const QList<UQFMScienceVC::Tip>& UQFMScienceVC::datas()
{
    static const QList<Tip> tips{
        {"何时开始",
         "从孕28周开始，每天在早、中、晚饭后各数1次胎动，因为餐后血糖水平较高，宝宝也精神饱满，拳脚会比较活跃。"},
        {"正确姿势",
         "数的时候要静坐或侧卧，每次数一小时，再把这三次胎动的次数乘以4，就得出了 12小时的胎动总数。"},
        {"标准范围",
         "正常健康的情况下，宝宝的胎动次数应该是每小时3到5次，所以12小时应该有30～40次，或者更多。"},
        {"异常处理",
         "如果12小时还不到10次，就表明胎儿可能缺氧；若连续12小时没有胎动，就应该立即联系医生，采取抢救措施。"},
    };
    return tips;
}

void UQFMScienceVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "胎动小科普";
    setCurrentTitle("胎动小科普");
    setRightBy(ToolShare::glyph(), "分享", {this, [] { ToolShare::share(); }});

    auto* tableView = add<ListView>(Screen::BelowNavBar);
    tableView->setBackgroundColor(Qt::white);
    tableView->showsSeparators = false;
    tableView->heightFor = [](RowIndex index) {
        return UQFMScienceCell::cellHeightWithValue(datas()[index.row]);
    };
    tableView->bind<UQFMScienceCell>(datas(), &UQFMScienceCell::fillCellWithValue);
    auto* header = new View({0, 0, Screen::Width, HeaderHeight});
    header->add<ImageView>({0, 0, Screen::Width, HeaderHeight}, "icon_fm_science", ContentMode::Center);
    tableView->setHeaderView(header);
}
