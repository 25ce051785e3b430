#include "ui/controls/FlipBook.h"

FlipBook::FlipBook(const Frame& frame, const QList<Picture>& pictures, Duration round)
    : ImageView(frame, pictures.first())
{
    timer.repeat(round / pictures.size(), {this, [this, pictures] {
                                               page = (page + 1) % pictures.size();
                                               setPicture(pictures[page]);
                                           }});
}
