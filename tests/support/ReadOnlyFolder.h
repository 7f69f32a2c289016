#pragma once
// No permission to write, for a test: while a ReadOnlyFolder lives, its folder is read-only and nothing can
// be created, replaced or removed in it. The superuser may write in a read-only folder, so a process that
// runs as the superuser acts as an ordinary user ("nobody") meanwhile; the folders above the folder must
// then let everyone pass (a fresh temporary folder does not: open it first).

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace zeb::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        struct stat st {};
        if (::stat(folder_.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() == 0) switched_ = ::seteuid(NobodyId) == 0;
    }
    ~ReadOnlyFolder() {
        if (switched_) (void)::seteuid(0);
        ::chmod(folder_.c_str(), mode_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the folder could still be written (the superuser could not give up its rights).
    bool Holds() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t NobodyId = 65534;
    std::string folder_;
    mode_t mode_ = 0755;
    bool switched_ = false;
};

}  // namespace zeb::testing
