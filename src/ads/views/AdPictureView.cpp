#include "ads/views/AdPictureView.h"

AdPictureView::AdPictureView(const Frame& frame, const QString& url, const Action& shown)
    : ImageView(frame, {}, ContentMode::Stretch)
{
    setBackgroundColor(Qt::white);
    setAccessibleName("广告图片");
    setImageWithURL(url, {}, {this, [shown](const QImage& image) {
                                  if (!image.isNull())
                                      shown();
                              }});
}
