/*
 * Tn2wMoney turns its amount into Thai or English words in text_ and recomputes them whenever the
 * value, language or decimal count changes. It copies the words into an optional label's caption
 * and listens for that label's removal.
 */
#include "n2w_money.h"

#include "english_text.h"
#include "thai_text.h"

#include "common/errors.h"

namespace kestrova {

namespace {
constexpr std::int32_t maxPoint = 7; // ThaiNumberText has no place word from ten million up
} // namespace

Tn2wMoney::~Tn2wMoney()
{
    // Without this, the label's destructor would later notify a destroyed listener.
    if (label_)
        label_->removeRemovalListener(*this);
}

std::string Tn2wMoney::AmountToText(long double amount) const
{
    return language_ == TLanguageType::Thai ? ThaiAmountText(amount, point_) : EnglishAmountText(amount);
}

void Tn2wMoney::setValue(long double amount)
{
    value_ = amount;
    recomputeText();
    fireChange();
}

void Tn2wMoney::setLanguage(TLanguageType language)
{
    if (language == language_)
        return;
    language_ = language;
    recomputeText();
}

void Tn2wMoney::setTextLabel(TLabel* label)
{
    if (label == label_)
        return;
    if (label_)
        label_->removeRemovalListener(*this);
    label_ = label;
    if (label_) {
        label_->addRemovalListener(*this);
        // A newly attached label shows the current text at once.
        label_->setCaption(text_);
    }
}

void Tn2wMoney::setPoint(std::int32_t count)
{
    if (count == point_)
        return;
    if (count < 0 || count > maxPoint)
        throw ERangeError("Point must be from 0 to " + std::to_string(maxPoint) + ", not " + std::to_string(count));
    point_ = count;
    recomputeText();
    fireChange();
}

void Tn2wMoney::Notification(TLabel& removed)
{
    // The label has already dropped this listener, so the removal call in setTextLabel finds
    // nothing and only clears the link.
    if (label_ == &removed)
        setTextLabel(nullptr);
}

void Tn2wMoney::recomputeText()
{
    text_ = AmountToText(value_);
    if (label_)
        label_->setCaption(text_);
}

void Tn2wMoney::fireChange()
{
    if (onChange_)
        onChange_(*this);
}

} // namespace kestrova
