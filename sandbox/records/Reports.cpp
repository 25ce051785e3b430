#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// The hospital's own pages of a patient's reports and in-patient bills, as the application's web
// container shows them.

QString cards(const QList<QStringList>& rows)
{
    QString html;
    for (const QStringList& row : rows)
        html += "<div class=\"card\"><b>" + row.value(0) + "</b><br>" + row.value(1)
                + "<br><span class=\"note\">" + row.value(2) + "</span></div>";
    return html;
}

const Topic reports([](Server& server) {
    server.on("h5/home/getRecordList.html", [](Request& r) {
        return samplePage(r, "我的报告单",
                          "<p>您在医院所做检查的报告，出报告后即可在此查看。</p>"
                              + cards({{"血常规", "检验科 · 已出报告", "2026-12-20 09:42"},
                                       {"心电图", "心电图室 · 已出报告", "2026-12-18 15:10"}}));
    });
    server.on("h5/home/getBillList.html", [](Request& r) {
        return samplePage(r, "我的住院账单",
                          "<p>住院期间的每日费用清单，出院结算前可随时查看。</p>"
                              + cards({{"2026-12-21 费用清单", "心血管内科 · 3床", "合计 ￥ 386.50"},
                                       {"2026-12-20 费用清单", "心血管内科 · 3床", "合计 ￥ 1,204.00"}}));
    });
});

} // namespace
} // namespace sandbox
