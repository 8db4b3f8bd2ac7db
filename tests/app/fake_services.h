#pragma once

#include "app/services.h"

#include <QStringList>

#include <deque>

// Stands in for every dialog: records what would have been shown and answers from prepared replies.
class FakeServices final : public kestrova::FormServices {
public:
    QStringList errors;
    QStringList questions;
    QStringList opened;
    std::deque<bool> answers; // replies to confirm(); an empty queue answers No

    void reset() { *this = FakeServices(); }

    void showError(const QString& message) override { errors << message; }
    bool confirm(const QString& question) override
    {
        questions << question;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> getOpenFileName() override { return std::nullopt; }
    std::optional<QString> getSaveFileName(const QString&, const QString&) override { return std::nullopt; }
    void openWithDesktop(const QString& pathOrUrl) override { opened << pathOrUrl; }
};

// The one set of doubles the test application reports errors through.
FakeServices& testServices();
