/// @file
/// The mark that makes a name part of the kit's library interface.
#pragma once

/// Marks a class, function or variable of the public interface: built as a
/// shared library, the kit exports these names and hides all others.
#if defined(__GNUC__) && !defined(_WIN32)
#define LUMENKIT_API __attribute__((visibility("default")))
#else
#define LUMENKIT_API
#endif
