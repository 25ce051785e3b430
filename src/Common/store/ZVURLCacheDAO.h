#pragma once

#include "Common/store/ZVCoreDataBaseDAO.h"

/// Texts kept under an address or a name, with no expiry. Keys compare exactly.
class ZVURLCacheDAO : public ZVCoreDataBaseDAO {
public:
    std::optional<QString> fetchURLCacheByURLString(const QString& key) const;
    bool saveURLCache(const QString& key, const QString& requsetParam, const QString& message) const;
    bool deleteURLCacheByURLString(const QString& key) const;
    bool clearAll() const;
};
