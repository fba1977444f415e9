#pragma once
// A file written whole and put in its place at once.

#include <string>

// Writes text as the file at path (its bytes as the system has them): into
// a new file beside it, synced, then renamed over it, so that a failure
// leaves the old file, if any, as it was and nothing beside it. A link is
// followed to its file, whose permissions the new one keeps; a folder in
// the file's place is EISDIR, a pipe or a device EINVAL. Returns 0, or the
// errno of the step that failed (ENOSPC on a full disk, EDQUOT past a quota,
// EFBIG past the size the process may write, when SIGXFSZ is ignored).
int write_whole_file(const std::string& path, const std::string& text);
