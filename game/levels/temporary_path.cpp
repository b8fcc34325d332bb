/*
 * Builds a path only and creates no file; a failed folder lookup falls back instead of throwing.
 */
#include "game/levels/temporary_path.h"

#include <filesystem>
#include <system_error>

std::string TemporaryPath(const std::string& name) {
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(failed);
    return ((failed ? std::filesystem::path(".") : folder) / name).string();
}
