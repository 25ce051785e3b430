#pragma once

#include "models/UQCircleContentModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// The body of an image-and-text post: its paragraphs, pictures and links, one row each, in the order that
/// the server gives them. It shows every row at once; the page around it takes getTotalHeight().
class UQImageAndTextVC : public View {
public:
    enum class Kind { Link, Picture, Text };

    /// One row: a source item may hold a link, a picture and a text, which become three rows.
    struct Row {
        Kind kind = Kind::Text;
        QString webUrl;
        QString urlDesc;
        QString imgUrl;
        QString imgDesc;
        QString topic;
        qreal height = 0; ///< of the content; the row is RowGap higher
        qreal width = 0;
    };

    static constexpr qreal RowGap = 10;
    static constexpr qreal LinkHeight = 22;
    /// Below the last row.
    static constexpr qreal EndHeight = 66;

    explicit UQImageAndTextVC(const Frame& frame);

    /// The source items, as the post's picture list holds them.
    void setDatas(const QList<UQPostBodyItem>& items);
    /// Turns the source items into rows and sizes them.
    void sortDatas();
    qreal getTotalHeight() const;

    const QList<Row>& rows() const { return datas; }

private:
    void showRows();

    QList<UQPostBodyItem> source;
    QList<Row> datas;
};

/// A paragraph, its topic's marker coloured.
class UQITTextCell : public View {
public:
    explicit UQITTextCell(const Frame& frame);
    void show(const UQImageAndTextVC::Row& row);

private:
    Label* const text;
};

/// A picture across the screen, or at its own width from the left margin.
class UQITImageCell : public View {
public:
    explicit UQITImageCell(const Frame& frame);
    void show(const UQImageAndTextVC::Row& row);

private:
    ImageView* const icon;
};

/// A link, which opens in the web container.
class UQLinkCell : public View {
public:
    explicit UQLinkCell(const Frame& frame);
    void show(const UQImageAndTextVC::Row& row);

private:
    ImageView* const icon;
    Label* const content;
    QString address;
};
