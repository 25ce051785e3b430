#pragma once

#include "Common/shell/Provider.h"

namespace shell {

/// The list on the news tab.
class News {
public:
    virtual ~News() = default;

    /// Has it show this tag, now or when it is first built.
    virtual void setSelectedKeyword(const QString& /*tagName*/) {}
};

inline News& news()
{
    return provider<News>();
}

} // namespace shell
