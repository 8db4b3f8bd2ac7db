#include "pages_ahead.h"

namespace kestrova::report {

PagesAhead::PagesAhead(PageSource& source)
    : source_(source), pageCount_(source.pageCount()), worker_([this] { work(); })
{
}

PagesAhead::~PagesAhead()
{
    if (next_.valid())
        next_.wait();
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
        changed_.wait(lock, [this] { return stop_ || task_.valid(); });
        if (stop_)
            return;
        Task task = std::move(task_);
        lock.unlock();
        task(); // a page's error goes into its future
        lock.lock();
    }
}

std::shared_ptr<const Page> PagesAhead::page(int index)
{
    std::shared_ptr<const Page> wanted;
    if (next_.valid() && nextIndex_ == index) {
        wanted = next_.get(); // raises the page's error, if making it failed
    } else {
        // Out of order: the page made ahead is not wanted, nor its error.
        if (next_.valid())
            next_.wait();
        next_ = {};
        wanted = source_.page(index);
    }
    if (index + 1 < pageCount_) {
        nextIndex_ = index + 1;
        Task task([this, ahead = nextIndex_] { return source_.page(ahead); });
        next_ = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            task_ = std::move(task);
        }
        changed_.notify_one();
    }
    return wanted;
}

} // namespace kestrova::report
