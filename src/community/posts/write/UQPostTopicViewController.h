#pragma once

#include "community/posts/write/ComposePage.h"
#include "routes/PostsRoutes.h"
#include "ui/pictures/ChosenPictures.h"

class ScrollView;
class PictureTray;
class UQPostTopicTitleCell;
class UQPostTopicContentCell;
class UQPostTopicCircleCell;

/// Writes a post for a circle, or for a topic: a title, the text, up to nine pictures, the circle and the
/// place. The pictures are uploaded first; the published post then takes this page's place.
class UQPostTopicViewController : public ComposePage {
public:
    explicit UQPostTopicViewController(const routes::NewPost& route);

    static constexpr int MostPictures = 9;

protected:
    void viewDidLoad() override;
    void didLeaveStack() override;

private:
    bool isPostTalking() const { return opened.talkingId != 0; }
    void layoutForm();
    void arrange();
    void getCircleName();
    void didSelectCircle(qint64 circleId, const QString& name);
    void showCircle();
    void updateRightButton();
    QString trimmedContent() const;
    bool contentIsLongEnough(const QString& content) const;
    void post();
    void uploadInfo(const QStringList& addresses);
    void unconfirmed();
    /// Takes this page off the main stack and puts the page in its place.
    void replaceBy(Page* page);

    const routes::NewPost opened;
    /// A copy: picking another circle here leaves the opener's as it was.
    qint64 circleId = 0;
    QString circle;
    std::optional<QString> topictitleStr;
    QString topicContentStr;
    QString downloadAddressName;
    std::optional<QString> circleName;
    ChosenPictures pictures{{.limit = MostPictures, .order = ChosenPictures::SideBySide}};
    bool posting = false;
    QPointer<Page> picker;

    ScrollView* form = nullptr;
    UQPostTopicTitleCell* titleCell = nullptr;
    UQPostTopicContentCell* contentCell = nullptr;
    PictureTray* tray = nullptr;
    UQPostTopicCircleCell* circleCell = nullptr;
};
