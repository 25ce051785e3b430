#include "share/UQShareView.h"

#include "share/ShareHelpers.h"

UQShareView::UQShareView(const Frame& frame) : ShareSheet(frame)
{
    onChosen = {this, &UQShareView::share};
}

void UQShareView::showInView(View* view, const QString& url, const QString& title, const QString& content)
{
    auto* panel = new UQShareView(view->bounds());
    panel->URL = url;
    panel->title = title;
    panel->content = content;
    panel->showShareView(view);
}

UQShareView* UQShareView::showInView(View* view, const QImage& image)
{
    auto* panel = new UQShareView(view->bounds());
    panel->image = image;
    panel->showShareView(view);
    return panel;
}

void UQShareView::share(int index) const
{
    if (image.isNull())
        PublicConfig::shareWork(index + 1, URL, title, content);
    else
        PublicConfig::shareImage(image, index);
}
