/*
 * Wraps a SafeOutputFile in a QFile that writes to the file's descriptor. commit() flushes and
 * closes the QFile, commits the file, and only then calls the optional fileWritten callback with
 * the name.
 */
#include "internal/output_file.h"

#include "common/errors.h"

namespace kestrova::report::internal {

namespace {

SafeOutputFile openOutput(const std::string& fileName, std::span<const std::string> inputs)
{
    try {
        // EOutputRefused passes through unchanged. Any other EInOutError from opening is replaced
        // by one that names the file.
        return SafeOutputFile(fileName, inputs);
    } catch (const EOutputRefused&) {
        throw;
    } catch (const EInOutError&) {
        throw EInOutError("Cannot create file " + fileName);
    }
}

} // namespace

OutputFile::OutputFile(const std::string& fileName, const DeviceOptions& options)
    : file_(openOutput(fileName, options.inputFiles)), written_(options.fileWritten)
{
    // DontCloseHandle leaves the descriptor to file_. device_ only writes through it, so closing
    // device_ never closes the handle file_ still commits.
    if (!device_.open(file_.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        throw EInOutError("Cannot create file " + fileName);
}

void OutputFile::commit()
{
    // A failure of the last flush (a full disk) must not put a cut file in place.
    if (!device_.flush())
        throw EInOutError("Cannot write file " + fileName() + ": " + device_.errorString().toStdString());
    // The QFile is closed before file_.commit(), so none of its writes can follow the commit.
    device_.close();
    try {
        file_.commit();
    } catch (const EInOutError& error) {
        throw EInOutError("Cannot write file " + fileName() + ": " + error.what());
    }
    // The callback runs only after both the flush and the commit succeeded.
    if (written_)
        written_(fileName());
}

} // namespace kestrova::report::internal
