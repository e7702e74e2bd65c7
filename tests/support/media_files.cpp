/*
 * Loads a test media file from the folder MEDIA_FOLDER into a string.
 */
#include "support/media_files.h"

#include "engine/base/files.h"

namespace Testing {

std::string MediaFile(const std::string& name) {
    return std::string(Engine::AsText(Engine::ReadFile(MEDIA_FOLDER "/" + name)));
}

}  // namespace Testing
