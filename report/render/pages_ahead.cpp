#include "pages_ahead.h"

namespace kestrova::report {

namespace {

// Pages made ahead at most: enough that a busy machine's scheduling hiccups do not stall the device, few
// enough that a failing page wastes little work.
constexpr int pagesAhead = 4;

} // namespace

PagesAhead::PagesAhead(PageSource& source)
    : source_(source), pageCount_(source.pageCount()), worker_([this] { work(); })
{
}

PagesAhead::~PagesAhead()
{
    dropAhead();
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_one();
    worker_.join();
}

void PagesAhead::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
        if (stop_)
            return;
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task(); // a page's error goes into its future
        lock.lock();
    }
}

void PagesAhead::dropAhead()
{
    for (Ahead& ahead : ahead_)
        ahead.page.wait();
    ahead_.clear();
}

void PagesAhead::askFor(int index)
{
    Task task([this, index] { return source_.page(index); });
    ahead_.push_back({index, task.get_future()});
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    changed_.notify_one();
}

std::shared_ptr<const Page> PagesAhead::page(int index)
{
    std::shared_ptr<const Page> wanted;
    if (!ahead_.empty() && ahead_.front().index == index) {
        auto made = std::move(ahead_.front().page);
        ahead_.pop_front();
        wanted = made.get(); // raises the page's error, if making it failed
    } else {
        // Out of order: the pages made ahead are not wanted, nor their errors.
        dropAhead();
        wanted = source_.page(index);
    }
    for (int next = ahead_.empty() ? index + 1 : ahead_.back().index + 1;
         next < pageCount_ && next <= index + pagesAhead; ++next)
        askFor(next);
    return wanted;
}

} // namespace kestrova::report
