#pragma once

#include <string>
#include <vector>

namespace kestrova::report::internal {

// A print queue of the system's CUPS server, looked up by name when the job starts, so that a name that does
// not exist is an error rather than a job on some other queue.
class CupsQueue {
public:
    // The queue of that name (matched as CUPS matches, without regard to case), or the default queue for an
    // empty name or "Default". Raises EDeviceError "Printer not found: <name>", "No default printer is set up"
    // or, when the print server cannot be asked, "Cannot reach the print server: <reason>".
    explicit CupsQueue(const std::string& name);

    const std::string& name() const { return name_; }

    // One CUPS job option ("copies", "2").
    struct Option {
        std::string name;
        std::string value;
    };
    // Sends a PDF file as one job named `title`. Raises EDeviceError "Cannot print to <name>: <reason>" when
    // the queue is gone or refuses the job.
    void printFile(const std::string& pdfFile, const std::string& title, const std::vector<Option>& options) const;

private:
    std::string name_;
};

} // namespace kestrova::report::internal
