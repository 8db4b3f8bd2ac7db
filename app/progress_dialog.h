#pragma once

#include "services.h"

#include <QElapsedTimer>

#include <chrono>
#include <memory>

class QProgressBar;
class QProgressDialog;

namespace kestrova {

// The desktop's progress display: a window-modal dialog over the window, with no cancel button since the work
// cannot be interrupted. It appears only for work expected to take long enough to be noticed. Each report paints
// it but lets no input through, so nothing can change the table while the work runs on this thread.
class ProgressDialogScope final : public ProgressScope {
public:
    // Work expected to take less than this in all shows no dialog.
    static constexpr std::chrono::milliseconds noticeableDuration{500};

    ProgressDialogScope(QWidget& window, QString label, std::chrono::milliseconds threshold = noticeableDuration);
    ~ProgressDialogScope() override;

    void report(std::uint64_t done, std::uint64_t total) override;

private:
    bool worthShowing(std::uint64_t done, std::uint64_t total) const;
    void show();

    QWidget& window_;
    QString label_;
    std::chrono::milliseconds threshold_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
    QProgressBar* bar_ = nullptr; // owned by the dialog
};

} // namespace kestrova
