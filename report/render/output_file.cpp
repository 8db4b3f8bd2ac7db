#include "internal/output_file.h"

#include "common/errors.h"
#include "common/files.h"

namespace kestrova::report::internal {

OutputFile::OutputFile(const std::string& fileName) : fileName_(fileName), file_(QString::fromStdString(fileName))
{
    // A read-only file is refused even where the user could replace it (root, or a writable directory).
    if (fileName.empty() || isReadOnlyFile(fileName) || !file_.open(QIODevice::WriteOnly))
        throw EInOutError("Cannot create file " + fileName);
}

void OutputFile::commit()
{
    // QSaveFile's commit misses a failure of its last flush (a full disk) and would put a cut file in place.
    if (!file_.flush() || !file_.commit())
        throw EInOutError("Cannot write file " + fileName_ + ": " + file_.errorString().toStdString());
}

} // namespace kestrova::report::internal
