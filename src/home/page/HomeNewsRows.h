#pragma once

#include "ads/UQAdvModelTool.h"
#include "models/UQHealthHomeModel.h"

class ListView;

/// The rows of the home page's news section: the articles, with an advertisement as the fifth.
class HomeNewsRows : public QObject {
public:
    explicit HomeNewsRows(ListView& list);

    void setArticles(const QList<UQHealthHomeModel>& articles) { healthDatasource = articles; }

    int count() const { return int(healthDatasource.size()) + hasAdRow(); }
    View* rowAt(int row);
    void select(int row) const;

private:
    bool hasAdRow() const;
    /// None for the advertisement's row.
    const UQHealthHomeModel* articleAt(int row) const;
    void requestAdvertisement();

    ListView& list;
    QList<UQHealthHomeModel> healthDatasource;
    std::unique_ptr<UQAdvModelTool> advModelTool;
    View* advInfoView = nullptr;
};
