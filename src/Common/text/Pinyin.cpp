#include "Common/text/Pinyin.h"

#include <unicode/translit.h>

#include <memory>

namespace {

constexpr char16_t FirstHanzi = 0x4E00;
constexpr char16_t LastHanzi = 0x9FA5;

std::unique_ptr<const icu::Transliterator> makeTransliterator()
{
    UErrorCode status = U_ZERO_ERROR;
    // Decomposing parts a first letter from its tone mark.
    return std::unique_ptr<const icu::Transliterator>(
        icu::Transliterator::createInstance("Han-Latin; NFD", UTRANS_FORWARD, status));
}

} // namespace

QChar hanziSpellInitial(QChar character)
{
    if (character.unicode() < FirstHanzi || character.unicode() > LastHanzi)
        return character;

    static const auto transliterator = makeTransliterator();
    icu::UnicodeString reading(character.unicode());
    if (transliterator)
        transliterator->transliterate(reading);
    return reading.charAt(0);
}

QString spellInitials(const QString& text)
{
    QString initials = text.trimmed();
    for (QChar& character : initials)
        character = hanziSpellInitial(character);
    return initials;
}

bool matchesSearch(const QString& text, const QString& key)
{
    const QString lowered = key.toLower();
    return !text.trimmed().isEmpty()
           && (text.toLower().contains(lowered) || spellInitials(text).contains(lowered));
}
