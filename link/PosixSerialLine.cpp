/*
 * Runs a serial device through termios without blocking reads or writes. Drain moves waiting bytes
 * from the device into input_, from which InputCount and ReadByte serve their callers. An I/O
 * error or hang-up sets failed_, which stops further device reads and writes until the line is
 * closed and opened again.
 */
#include "link/PosixSerialLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace zeb {

namespace {

speed_t SpeedOf(long baud) {
    switch (baud) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        // B0 marks an unsupported rate. To termios it means hang up, so Open refuses it before
        // touching the device.
        default: return B0;
    }
}

}  // namespace

bool BaudRateSupported(long baudRate) { return SpeedOf(baudRate) != B0; }

PosixSerialLine::PosixSerialLine(std::string device, long baudRate) : device_(std::move(device)), baudRate_(baudRate) {}

PosixSerialLine::~PosixSerialLine() { Close(); }

bool PosixSerialLine::Open() {
    // An open line is left as it is, failed_ included, so recovery after a failure needs Close
    // first.
    if (fd_ >= 0) return true;
    failed_ = false;
    input_.clear();
    const speed_t speed = SpeedOf(baudRate_);
    if (speed == B0) return false;
    // O_NONBLOCK keeps the open from waiting for carrier and lets reads and writes return at once;
    // O_NOCTTY keeps the device from becoming the controlling terminal.
    const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    termios t {};
    if (::tcgetattr(fd, &t) != 0) {
        ::close(fd);
        return false;
    }
    ::cfmakeraw(&t);
    // CLOCAL ignores the modem status lines, so a dropped carrier does not hang up the line; CREAD
    // enables reception.
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With both at 0 a read returns at once, giving 0 when nothing waits; Drain relies on this to
    // end its loop.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0 || ::tcsetattr(fd, TCSANOW, &t) != 0) {
        ::close(fd);
        return false;
    }
    // Stored only once the setup has succeeded; the failing paths above close the local descriptor
    // and leave fd_ at -1.
    fd_ = fd;
    return true;
}

void PosixSerialLine::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    input_.clear();
}

bool PosixSerialLine::Write(const uint8_t* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    size_t done = 0;
    int stalls = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            // Progress restarts the count, so the limit of 100 waits of 10 ms, about 1 s, holds
            // for each stretch in which the device takes nothing.
            stalls = 0;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && stalls < 100) {
            // The device's output buffer is full: give it up to a second in all to take more.
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, 10);
            ++stalls;
            continue;
        }
        // Part of the data may already have been handed over when this returns false.
        failed_ = true;
        return false;
    }
    return true;
}

void PosixSerialLine::Drain(int waitMs) {
    if (fd_ < 0 || failed_) return;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, waitMs);
    // A timeout or an interrupted wait is not a failure; the next call tries again.
    if (ready <= 0) return;
    if (p.revents & (POLLERR | POLLNVAL)) {
        failed_ = true;
        return;
    }
    uint8_t buf[512];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            input_.insert(input_.end(), buf, buf + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A terminal in raw mode gives 0 when nothing more is waiting.
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            // After a hang-up the remaining bytes are read first; only an empty read then marks
            // the line as failed.
            if (n == 0 && (p.revents & POLLHUP)) failed_ = true;
            return;
        }
        // An error: the other side of the device has gone.
        failed_ = true;
        return;
    }
}

int PosixSerialLine::InputCount() {
    if (fd_ < 0 || failed_) return -1;
    Drain(0);
    // If this drain has just met the failure, the bytes collected before it are still counted.
    if (failed_ && input_.empty()) return -1;
    return static_cast<int>(input_.size());
}

int PosixSerialLine::ReadByte() {
    if (input_.empty()) Drain(0);
    if (input_.empty()) return -1;
    const int b = input_.front();
    input_.pop_front();
    return b;
}

int PosixSerialLine::OutputCount() {
    if (fd_ < 0 || failed_) return -1;
    int pending = 0;
    // A device that cannot report its queue counts as having nothing pending.
    if (::ioctl(fd_, TIOCOUTQ, &pending) != 0) return 0;
    return pending < 0 ? 0 : pending;
}

void PosixSerialLine::ClearBuffers() {
    // Also discards output not yet transmitted, so data that must arrive has to have left first.
    if (fd_ >= 0) ::tcflush(fd_, TCIOFLUSH);
    input_.clear();
}

bool PosixSerialLine::CarrierDetect() {
    if (fd_ < 0) return false;
    int status = 0;
    if (::ioctl(fd_, TIOCMGET, &status) != 0) return false;
    return (status & TIOCM_CAR) != 0;
}

void PosixSerialLine::Idle(int maxMs) {
    if (fd_ < 0 || failed_) {
        // Polling no descriptors is a plain sleep, so a caller looping on a dead line does not
        // spin.
        pollfd none{};
        ::poll(&none, 0, maxMs > 0 ? maxMs : 0);
        return;
    }
    // Returns early when bytes arrive and keeps them in input_. A negative time becomes 0, because
    // poll would take it as waiting forever.
    Drain(maxMs > 0 ? maxMs : 0);
}

}  // namespace zeb
