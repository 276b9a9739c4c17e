#pragma once
// The small files the game keeps beside its saves (the notification schedule, the analytics log,
// the boot-failure dump) get the care the save files get: no link is followed, no open waits on a
// pipe or a device, only a regular file of bounded size is read, and a rewrite goes to a
// temporary file (0600, made anew) that is renamed over the old one, so a killed write leaves the
// old file or the new one. Whatever else holds a side file's name (a directory, a link, a pipe, a
// file far too large, a second name of an outside file) is renamed to "NAME.blocked" beside it and
// kept for the player.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A side file that could not be read or written; the message names the file and the reason.
class SideFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SideFile {

// No side file is larger than a save file may be.
inline constexpr std::size_t kMaxSize = std::size_t{64} << 20;

// The bytes of a regular file of at most `maxBytes`, read without following a link or waiting on
// a pipe; none when nothing holds the name. SideFileError for anything else (a link, a directory,
// a pipe or device, a larger file, a failed read); the name is left as it is.
std::optional<std::string> ReadRegular(const std::filesystem::path& file,
                                       std::size_t maxBytes = kMaxSize);

// As ReadRegular, for a side file the game owns: what holds the name and cannot be read is moved
// aside (logged as a warning with its new name) and reads as none.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = kMaxSize);

// Replaces the file's bytes through ".NAME.tmp" (0600) renamed over the name; a directory in the
// way of either name is moved aside first. SideFileError when the write fails (the old file
// stays).
void Replace(const std::filesystem::path& file, std::string_view bytes);

// Appends the bytes to the file (made 0600 when missing), opened without following a link and
// without waiting. A name held by anything but a regular file of one name (a link, a directory,
// a pipe, a second name of another file) is moved aside and a new file started. SideFileError
// when the append fails.
void Append(const std::filesystem::path& file, std::string_view bytes);

// Renames what holds the name (never following it) to "NAME.blocked", or "NAME.blocked2" and on
// when that is taken; the new name. SideFileError when it cannot be moved.
std::string MoveAside(const std::filesystem::path& file);

}  // namespace SideFile
}  // namespace platform
