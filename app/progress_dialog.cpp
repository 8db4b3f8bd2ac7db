#include "progress_dialog.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>

#include <algorithm>

namespace kestrova {

namespace {

// The bar counts in thousandths: a file's size in bytes may not fit the bar's int.
constexpr int barSteps = 1000;

} // namespace

ProgressDialogScope::ProgressDialogScope(QWidget& window, QString label, std::chrono::milliseconds threshold)
    : window_(window), label_(std::move(label)), threshold_(threshold)
{
    clock_.start();
}

ProgressDialogScope::~ProgressDialogScope() = default;

bool ProgressDialogScope::worthShowing(std::uint64_t done, std::uint64_t total) const
{
    if (done >= total)
        return false;
    const double elapsed = static_cast<double>(clock_.elapsed());
    if (elapsed >= static_cast<double>(threshold_.count()))
        return true;
    // The whole work's duration, judged by its pace so far.
    return done > 0 &&
           elapsed * static_cast<double>(total) / static_cast<double>(done) >= static_cast<double>(threshold_.count());
}

void ProgressDialogScope::show()
{
    // No cancel button (a null text); the work cannot stop halfway.
    dialog_ = std::make_unique<QProgressDialog>(label_, QString(), 0, barSteps, &window_,
                                                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog_->setWindowTitle(QStringLiteral("Kestrova"));
    dialog_->setWindowModality(Qt::WindowModal);
    // The bar is driven directly: the dialog's own setValue would run the whole event loop, input included.
    bar_ = new QProgressBar;
    dialog_->setBar(bar_);
    bar_->setRange(0, barSteps);
    dialog_->show();
}

void ProgressDialogScope::report(std::uint64_t done, std::uint64_t total)
{
    if (total == 0 || (!dialog_ && !worthShowing(done, total)))
        return;
    if (!dialog_)
        show();
    bar_->setValue(static_cast<int>(std::min(done, total) * barSteps / total));
    // Painting and the window system's events only; the operator's input waits until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kestrova
