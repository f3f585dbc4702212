#pragma once

#include <string>

// The program's own files (the colour option, the blackboard) may be symbolic links: setups that
// keep such files elsewhere link them in. A link to a regular file of the user is written through;
// any other link (dangling, a loop, one to a device or to someone else's file) is no such setup
// and is replaced by a regular file of the program's own.
namespace OwnFileLink {

// The name to write: the link's target when `path` is a link to a regular file of this user,
// otherwise `path` itself, with any other link that stood there removed.
std::string writablePath(const std::string &path);

} // namespace OwnFileLink
