#pragma once
// Whole-file reads and all-or-nothing writes for the configuration file.
//
// A read takes at most a given number of bytes from the start of a regular file and says why it failed.
// A write goes to a temporary file in the target's folder, is flushed to disk and only then renamed over the
// target, so the previous file stays byte for byte as it was unless the new one is complete.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zeb {

enum class ReadStatus {
    Ok,
    NoSuchFile,      // nothing of that name exists
    NotRegularFile,  // a folder, a device, ...
    Unreadable,      // exists but cannot be opened or read
};

struct FileReadResult {
    ReadStatus Status = ReadStatus::Unreadable;
    std::uint64_t FileSize = 0;  // the whole size of the file on disk
};

// A growable byte buffer whose data starts on a page boundary, for whole-file reads. The system copies a
// file into such a buffer at full speed, while some processors copy several times slower into a buffer
// that starts a few bytes past a page boundary (where a large heap block usually starts).
// resize() never fills: new bytes are undefined until written.
class PageBuffer {
public:
    PageBuffer() = default;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    std::uint8_t* data() { return data_.get(); }
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    void resize(std::size_t size);  // keeps the first min(old, new) bytes
    void clear() { size_ = 0; }
    operator std::span<const std::uint8_t>() const { return {data_.get(), size_}; }

private:
    struct Release {
        void operator()(std::uint8_t* p) const;
    };
    std::unique_ptr<std::uint8_t, Release> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Reads up to maxBytes bytes from the start of path into bytes (resized to what was read; emptied on failure).
FileReadResult ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);
FileReadResult ReadFilePrefix(const std::string& path, std::size_t maxBytes, PageBuffer& bytes);

// The low-level operations of a save, replaceable so that tests can make a save fail at any point
// (a full disk after N bytes, a failing flush, a failing rename).
class SaveFileOps {
public:
    virtual ~SaveFileOps() = default;
    // Writes up to size bytes; returns the count written or -1 with errno set.
    virtual long Write(int fd, const std::uint8_t* data, std::size_t size);
    virtual int Sync(int fd);  // 0 or -1 with errno set
    virtual int Rename(const std::string& from, const std::string& to);  // 0 or -1 with errno set
};

struct FileWriteResult {
    bool Ok = false;
    std::string ErrorText;  // the system's description of what failed; empty when Ok
};

// Writes bytes to path all or nothing. An existing target keeps its permissions; a new one gets the usual
// permissions of a new file. ops == nullptr uses the real system calls. While the temporary file is open its
// descriptor is what ConfigFileHandle() returns.
FileWriteResult WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    SaveFileOps* ops = nullptr);

// The handle (file descriptor) of the configuration file while a load or a save has it open, else 0.
// Load and save close it themselves on every path, so callers never need to.
int ConfigFileHandle();

}  // namespace zeb
