#pragma once

#include "report/render/output_device.h"

#include "common/safe_output.h"

#include <QFile>

#include <functional>
#include <string>

namespace kestrova::report::internal {

// A device's output file as SafeOutputFile settles it: a file is written under a temporary name beside its
// target and renamed over it by commit(), so that a failed or cancelled print never leaves a half-written file
// or spoils an old one (without commit() nothing stays); a FIFO or character device is written directly; the
// job's input files are never written over.
class OutputFile {
public:
    // Raises EInOutError "Cannot create file <name>" when the file cannot be opened (a read-only file, a
    // missing directory, an empty name), and SafeOutputFile's refusals (an input file, a directory, a socket)
    // with their own texts.
    // The job's input files and the notice of a file written come from `options`.
    OutputFile(const std::string& fileName, const DeviceOptions& options);

    QIODevice& device() { return device_; }
    const std::string& fileName() const { return file_.target(); }
    // Raises EInOutError naming the file and the cause when writing or renaming failed; tells the job's
    // fileWritten when the file is in place.
    void commit();

private:
    SafeOutputFile file_;
    std::function<void(const std::string&)> written_;
    QFile device_;
};

} // namespace kestrova::report::internal
