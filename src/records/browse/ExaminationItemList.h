#pragma once

#include "models/ExaminationRecords.h"
#include "ui/lists/LetteredList.h"

/// Examinations under their index letters.
class ExaminationItemList : public LetteredList<UQExamineProjectModel> {
public:
    explicit ExaminationItemList(const Frame& frame)
        : LetteredList(frame, &UQExamineProjectModel::spellCode, &UQExamineProjectModel::name)
    {
    }
};
