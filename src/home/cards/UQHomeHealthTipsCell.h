#pragma once

#include "models/UQHealthHomeModel.h"
#include "ui/cards/UQHomeCommonTopView.h"

class UQAdvModelTool;

/// The health-news card: a title bar, tags, and articles with an advertisement in the fifth place. It takes
/// the height it needs; empty, it is the title bar alone.
class UQHomeHealthTipsCell : public View {
public:
    /// The advertisement's place among the articles, counted from 1.
    static constexpr int ShowLocation = 5;

    explicit UQHomeHealthTipsCell(const Frame& frame = UQHomeCommonTopView::Bounds);
    ~UQHomeHealthTipsCell() override;

    /// Reports the tap on one of the home page's articles, and opens it.
    static void openArticle(const UQHealthHomeModel& article);

    /// The room that an advertisement takes, once any card of this run has received one.
    static qreal getAdvHeigth();
    /// The room that this card's advertisement adds to these articles.
    qreal showAdvssHeightDatasource(const QList<UQHealthHomeModel>& articles) const;

    void reloadData(const QList<UQHealthHomeModel>& articles, const QStringList& tags);

    /// The advertisement has arrived; the next reloadData() lays it in.
    Action reFreshTableView;

private:
    void requestAdvertisement();
    // These answer where they end.
    qreal addTags(const QStringList& tags);
    qreal addArticles(const QList<UQHealthHomeModel>& articles, qreal top);

    View* const bgView;
    std::unique_ptr<UQAdvModelTool> advModelTool;
    QPointer<View> advView;
};
