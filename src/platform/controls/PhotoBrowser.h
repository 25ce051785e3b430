#pragma once

#include "platform/controls/ZoomingPhoto.h"

class GridView;

/// Photos side by side on black, one at a time, with a counter; a long press offers to save one.
/// Over the whole window, until a tap:
///
///     PhotoBrowser::open({{.url = first, .source = thumbnail}, {.url = second}}, tappedIndex);
///
/// A page with a bar of its own adds one as any other view.
class PhotoBrowser : public View {
public:
    /// Does nothing, and answers none, without photos.
    static PhotoBrowser* open(const QList<Photo>& photos, int index = 0);

    explicit PhotoBrowser(const Frame& frame);

    void setPhotos(const QList<Photo>& photos, int index = 0);
    int currentIndex() const { return current; }
    ZoomingPhoto* currentPhoto() const;

    Callback<int> onIndexChange;

    bool handleEscape() override;

private:
    void offerSaving();
    void followPaging();
    void showCounter();
    void fly(bool opening);

    GridView* const pages;
    Label* const counter;
    QList<Photo> photos;
    int current = 0;
    bool closable = false;
    Animation flight;
};
