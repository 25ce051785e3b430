#pragma once

#include "platform/scroll/ScrollView.h"

class Label;
class Spinner;

/// Pull up, or turn the wheel at the end, for the next page. A ListBody makes its own as any other scroll
/// view's is made:
///
///     footer = addFetchMoreFooter(view, {this, &ListBody::fetchMore}, footerLook);
///     ...
///     footer->setContents(FetchMoreFooter::Contents::More); // when a request has ended, well or badly
class FetchMoreFooter : public View {
public:
    enum class State { Pull, Release, Loading };
    enum class Contents {
        None, ///< nothing is loaded: the footer is off, as it is at first
        More,
        Complete, ///< the last page has come
    };

    static constexpr qreal Height = 45;
    /// The pull beyond the end that fetches.
    static constexpr qreal Threshold = 15;

    /// The footer is loading already.
    Action onFetchMore;

    State state() const { return current; }
    /// Also ends the loading state.
    void setContents(Contents contents);
    void startPullToFetchMoreAnimating() { setState(State::Loading); }
    void stopPullToFetchMoreAnimating() { setState(State::Pull); }

protected:
    /// The frame gives the width.
    FetchMoreFooter(const Frame& frame, ScrollView* scrollView);

    /// What a complete list says; empty to say nothing.
    virtual QString completeText() const = 0;
    virtual bool pullsShortLists() const = 0;
    /// Shows the look's own part: how far the pull has gone, from 0 to 1, or nothing.
    virtual void showProgress(std::optional<qreal> progress) = 0;

    Label* const label;

private:
    bool canFetch() const { return contents == Contents::More && current != State::Loading; }
    void place();
    void follow();
    void fetch();
    void setState(State state);

    ScrollView& scrollView;
    Spinner* const spinner;
    State current = State::Pull;
    Contents contents = Contents::None;
};

enum class FetchMoreLook {
    Blocks, ///< ZVPullToFetchMoreView
    Arrow,  ///< UQRefreshBackNormalFooter, which ends with "全部加载完毕"
};

/// A scroll view has one footer: a second call gives back the one it has, in its first look, with the new
/// action.
FetchMoreFooter* addFetchMoreFooter(ScrollView* scrollView, Action onFetchMore,
                                    FetchMoreLook look = FetchMoreLook::Blocks);
