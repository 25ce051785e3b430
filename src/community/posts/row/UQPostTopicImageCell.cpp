#include "community/posts/row/UQPostTopicImageCell.h"

#include "ui/factory/Images.h"

void UQPostTopicImageCell::showPicture(const QString& address)
{
    setImageWithURL(address, ComponentsFactory::drawOriginalWhiteImage(frame().size()));
}
