#pragma once

#include <QSaveFile>

#include <string>

namespace kestrova::report::internal {

// A file written under a temporary name beside its target and renamed over it by commit(), so that a failed
// or cancelled print never leaves a half-written file or spoils an old one. Without commit() nothing stays.
class OutputFile {
public:
    // Raises EInOutError "Cannot create file <name>" when the file cannot be opened (a read-only file, a
    // missing directory, an empty name).
    explicit OutputFile(const std::string& fileName);

    QIODevice& device() { return file_; }
    const std::string& fileName() const { return fileName_; }
    // Raises EInOutError naming the file and the cause when writing or renaming failed.
    void commit();

private:
    std::string fileName_;
    QSaveFile file_;
};

} // namespace kestrova::report::internal
