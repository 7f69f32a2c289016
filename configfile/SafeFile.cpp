/*
 * Reads the start of a regular file into a buffer, and replaces a file by writing a temporary
 * neighbour and renaming it over the target. Both overloads of the read share one template, which
 * checks the path, opens it and loops until the wanted bytes or the end of the file are reached.
 * The write follows a fixed order: write, set permissions, flush, close, rename, then flush the
 * folder. Both directions hold their descriptor in a Handle, which publishes it through
 * ConfigFileHandle() while it is open.
 */
#include "configfile/SafeFile.h"

#include "model/FilePaths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb {

namespace {

// A single slot for the process: it follows the Handle opened last and returns to 0 when a Handle
// closes its descriptor.
int openHandle = 0;

// Keeps openHandle in step with one open descriptor and closes it on every path.
class Handle {
public:
    // A failed open passes -1 here, which leaves openHandle untouched and makes Close do nothing.
    explicit Handle(int fd) : fd_(fd) {
        if (fd_ >= 0) openHandle = fd_;
    }
    ~Handle() { Close(); }
    // A copy would close the same descriptor twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int Get() const { return fd_; }
    // Returns 0, or -1 with errno set when closing reported an error.
    int Close() {
        int rc = 0;
        if (fd_ >= 0) {
            rc = ::close(fd_);
            openHandle = 0;
            // Set even when close reported an error, so the destructor does not close again after
            // an explicit Close.
            fd_ = -1;
        }
        return rc;
    }

private:
    int fd_;
};

std::string ErrorText(int err) { return std::strerror(err); }

// "/x/a.cfg" gives "/x", "/a.cfg" gives "/", and a bare "a.cfg" gives "." for the current folder.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Buffer needs data(), resize() and clear(); both std::vector and PageBuffer fit.
template <class Buffer>
FileReadResult ReadPrefixInto(const std::string& path, std::size_t maxBytes, Buffer& bytes) {
    FileReadResult result;
    auto fail = [&](ReadStatus status) {
        bytes.clear();
        result.Status = status;
        return result;
    };
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return fail((errno == ENOENT || errno == ENOTDIR || path.empty()) ? ReadStatus::NoSuchFile
                                                                         : ReadStatus::Unreadable);
    // Tested before opening, because opening a named pipe for reading would wait for a writer.
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegularFile);
    Handle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return fail(ReadStatus::Unreadable);
    // Checked again on the open descriptor, since the path may have come to name something else
    // after the first check. The size is also taken from here, so it belongs to the file being
    // read.
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegularFile);
    result.FileSize = static_cast<std::uint64_t>(st.st_size);
    // The smaller of file size and limit: with a limit of 4096, a 10000-byte file yields 4096
    // bytes while FileSize still says 10000.
    const std::size_t want =
        result.FileSize < maxBytes ? static_cast<std::size_t>(result.FileSize) : maxBytes;
    // Resized without emptying first: a reused vector is not filled with zeros only to be overwritten.
    bytes.resize(want);
    std::size_t done = 0;
    // read() may deliver less than asked for, so the loop continues at the offset reached. An
    // interrupted call is repeated.
    while (done < want) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, want - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadStatus::Unreadable);
        if (n == 0) break;  // the file shrank while we read it: keep what is there
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    result.Status = ReadStatus::Ok;
    return result;
}

constexpr std::size_t PageSize = 4096;

}  // namespace

int ConfigFileHandle() { return openHandle; }

// Memory from the aligned operator new must be released with the same alignment.
void PageBuffer::Release::operator()(std::uint8_t* p) const { ::operator delete(p, std::align_val_t(PageSize)); }

void PageBuffer::resize(std::size_t size) {
    if (size > capacity_) {
        // Rounds up to whole pages: 5000 bytes become 8192.
        const std::size_t capacity = (size + PageSize - 1) / PageSize * PageSize;
        std::unique_ptr<std::uint8_t, Release> grown(
            static_cast<std::uint8_t*>(::operator new(capacity, std::align_val_t(PageSize))));
        // Copies just the bytes in use, so growing after clear() copies nothing.
        if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }
    size_ = size;
}

FileReadResult ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    return ReadPrefixInto(path, maxBytes, bytes);
}

FileReadResult ReadFilePrefix(const std::string& path, std::size_t maxBytes, PageBuffer& bytes) {
    return ReadPrefixInto(path, maxBytes, bytes);
}

long SaveFileOps::Write(int fd, const std::uint8_t* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int SaveFileOps::Sync(int fd) { return ::fsync(fd); }

int SaveFileOps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

FileWriteResult WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    SaveFileOps* ops) {
    SaveFileOps system;
    SaveFileOps& io = ops ? *ops : system;
    FileWriteResult result;
    if (path.empty()) {
        result.ErrorText = ErrorText(ENOENT);
        return result;
    }

    // A link is saved through: the file it points at is the one replaced (or made, for a dangling link),
    // and the link stays.
    const std::string target = ResolveLinkTarget(path);
    if (target.empty()) {
        result.ErrorText = ErrorText(ELOOP);
        return result;
    }
    struct stat st {};

    // Permissions: those of the file being replaced, else those of a new file under the current umask.
    mode_t mode = 0666;
    const bool targetExists = ::stat(target.c_str(), &st) == 0;
    if (targetExists) {
        if (S_ISDIR(st.st_mode)) {
            result.ErrorText = ErrorText(EISDIR);
            return result;
        }
        // A file that may not be written is not replaced either.
        if (::access(target.c_str(), W_OK) != 0) {
            result.ErrorText = ErrorText(errno);
            return result;
        }
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and put back at once. With a
        // mask of 022, 0666 becomes 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    // Placed in the target's own folder because rename() cannot cross file systems. "/x/a.cfg"
    // gives "/x/.a.cfg.XXXXXX", and mkstemp replaces the X characters in the writable copy below.
    std::string temp = FolderOf(target) + "/." + BaseNameOf(target) + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    Handle fd(::mkstemp(name.data()));
    if (fd.Get() < 0) {
        result.ErrorText = ErrorText(errno);
        return result;
    }
    temp.assign(name.data());

    // The error number arrives by value, so closing and unlinking cannot change it before it is
    // turned into text.
    auto fail = [&](int err) {
        fd.Close();
        ::unlink(temp.c_str());
        result.ErrorText = ErrorText(err);
        return result;
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        const long n = io.Write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        // A write that makes no progress would repeat forever, so it is reported as a full disk.
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file for its owner alone. The final permissions are set before the
    // rename, so the target never appears with the temporary ones.
    if (::fchmod(fd.Get(), mode) != 0) return fail(errno);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (io.Sync(fd.Get()) != 0) return fail(errno);
    if (fd.Close() != 0) return fail(errno);
    if (io.Rename(temp, target) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        result.ErrorText = ErrorText(err);
        return result;
    }
    // Make the rename itself durable.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        // The result is ignored: the new file is already in place, so the save counts as done.
        // Replacement operations see this as a second Sync call.
        io.Sync(folder);
        ::close(folder);
    }
    result.Ok = true;
    return result;
}

}  // namespace zeb
