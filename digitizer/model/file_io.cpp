// POSIX implementation: paths are handed to the system as the bytes they are.
#include "model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace tracely {

namespace {

struct Fault {
    int error = 0;
    std::string pathEnd;
};
Fault& fault(TFileStep step)
{
    // One slot per step, indexed by the enumerator: arming a step again replaces its earlier
    // fault. An error of 0 means that the step is not armed.
    static Fault faults[4];
    return faults[static_cast<int>(step)];
}

// True (with errno set) when a fault was injected for this step of writing `target`.
bool injected(TFileStep step, const std::string& target)
{
    Fault& f = fault(step);
    if (f.error == 0 || !target.ends_with(f.pathEnd)) return false;
    errno = f.error;
    // A fault fires once; the next write of the same file runs normally.
    f.error = 0;
    return true;
}

std::string withReason(const char* what, int error) { return std::string(what) + " (" + SystemErrorText(error) + ")"; }

// Past a file-size limit the system stops a program with SIGXFSZ unless it is ignored;
// ignored, the write fails with EFBIG and the save reports it.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

std::string directoryOf(const std::string& path)
{
    // "a.prj" gives ".", "/a.prj" gives "/" and "/d/a.prj" gives "/d".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A symbolic link is written through: the file it points to is replaced, the link stays.
std::string resolvedTarget(const std::string& path)
{
    struct stat st;
    // lstat looks at the link itself, where stat would report the file behind it and no link would
    // be seen.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    // When realpath cannot resolve the link, the path is used as given. Otherwise it returns
    // memory from malloc, which is freed once copied.
    if (!real) return path;
    std::string r(real);
    std::free(real);
    return r;
}

}  // namespace

std::string SystemErrorText(int error)
{
    const char* text = std::strerror(error);
    return text ? std::string(text) : "error " + std::to_string(error);
}

bool IsRegularFile(const std::string& path)
{
    // stat follows symbolic links, so a link to a regular file counts as one.
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---- reading ----------------------------------------------------------------------

TInputFile::TInputFile(const std::string& path)
{
    // A signal can interrupt open before it has done anything; that is no failure, so the call is
    // repeated.
    do fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw FileFormatError(withReason("the file cannot be opened", errno));
    struct stat st {};
    const bool known = ::fstat(fd_, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // The error number is taken before close can change errno. A directory is reported as
        // EISDIR, anything else that is not a regular file as EINVAL. The descriptor is closed
        // here because the destructor does not run when the constructor throws.
        const int e = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd_);
        fd_ = -1;
        throw FileFormatError(withReason("the file cannot be opened", e));
    }
    size_ = static_cast<std::int64_t>(st.st_size);
}

TInputFile::~TInputFile()
{
    if (fd_ >= 0) ::close(fd_);
}

std::size_t TInputFile::ReadSome(void* dst, std::size_t n)
{
    for (;;) {
        const ssize_t got = ::read(fd_, dst, n);
        // The count may be less than n before the end of the file, so a caller that needs all n
        // bytes has to loop, as BinaryReader does. Only 0 means the end.
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileFormatError(withReason("the file cannot be read", errno));
    }
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    try {
        TInputFile f(path);
        std::string bytes;
        char buf[64 * 1024];
        while (bytes.size() < maxBytes) {
            // The last request is cut to what maxBytes still allows: with 100000, a full first
            // read of 65536 is followed by one of at most 34464. A longer file is returned cut,
            // without an error.
            const std::size_t got = f.ReadSome(buf, std::min(sizeof buf, maxBytes - bytes.size()));
            if (got == 0) break;
            bytes.append(buf, got);
        }
        return bytes;
    } catch (const FileFormatError&) {
        return std::nullopt;
    }
}

// ---- durable writing ----------------------------------------------------------------

std::string TemporaryPathFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Two bytes go and two come, so the length stays the same. A name of one or two bytes is kept
    // whole and grows: "ab" becomes ".~ab".
    std::string temp = name.size() >= 3 ? ".~" + name.substr(0, name.size() - 2) : ".~" + name;
    // ".~.~" without its last two bytes, behind ".~", is ".~.~" again, and the save would write
    // into its own target; this makes it "~..~". Only names of three bytes or more can get here,
    // so size() - 2 does not wrap.
    if (temp == name) temp = "~." + name.substr(0, name.size() - 2);  // a name like ".~.~"
    return dir + temp;
}

void InjectFileFault(TFileStep step, int error, const std::string& pathEnd) { fault(step) = {error, pathEnd}; }

// temp_ is built from target_, so target_ must stay declared first in the class. Using the
// resolved target puts the temporary file in the directory of the real file, where the rename
// stays within one directory.
TDurableFile::TDurableFile(const std::string& path) : target_(resolvedTarget(path)), temp_(TemporaryPathFor(target_))
{
    ignoreFileSizeSignal();
    // What an earlier save left behind when it was killed before its rename.
    ::unlink(temp_.c_str());
    if (injected(TFileStep::Create, target_)) throw FileFormatError(withReason("the file cannot be created", errno));
    // O_EXCL makes the call fail if the name exists again after the unlink, so the save writes
    // only into a file it has just created.
    do fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw FileFormatError(withReason("the file cannot be created", errno));
    // A file that replaces another keeps its access rights.
    struct stat st;
    // If the rights cannot be set, the save still goes on. A new file keeps 0666 less the
    // process's umask.
    if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) (void)::fchmod(fd_, st.st_mode & 07777);
}

TDurableFile::~TDurableFile()
{
    if (fd_ >= 0) ::close(fd_);
    // After a failed save this removes the partial file and leaves the target alone. After the
    // rename the temporary name is no longer ours to delete.
    if (!committed_) ::unlink(temp_.c_str());
}

void TDurableFile::Write(const void* data, std::size_t n)
{
    if (fd_ < 0) throw FileFormatError("the file cannot be written (it is closed)");
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        if (injected(TFileStep::Write, target_)) throw FileFormatError(withReason("the file cannot be written", errno));
        const ssize_t put = ::write(fd_, p, n);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw FileFormatError(withReason("the file cannot be written", errno));
        }
        // write may take fewer bytes than asked, for example when the disk is nearly full. The
        // rest is tried again, and that call then gives the reason.
        p += put;
        n -= static_cast<std::size_t>(put);
    }
}

void TDurableFile::Flush()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    // Cleared before anything can fail, so the destructor does not close the same number twice,
    // and a Commit after a Flush does not flush again.
    fd_ = -1;
    int e = 0;
    // The first error is kept: the descriptor is closed even when fsync failed, but close's error
    // does not replace it.
    if (injected(TFileStep::Flush, target_) || ::fsync(fd) != 0) e = errno;
    // close can report a write that failed late (network file systems).
    if (::close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
    if (e != 0) throw FileFormatError(withReason("the file cannot be flushed to disk", e));
}

void TDurableFile::Commit()
{
    // The bytes must be on disk before the rename, or a crash could leave the target's name on a
    // file whose contents were not stored yet.
    Flush();
    if (injected(TFileStep::Rename, target_) || ::rename(temp_.c_str(), target_.c_str()) != 0)
        throw FileFormatError(withReason("the file cannot replace the old one", errno));
    committed_ = true;
    // The rename itself reaches the disk with its directory.
    const int dir = ::open(directoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, because the target already holds the new file.
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

void WriteFileDurably(const std::string& path, const std::string& bytes)
{
    // If Write or Commit throws, the destructor of f removes the temporary file. Empty bytes give
    // an empty file.
    TDurableFile f(path);
    f.Write(bytes.data(), bytes.size());
    f.Commit();
}

}  // namespace tracely
