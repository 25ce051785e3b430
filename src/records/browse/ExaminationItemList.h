#pragma once

#include "api/ExaminationCalls.h"
#include "platform/scroll/ListView.h"

/// Examinations under their index letters.
class ExaminationItemList : public ListView {
public:
    explicit ExaminationItemList(const Frame& frame);

    void setItems(const QList<UQExamineProjectModel>& items);

    Callback<const UQExamineProjectModel&> onSelectItem;

private:
    UQExamineProjectModel itemAt(RowIndex index) const
    {
        return childDatas[keyArray[index.section]][index.row];
    }

    QMap<QString, QList<UQExamineProjectModel>> childDatas;
    QStringList keyArray;
};
