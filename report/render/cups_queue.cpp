/*
 * Wraps one CUPS print queue. The constructor resolves a name to the queue's real name, using the
 * default destination for an empty name or "Default". printFile sends a PDF file to that queue
 * with name and value job options. Failures become EDeviceError, which tells an unreachable server
 * apart from a missing printer. The two helpers free what CUPS allocates on every path, throws
 * included.
 */
#include "internal/cups_queue.h"

#include "report/render/output_device.h"

#include <cups/cups.h>

#include <memory>

namespace kestrova::report::internal {

namespace {

// Frees the one destination that cupsGetNamedDest returns when the unique_ptr leaves scope.
struct DestinationRelease {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};

// Starts as an empty array, zero and null, the form cupsAddOption grows. The destructor frees the
// array even when printing throws.
struct OptionsRelease {
    int count = 0;
    cups_option_t* options = nullptr;
    ~OptionsRelease() { cupsFreeOptions(count, options); }
};

// CUPS answers "not found" for a missing queue; anything else means the server could not be asked.
bool serverUnreachable()
{
    // cupsLastError reports the calling thread's last CUPS call, so this must run straight after
    // cupsGetNamedDest.
    const ipp_status_t status = cupsLastError();
    return status != IPP_STATUS_OK && status != IPP_STATUS_ERROR_NOT_FOUND;
}

} // namespace

CupsQueue::CupsQueue(const std::string& name)
{
    const bool useDefault = name.empty() || name == "Default";
    const std::unique_ptr<cups_dest_t, DestinationRelease> destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, useDefault ? nullptr : name.c_str(), nullptr));
    if (!destination) {
        if (serverUnreachable())
            throw EDeviceError(std::string("Cannot reach the print server: ") + cupsLastErrorString());
        throw EDeviceError(useDefault ? std::string("No default printer is set up") : "Printer not found: " + name);
    }
    // Keeps the destination's own name, so the default queue prints and reports errors under its
    // real name.
    name_ = destination->name;
}

void CupsQueue::printFile(const std::string& pdfFile, const std::string& title,
                          const std::vector<Option>& options) const
{
    OptionsRelease jobOptions;
    for (const Option& option : options)
        jobOptions.count =
            cupsAddOption(option.name.c_str(), option.value.c_str(), jobOptions.count, &jobOptions.options);
    // cupsPrintFile2 returns the job id, and zero means the job was not created.
    if (cupsPrintFile2(CUPS_HTTP_DEFAULT, name_.c_str(), pdfFile.c_str(), title.c_str(), jobOptions.count,
                       jobOptions.options) == 0)
        throw EDeviceError("Cannot print to " + name_ + ": " + cupsLastErrorString());
}

} // namespace kestrova::report::internal
