#pragma once

#include "platform/view/View.h"

#include <QJsonArray>

class GridView;

/// Health tools two to a line, each with its icon, name and a line about it. The page that shows it
/// decides what a tap opens.
class UQHealthScoreToolView : public View {
public:
    static constexpr qreal Height = 173;
    static constexpr qreal ItemHeight = 90;

    explicit UQHealthScoreToolView(const Frame& frame);

    /// The server's tools: `img_url`, `name` and `desc`, each shown only when it is a text.
    void fillViewWithValue(const QJsonArray& tools);

    /// The index of the tool tapped.
    Callback<int> didSelectedIndex;

private:
    GridView* collectionView;
    QJsonArray datas;
};
