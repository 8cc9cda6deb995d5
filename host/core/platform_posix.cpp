/*
 * Carries out the platform functions through POSIX calls, reporting a failed system call as an
 * error code with its text. Both file writers go through writeWith, which opens, hands the bytes
 * to writeAll, flushes on request and closes. errnoFailure builds the failures; its text comes
 * from systemErrorText, which asks kindOf whether the disk is full. To replace a file durably, a
 * caller writes a new file with writeNewFileDurably, renames it with replaceFile and then calls
 * syncDirectory on the folder, in that order.
 */
#include "core/platform.h"

#include "core/texts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dovrika::core::platform {
namespace {

// The number is an argument, so that a caller can save errno before a cleanup call overwrites it.
Failure errnoFailure(int code) {
  const std::error_code error(code, std::generic_category());
  return fail(error, systemErrorText(error));
}

// write may accept fewer bytes than offered, so the loop moves on by what was taken: of 10 bytes
// with 4 accepted, the next call offers the last 6. An interrupted call is repeated, and empty
// content makes no call.
Status writeAll(int fd, std::string_view content) {
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errnoFailure(errno);
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return Done{};
}

Status writeWith(const std::filesystem::path& path, std::string_view content, int flags, bool durable) {
  const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return errnoFailure(errno);
  Status status = writeAll(fd, content);
  // The first failure is the one reported: fsync is skipped after a failed write, and an error
  // from close counts only while the status is still good. A failed write leaves the file in place
  // with what it holds so far.
  if (status && durable && ::fsync(fd) != 0) status = errnoFailure(errno);
  if (::close(fd) != 0 && status) status = errnoFailure(errno);
  return status;
}

}  // namespace

std::string machineName() {
  // One zeroed byte more than gethostname may fill, so that a name cut to fit still ends in a
  // zero.
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::uint64_t processId() { return static_cast<std::uint64_t>(::getpid()); }

std::optional<std::string> environmentText(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

Result<std::filesystem::path> applicationDataRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg);
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || !*entry->pw_dir) return fail("Nije moguće odrediti korisničku mapu podataka.");
    home = entry->pw_dir;
  }
  return std::filesystem::path(home) / ".local" / "share";
}

Result<std::string> readFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errnoFailure(errno);
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may set errno itself.
      const int code = errno;
      ::close(fd);
      return errnoFailure(code);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return content;
}

Status writeNewFileDurably(const std::filesystem::path& path, std::string_view content) {
  // O_EXCL makes the open fail with EEXIST when the name is taken, so existing content stays
  // untouched.
  return writeWith(path, content, O_CREAT | O_EXCL, true);
}

Status writeFile(const std::filesystem::path& path, std::string_view content) {
  return writeWith(path, content, O_CREAT | O_TRUNC, false);
}

Status replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errnoFailure(errno);
  return Done{};
}

void syncDirectory(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Status openInFileManager(const std::filesystem::path& folder) {
  // xdg-open takes no end-of-options marker; an absolute path can never be read as an option.
  if (!isFullPath(folder)) return fail("Mapa se može otvoriti samo punom putanjom: " + folder.string());
  // Two forks, so the opener is never left as a zombie of ours; a pipe reports a failed exec.
  int report[2];
  // O_CLOEXEC closes the write end when exec succeeds, so the read below then gets 0 bytes; a
  // failed exec or second fork sends its errno number instead.
  if (::pipe2(report, O_CLOEXEC) != 0) return errnoFailure(errno);
  const pid_t middle = ::fork();
  if (middle < 0) {
    const int code = errno;
    ::close(report[0]);
    ::close(report[1]);
    return errnoFailure(code);
  }
  if (middle == 0) {
    ::setsid();
    const pid_t opener = ::fork();
    if (opener == 0) {
      ::execlp("xdg-open", "xdg-open", folder.c_str(), static_cast<char*>(nullptr));
      const int code = errno;
      [[maybe_unused]] auto ignored = ::write(report[1], &code, sizeof code);
      ::_exit(127);
    }
    if (opener < 0) {
      const int code = errno;
      [[maybe_unused]] auto ignored = ::write(report[1], &code, sizeof code);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  int status = 0;
  // The middle process exits right after the second fork, so this wait does not last as long as
  // the opener runs.
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int code = 0;
  ssize_t got;
  do got = ::read(report[0], &code, sizeof code);
  while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof code)) return errnoFailure(code);
  return Done{};
}

bool isFullPath(const std::filesystem::path& path) { return path.is_absolute(); }

Status checkVolume(const std::filesystem::path&) { return Done{}; }

bool openFilesBlockOthers() { return false; }

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
  struct stat info {};
  // stat follows symbolic links, so the identity is that of the file a link leads to.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

FileFailure kindOf(const std::error_code& error) {
  // Both categories carry errno numbers here, so the same constants serve for either.
  if (error.category() != std::generic_category() && error.category() != std::system_category())
    return FileFailure::Other;
  switch (error.value()) {
    case ENOSPC:
    case EDQUOT: return FileFailure::DiskFull;
    case EROFS: return FileFailure::ReadOnly;
    case ENOTDIR: return FileFailure::NotADirectory;
    default: return FileFailure::Other;
  }
}

std::error_code engineSystemError(int systemErrno) { return {systemErrno, std::generic_category()}; }

std::string systemErrorText(const std::error_code& error) {
  if (kindOf(error) == FileFailure::DiskFull) return std::string(kDiskFullText);
  return error.message();
}

std::string pathText(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path pathFromText(std::string_view text) { return std::filesystem::path(std::string(text)); }

}  // namespace dovrika::core::platform
