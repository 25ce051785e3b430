#include "platform/pictures/Pictures.h"

#include "platform/core/Runtime.h"
#include "platform/pictures/Drawing.h"

namespace {

struct Catalogue : QHash<QString, std::shared_ptr<Art::Drawing>> {};

QString bareName(QString name)
{
    for (const QStringView suffix : {u".png", u".jpg", u"@2x"})
        if (name.endsWith(suffix))
            name.chop(suffix.size());
    return name;
}

} // namespace

void Pictures::add(std::initializer_list<Entry> table)
{
    auto& catalogue = shared<Catalogue>();
    for (const Entry& entry : table) {
        const QString name = bareName(entry.name);
        if (auto& drawing = catalogue[name]; !drawing)
            drawing = std::make_shared<Art::Drawing>(name, entry.art);
    }
}

bool Pictures::contains(const QString& name)
{
    return shared<Catalogue>().contains(bareName(name));
}

QStringList Pictures::names()
{
    QStringList names = shared<Catalogue>().keys();
    names.sort();
    return names;
}

std::shared_ptr<Art::Drawing> Art::Drawing::find(const QString& name)
{
    return shared<Catalogue>().value(bareName(name));
}
