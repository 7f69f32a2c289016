// File operations for the safe save that fail on purpose, to test that a failing save keeps the old file.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "configfile/SafeFile.h"

namespace zeb::testing {

// Writes fine until `budget` bytes have gone out, then reports a full disk.
class FullDiskOps : public SaveFileOps {
public:
    explicit FullDiskOps(std::size_t budget) : budget_(budget) {}
    long Write(int fd, const std::uint8_t* data, std::size_t size) override {
        if (budget_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = size < budget_ ? size : budget_;
        budget_ -= n;
        return SaveFileOps::Write(fd, data, n);
    }

private:
    std::size_t budget_;
};

}  // namespace zeb::testing
