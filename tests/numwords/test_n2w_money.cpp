/*
 * Tests Tn2wMoney, which turns an amount into words, keeps them as Text, copies them into a linked
 * TLabel and calls a change handler. The cases pin down which setters recompute and which fire:
 * Value does both on every call, even when it is unchanged; Point does both only when it changes;
 * Language recomputes only when it changes and never fires. A failed conversion still stores the
 * new property but leaves Text and the caption as they were and fires nothing. The tests also
 * cover how the link behaves when the label or the component goes first.
 */
#include "common/cp874.h"
#include "common/errors.h"
#include "numwords/n2w_money.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kestrova;

namespace {

// A component with a change handler that counts its calls and checks the sender.
struct Watched {
    Tn2wMoney money;
    int changes = 0;

    Watched()
    {
        // The handler captures this, so it counts calls on the Watched object that was built and
        // checks that the sender is that object's own money.
        money.setOnChange([this](Tn2wMoney& sender) {
            EXPECT_EQ(&sender, &money);
            ++changes;
        });
    }
    // Text() holds code page 874 bytes, and converting them lets the checks compare against UTF-8
    // Thai literals.
    std::string text() const { return cp874ToUtf8(money.Text()); }
};

} // namespace

TEST(Tn2wMoney, NewComponentHoldsTheInitialState)
{
    const Tn2wMoney money;
    EXPECT_EQ(money.Value(), 0);
    // Only the setters fill Text, so a new component reads as empty rather than as the words for
    // 0.
    EXPECT_EQ(money.Text(), ""); // not computed until a setter runs
    EXPECT_EQ(money.Language(), TLanguageType::Thai);
    EXPECT_EQ(money.TextLabel(), nullptr);
    EXPECT_EQ(money.Point(), 2);
    EXPECT_FALSE(money.onChange());
    // The language type is pinned at one byte.
    EXPECT_EQ(sizeof(TLanguageType), 1U);
}

TEST(Tn2wMoney, ValueRecomputesMirrorsAndFiresEvenWhenUnchanged)
{
    Watched w;
    TLabel label("old");
    w.money.setTextLabel(&label);
    // One call computes the words, writes them to the linked label and fires once.
    w.money.setValue(21);
    EXPECT_EQ(w.text(), "ยี่สิบเอ็ดบาทถ้วน");
    EXPECT_EQ(label.Caption(), w.money.Text());
    EXPECT_EQ(w.changes, 1);

    // An outside change to the caption is overwritten by the next setValue, even with the same 21,
    // and the handler runs a second time.
    label.setCaption("changed elsewhere");
    w.money.setValue(21);
    EXPECT_EQ(label.Caption(), w.money.Text());
    EXPECT_EQ(w.changes, 2);
}

TEST(Tn2wMoney, LanguageRecomputesOnlyWhenItChangesAndNeverFires)
{
    Watched w;
    w.money.setLanguage(TLanguageType::Thai);
    EXPECT_EQ(w.money.Text(), ""); // equal: nothing happens

    // English is recomputed here, but its words for 0 are empty, so Text stays empty; changes
    // staying 0 shows that Language does not fire.
    w.money.setLanguage(TLanguageType::English);
    EXPECT_EQ(w.money.Text(), ""); // the English words for 0 are empty
    EXPECT_EQ(w.changes, 0);

    w.money.setValue(12.5);
    TLabel label;
    w.money.setTextLabel(&label);
    // Switching back recomputes 12.5 and updates the label, yet the count stays at the one call
    // that setValue made.
    w.money.setLanguage(TLanguageType::Thai);
    EXPECT_EQ(w.text(), "สิบสองบาทห้าสิบสตางค์");
    EXPECT_EQ(label.Caption(), w.money.Text());
    EXPECT_EQ(w.changes, 1); // only the Value assignment
}

TEST(Tn2wMoney, PointRecomputesAndFiresOnlyWhenItChanges)
{
    Watched w;
    w.money.setPoint(2);
    EXPECT_EQ(w.money.Text(), "");
    EXPECT_EQ(w.changes, 0);

    w.money.setPoint(3);
    // A real change from 2 to 3 recomputes the words for 0 and fires.
    EXPECT_EQ(w.text(), "ศูนย์บาทถ้วน");
    EXPECT_EQ(w.changes, 1);

    w.money.setValue(0.5);
    TLabel label;
    w.money.setTextLabel(&label);
    // With Point 1 the decimal text of 0.5 is the single digit 5, read as five satang; setValue
    // and setPoint bring the count to 3.
    w.money.setPoint(1);
    EXPECT_EQ(w.text(), "ห้าสตางค์");
    EXPECT_EQ(label.Caption(), w.money.Text());
    EXPECT_EQ(w.changes, 3);
}

TEST(Tn2wMoney, PointOutsideZeroToSevenIsRefused)
{
    Watched w;
    w.money.setValue(1.5);
    const std::string before = w.money.Text();
    // None of these throws changes Point, recomputes or fires, so Text matches `before` and the
    // count stays at setValue's single call.
    for (const std::int32_t bad : {-1, 8, 2147483647}) {
        EXPECT_THROW(w.money.setPoint(bad), ERangeError) << bad;
        EXPECT_EQ(w.money.Point(), 2) << bad;
    }
    EXPECT_EQ(w.money.Text(), before);
    EXPECT_EQ(w.changes, 1);
    try {
        w.money.setPoint(8);
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "Point must be from 0 to 7, not 8");
    }
    w.money.setPoint(0);
    // At Point 0 the decimal part is rounded away, and 1.5 goes half up to 2 baht.
    EXPECT_EQ(w.text(), "สองบาทถ้วน"); // 1.5 rounds to whole baht
    w.money.setPoint(7);
    // At Point 7 the digit 5 is padded to 5000000, which reads as five million satang.
    EXPECT_EQ(w.text(), "หนึ่งบาทห้าล้านสตางค์");
}

TEST(Tn2wMoney, TextLabelShowsTheCurrentTextWithoutRecomputing)
{
    Watched w;
    w.money.setValue(5);
    TLabel first("first");
    // Linking a label copies the current Text without a recompute, so the count rises only with
    // the two setValue calls.
    w.money.setTextLabel(&first);
    EXPECT_EQ(first.Caption(), w.money.Text());

    TLabel second("second");
    first.setCaption("kept");
    // The old label keeps its caption; only the newly linked one is written.
    w.money.setTextLabel(&second);
    EXPECT_EQ(second.Caption(), w.money.Text());
    EXPECT_EQ(first.Caption(), "kept");
    EXPECT_EQ(w.money.TextLabel(), &second);

    second.setCaption("untouched");
    w.money.setTextLabel(&second); // the same label: nothing happens
    EXPECT_EQ(second.Caption(), "untouched");

    // A null link stops caption updates, while Value still recomputes and fires.
    w.money.setTextLabel(nullptr);
    w.money.setValue(6);
    EXPECT_EQ(second.Caption(), "untouched");
    EXPECT_EQ(w.changes, 2);
}

TEST(Tn2wMoney, FailedConversionKeepsTextAndCaptionAndFiresNothing)
{
    Watched w;
    TLabel label;
    w.money.setTextLabel(&label);
    w.money.setValue(7);
    const std::string before = w.money.Text();

    // Value is stored before the conversion throws, but Text and the caption keep the words for 7
    // and the handler is not called.
    EXPECT_THROW(w.money.setValue(1e15L), EConvertError);
    EXPECT_EQ(w.money.Value(), 1e15L); // stored before the conversion ran
    EXPECT_EQ(w.money.Text(), before);
    EXPECT_EQ(label.Caption(), before);
    EXPECT_EQ(w.changes, 1);

    // With Value still at 1e15, the English conversion fails too, yet the language is kept.
    EXPECT_THROW(w.money.setLanguage(TLanguageType::English), EConvertError);
    EXPECT_EQ(w.money.Language(), TLanguageType::English);
    EXPECT_EQ(w.money.Text(), before);

    // Point changes from 2 to 3, so a conversion runs and throws, and it is not counted as a
    // change.
    EXPECT_THROW(w.money.setPoint(3), EConvertError);
    EXPECT_EQ(w.money.Point(), 3);
    EXPECT_EQ(label.Caption(), before);
    EXPECT_EQ(w.changes, 1);
}

TEST(Tn2wMoney, AmountToTextChangesNothing)
{
    Watched w;
    TLabel label;
    w.money.setTextLabel(&label);
    w.money.setValue(3);
    w.money.setLanguage(TLanguageType::English);
    const std::string before = w.money.Text();

    // This uses the current language and returns the words without storing anything; Value, Text,
    // caption and count all stay as they were.
    EXPECT_EQ(w.money.AmountToText(1234.5), "ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR POINT FIVE");
    EXPECT_EQ(w.money.Value(), 3);
    EXPECT_EQ(w.money.Text(), before);
    EXPECT_EQ(label.Caption(), before);
    EXPECT_EQ(w.changes, 1);
    // The amount is one past the largest 32-bit signed integer, and the English conversion refuses
    // it.
    EXPECT_THROW(w.money.AmountToText(2147483648.0L), EConvertError);
    EXPECT_EQ(w.money.Text(), before);
}

TEST(Tn2wMoney, AmountToTextWordsNegativeAmountsWithASign)
{
    Tn2wMoney money;
    // A negative amount gets a leading sign word in Thai and MINUS in English.
    EXPECT_EQ(cp874ToUtf8(money.AmountToText(-1.5)), "ลบหนึ่งบาทห้าสิบสตางค์");
    money.setLanguage(TLanguageType::English);
    EXPECT_EQ(money.AmountToText(-1.5), "MINUS ONE POINT FIVE");
}

TEST(Tn2wMoney, RemovingTheLinkedLabelClearsTheLink)
{
    Watched w;
    auto label = std::make_unique<TLabel>();
    w.money.setTextLabel(label.get());
    // The label's removal notice resets TextLabel to null, so later setters never reach the freed
    // label.
    label.reset();
    EXPECT_EQ(w.money.TextLabel(), nullptr);

    w.money.setValue(9); // must not write to the destroyed label (the sanitizer build checks this)
    EXPECT_EQ(w.text(), "เก้าบาทถ้วน");
    EXPECT_EQ(w.changes, 1);
}

TEST(Tn2wMoney, RemovingAnUnlinkedLabelLeavesTheLink)
{
    Tn2wMoney money;
    TLabel kept;
    {
        TLabel earlier;
        // After the link moves to `kept`, destroying `earlier` must not clear it.
        money.setTextLabel(&earlier);
        money.setTextLabel(&kept);
    }
    EXPECT_EQ(money.TextLabel(), &kept);
}

TEST(Tn2wMoney, ComponentMayGoBeforeItsLabel)
{
    TLabel label;
    {
        Tn2wMoney money;
        money.setValue(1);
        money.setTextLabel(&label);
    }
    // Destroying the component leaves the last caption it wrote.
    EXPECT_EQ(cp874ToUtf8(label.Caption()), "หนึ่งบาทถ้วน"); // the destructor leaves the caption alone
}
