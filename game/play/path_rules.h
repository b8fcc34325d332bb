// Which paths name a place from the top of the file system, by the rules of
// Linux or of Windows, so that either system's rules can be checked anywhere.
#pragma once

#include <string>

enum class PathRules { Posix, Windows };

#ifdef _WIN32
constexpr PathRules kSystemPathRules = PathRules::Windows;
#else
constexpr PathRules kSystemPathRules = PathRules::Posix;
#endif

// Posix: "/...". Windows: a drive letter and a separator ("C:\...", "C:/...")
// or a UNC prefix ("\\server\share..."); "\..." and "C:..." are relative to a
// drive or its working folder, so not absolute.
bool IsAbsolutePath(const std::string& path, PathRules rules);
