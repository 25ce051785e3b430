#pragma once

#include "Common/store/ZVCoreDataBaseDAO.h"

#include <QDateTime>

struct ZVSearchHistoryCoreDataModel {
    QString search_keyword;
    QDateTime create_time;
};

/// The words that the user has searched for, each kept once.
class ZVSearchHistoryDAO : public ZVCoreDataBaseDAO {
public:
    /// The ten newest words that contain the text, case for case. Nothing when the store fails.
    std::optional<QList<ZVSearchHistoryCoreDataModel>>
    fetchSearchHistoryKeyword(const QString& text = {}) const;
    /// A word that is searched again keeps its first time.
    bool saveKeyword(const QString& word) const;
    bool deleteKeyword(const QString& word) const;
    bool deleteAllData() const;
};
