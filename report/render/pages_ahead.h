#pragma once

#include "output_device.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace kestrova::report {

// Makes the next pages on a worker thread while the caller uses the current one, for a print job that asks
// for its pages in order: the device writes page N on one core while the pages after it are made on the
// other. The pages and their errors are those of the source, in the same order: an error of page N + 1 is
// raised when page N + 1 is asked for. Nothing else may use the source while this object lives, since the
// worker may be inside it; the destructor waits for the worker.
class PagesAhead : public PageSource {
public:
    explicit PagesAhead(PageSource& source);
    ~PagesAhead() override;
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;

    int pageCount() override { return pageCount_; }
    std::shared_ptr<const Page> page(int index) override;

private:
    using Task = std::packaged_task<std::shared_ptr<const Page>()>;
    struct Ahead {
        int index;
        std::future<std::shared_ptr<const Page>> page;
    };

    void work();
    // Waits for the pages asked for ahead and forgets them and their errors.
    void dropAhead();
    void askFor(int index);

    PageSource& source_;
    int pageCount_;
    std::deque<Ahead> ahead_; // in page order

    // One thread for the whole job: a thread keeps its own font engines, which a new thread per page would
    // load again.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace kestrova::report
