/*
 * Sorts errno values into the few causes a player can act on; a code not listed, zero included,
 * gives Other.
 */
#include "engine/platform/FileTrouble.h"

#include <cerrno>

namespace engine {

FileTrouble FileTroubleOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return FileTrouble::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return FileTrouble::NoPermission;
    case ENOENT:
    case ENOTDIR:
    case EEXIST: return FileTrouble::NoFolder;
    default: return FileTrouble::Other;
    }
}

}  // namespace engine
