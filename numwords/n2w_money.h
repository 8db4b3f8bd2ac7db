#pragma once

#include "label.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kestrova {

enum class TLanguageType : std::uint8_t { Thai = 0, English = 1 };

class Tn2wMoney;
using TNotifyEvent = std::function<void(Tn2wMoney& sender)>;

// The amount-in-words component. As a property holder, assigning Value computes Text in the current Language,
// mirrors it into the linked label and fires onChange; as a plain converter, AmountToText returns the words of
// any amount and changes nothing. Text stays empty until a recomputing setter runs.
//
// A setter stores its new value before converting; when the conversion raises, Text and the label's caption
// keep their previous content, onChange is not called and the error passes on.
class Tn2wMoney final : private TLabelRemovalListener {
public:
    Tn2wMoney() = default;
    // Leaves the linked label's caption as it is.
    ~Tn2wMoney();
    Tn2wMoney(const Tn2wMoney&) = delete;
    Tn2wMoney& operator=(const Tn2wMoney&) = delete;

    long double Value() const { return value_; }
    // Recomputes and fires onChange even when the amount is the one already held.
    void setValue(long double amount);

    const std::string& Text() const { return text_; }

    TLanguageType Language() const { return language_; }
    // Recomputes from Value when the language changes; no onChange.
    void setLanguage(TLanguageType language);

    TLabel* TextLabel() const { return label_; }
    // A new label gets the current Text at once (nothing is recomputed); the label linked before keeps its
    // caption. No onChange. The link ends when the label is destroyed, whoever owns it.
    void setTextLabel(TLabel* label);

    // The number of satang digits, 0 to 7.
    std::int32_t Point() const { return point_; }
    // Recomputes and fires onChange when the count changes; a count outside 0 to 7 raises ERangeError and
    // leaves everything as it was.
    void setPoint(std::int32_t count);

    const TNotifyEvent& onChange() const { return onChange_; }
    void setOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

    // The words of `amount` in the current Language (Thai reads Point); negative amounts are worded with a sign.
    std::string AmountToText(long double amount) const;

private:
    // The linked label is going away: drop the link without touching it.
    void Notification(TLabel& removed) override;
    // Text from Value; then the label's caption.
    void recomputeText();
    void fireChange();

    long double value_ = 0;
    std::string text_;
    TLabel* label_ = nullptr;
    TLanguageType language_ = TLanguageType::Thai;
    std::int32_t point_ = 2;
    TNotifyEvent onChange_;
};

} // namespace kestrova
