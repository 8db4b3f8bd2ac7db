#include "numwords/label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace kestrova;

namespace {

// Registers with a label and unregisters when it goes first, as Tn2wMoney does.
class Listener : public TLabelRemovalListener {
public:
    Listener(TLabel& label, std::vector<const Listener*>& heard) : label_(&label), heard_(heard)
    {
        label.addRemovalListener(*this);
    }
    ~Listener()
    {
        if (label_)
            label_->removeRemovalListener(*this);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void Notification(TLabel& removed) override
    {
        EXPECT_EQ(&removed, label_);
        label_ = nullptr;
        heard_.push_back(this);
        if (onNotice)
            onNotice();
    }

    std::function<void()> onNotice;

private:
    TLabel* label_;
    std::vector<const Listener*>& heard_;
};

} // namespace

TEST(TLabel, RemovalNoticeReachesEachRegisteredListenerOnce)
{
    std::vector<const Listener*> heard;
    auto label = std::make_unique<TLabel>("caption");
    EXPECT_EQ(label->Caption(), "caption");
    Listener a(*label, heard);
    Listener b(*label, heard);
    label->addRemovalListener(a); // a second registration counts once
    auto gone = std::make_unique<Listener>(*label, heard);
    gone.reset();

    label.reset();
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_NE(heard[0], heard[1]);
}

// A handler may destroy a listener that has not heard the notice yet; that one is then skipped.
TEST(TLabel, ListenerDestroyedByAnotherHandlerIsSkipped)
{
    std::vector<const Listener*> heard;
    auto label = std::make_unique<TLabel>();
    auto victim = std::make_unique<Listener>(*label, heard);
    Listener destroyer(*label, heard);
    const Listener* victimAddress = victim.get();
    destroyer.onNotice = [&victim] { victim.reset(); };

    label.reset();
    EXPECT_EQ(heard, (std::vector<const Listener*>{&destroyer}));
    EXPECT_EQ(victim, nullptr);
    EXPECT_NE(victimAddress, &destroyer);
}
