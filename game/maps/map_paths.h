// Picture names between the two conventions: a map or tileset names its
// pictures from its own folder, as Tiled writes them; the game names them
// from the game's folder (the working folder, or a level list's folder).
// Folders are paths from the working folder; "" is the working folder.
#pragma once

#include <string>

namespace maps {

// The folder part of a path with its last "/", "" for a bare name.
std::string FolderPart(const std::string& path);

bool EndsWith(const std::string& text, const std::string& ending);

// A picture a map or tileset in `fileFolder` names, as the game in
// `gameFolder` names it. Absolute names stay absolute.
std::string PictureFromGame(const std::string& picture, const std::string& fileFolder, const std::string& gameFolder);

// A picture the game in `gameFolder` names, as a map in `mapFolder` names it.
std::string PictureFromMap(const std::string& picture, const std::string& gameFolder, const std::string& mapFolder);

}  // namespace maps
