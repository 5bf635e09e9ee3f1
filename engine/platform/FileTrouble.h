#pragma once

namespace engine {

// Why a file could not be written, in the terms a player can act on.
enum class FileTrouble {
    Other,         // something the player cannot mend by hand
    NoSpace,       // the disk (or the user's quota) is full
    NoPermission,  // the folder or the disk may not be written
    NoFolder,      // the folder is missing and cannot be made, or a file stands in its way
};

// The trouble an errno value stands for.
FileTrouble FileTroubleOf(int error);

}  // namespace engine
