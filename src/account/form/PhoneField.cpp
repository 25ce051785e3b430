#include "account/form/PhoneField.h"

#include "Common/text/TextTools.h"
#include "account/form/PhoneNumber.h"

PhoneField::PhoneField(const Frame& frame, const QString& placeholder) : AccountField(frame, placeholder)
{
    setFilter([](QString proposed) {
        const auto isDigit = [](QChar each) { return each >= '0' && each <= '9'; };
        return proposed.remove(' ').size() <= PhoneNumberLength && std::ranges::all_of(proposed, isDigit);
    });
    onChange = {this, [this](const QString& entered) {
                    showGrouped(entered, int(cursorPosition()));
                    onEdited();
                }};
}

QString PhoneField::digits() const
{
    return text().remove(' ');
}

bool PhoneField::isComplete() const
{
    return digits().size() == PhoneNumberLength;
}

void PhoneField::showGrouped(const QString& entered, int cursor)
{
    const QString bare = PublicConfig::removeNonDigits(entered, cursor);
    const QString grouped = PublicConfig::insertSpacesEveryFourDigitsIntoString(bare, cursor);
    setText(grouped, cursor);
}
