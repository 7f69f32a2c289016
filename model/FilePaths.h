#pragma once
// Paths of the files the programs write and choose: where a save through a path really writes (a symbolic
// link is followed to the file it names, link after link, also when that file does not exist yet, a
// dangling link: the save then creates the file the link names and the link stays a link), and the
// working folder that follows the file dialogs.

#include <string>

namespace zeb {

// The path a save to path writes: path itself when it is not a link, else the end of its chain of links
// (relative link texts taken from the link's own folder). Empty, with errno set to ELOOP, for a chain of
// more than 40 links (a loop).
std::string ResolveLinkTarget(const std::string& path);

// Called first thing by each program: a file-size limit (ulimit -f) must not end the program. With the
// limit's signal ignored, a write past the limit fails as a write to a full disk does, and the save and
// print paths report it and keep the previous file.
void IgnoreFileSizeSignal();

// The working folder follows the file dialogs: once a dialog has returned a file, the working folder is
// that file's folder, so that the next dialog without a folder of its own starts there. Returns the chosen
// path made absolute against the folder it was chosen in (empty for an empty path); a folder that cannot
// be entered is left as it is.
std::string FollowChosenFile(const std::string& chosen);

// A file name made whole: absolute against the working folder of now, without "." and ".." steps. An
// empty name stays empty; a name that cannot be made whole is returned as it is.
std::string WholeFileName(const std::string& name);

}  // namespace zeb
