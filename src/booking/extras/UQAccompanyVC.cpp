#include "booking/extras/UQAccompanyVC.h"

#include "booking/extras/AccompanyCell.h"

void UQAccompanyVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("我的陪诊预约");
    ListView* table = addTable();
    table->rowHeight = AccompanyCell::Height;
    table->bind<AccompanyCell>(uqDataSource, &AccompanyCell::updateByData);
    if (uqDataSource.isEmpty())
        showNoDataPrompt(table, "暂无数据!");
}
