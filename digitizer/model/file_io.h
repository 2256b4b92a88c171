#pragma once
// Files of the digitizer named by 8-bit paths. A path is the bytes the user, the
// settings or a project gave us, passed to the system unchanged: a Latin-1 name from an
// old archive opens like any other. Writing is durable: a file is written beside its
// target, flushed to disk and only then renamed over the old one, so a full disk, a
// size limit or a kill never leaves a cut file in place of a good one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tracely {

// A damaged, unreadable or unwritable file; the text says what is wrong, for the user,
// with the system's own reason where there is one.
class FileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's text for an error number ("No space left on device").
std::string SystemErrorText(int error);

bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);

class TInputFile {
public:
    // Throws FileFormatError when the file cannot be opened.
    explicit TInputFile(const std::string& path);
    ~TInputFile();
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    std::int64_t Size() const { return size_; }
    // Up to n bytes; 0 at the end of the file. Throws FileFormatError on a read error.
    std::size_t ReadSome(void* dst, std::size_t n);

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
};

// The whole file, at most maxBytes of it; nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

class TDurableFile {
public:
    // Creates the temporary file beside `path` (a temporary file left there by an
    // earlier, killed save is removed first). Throws FileFormatError.
    explicit TDurableFile(const std::string& path);
    // Removes the temporary file unless it was committed.
    ~TDurableFile();
    TDurableFile(const TDurableFile&) = delete;
    TDurableFile& operator=(const TDurableFile&) = delete;

    void Write(const void* data, std::size_t n);
    // Flushes the bytes to disk and closes the file; throws FileFormatError.
    void Flush();
    // Flushes (unless done) and renames the file over its target; throws FileFormatError.
    void Commit();

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool committed_ = false;
};

// Writes `bytes` durably to `path`; throws FileFormatError.
void WriteFileDurably(const std::string& path, const std::string& bytes);

// The temporary file a save of `path` writes: in the same directory, with a name no
// longer than the file's own (".~" and the name without its last two bytes, so
// "12345.prj" is written as ".~12345.p"), which keeps a name near the file system's
// limit saveable and tells the temporary files of two projects apart.
std::string TemporaryPathFor(const std::string& path);

// Test seam: the next time `step` runs in a durable write of a file whose path ends with
// `pathEnd` (any file when it is empty), it fails with the error number `error`, as the
// system would have failed it.
enum class TFileStep { Create, Write, Flush, Rename };
void InjectFileFault(TFileStep step, int error, const std::string& pathEnd = std::string());

}  // namespace tracely
