/*
 * Follows symbolic links one at a time to the path a save reaches, and makes chosen file names
 * absolute. The links are read by hand because the last target may not exist yet. FollowChosenFile
 * also changes the working folder, which is shared by the whole process and affects later relative
 * names.
 */
#include "model/FilePaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zeb {

std::string ResolveLinkTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::vector<char> text(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n;
        // readlink cuts long text without an error, so a result that fills the buffer may be
        // incomplete and is read again with twice the room.
        while ((n = ::readlink(current.c_str(), text.data(), text.size())) >= static_cast<ssize_t>(text.size()))
            text.resize(text.size() * 2);
        if (n < 0) return current;
        std::string target(text.data(), static_cast<size_t>(n));
        if (target.empty() || target.front() != '/') {
            const size_t slash = current.find_last_of('/');
            if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    errno = ELOOP;
    return {};
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::string FollowChosenFile(const std::string& chosen) {
    // Must come before the folder change, or a relative name would be resolved against the new
    // folder.
    const std::string whole = WholeFileName(chosen);
    if (whole.empty() || !std::filesystem::path(whole).is_absolute()) return whole;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(whole).parent_path();
    if (!folder.empty()) std::filesystem::current_path(folder, ec);
    return whole;
}

std::string WholeFileName(const std::string& name) {
    if (name.empty()) return {};
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(name), ec).lexically_normal();
    return ec ? name : path.string();
}

}  // namespace zeb
