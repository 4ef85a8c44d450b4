/*
 * Keeps one data folder open and locked for the process, finds the folder of resources, and reads
 * and writes files whole. openDataFolder makes, checks and locks a folder before it stores the
 * path that dataFolder hands out, so that path is empty until a first call succeeds. Descriptors
 * close themselves, which also releases the lock. Most failures come back as false or an empty
 * optional, while openDataFolder and readSmallFile throw the cause as text.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/io/log.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// Counted in bytes: 200 and the 5 of ".part" make 205, below the 255 that common Linux file
// systems allow for a name.
constexpr std::size_t LONGEST_NAME = 200;  // leaves room for the ending of a file being written

// Owns one descriptor. Declaring the move assignment removes the implicit copies, so no two
// objects close the same id.
class Descriptor {
public:
    Descriptor() = default;
    // O_CLOEXEC matters for the lock too: a program started from here would otherwise inherit the
    // descriptor and could keep the folder locked after the game ends.
    Descriptor(const Path& path, int flags) : id_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    // The former descriptor goes to the other object and is closed with it: for a temporary, at
    // the end of the statement.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Descriptor() {
        if (isOpen()) ::close(id_);
    }

    bool isOpen() const { return id_ >= 0; }
    int id() const { return id_; }

private:
    int id_ = -1;
};

Path openFolder;
// The lock lasts while this stays open. The system closes it even after a crash, so no stale lock
// can remain.
Descriptor folderLock;

Path userFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    // A relative path counts as unset, as the XDG convention asks. With /mnt/d the result is
    // /mnt/d/zumbrel.
    if (chosen && Path(chosen).is_absolute()) return Path(chosen) / "zumbrel";
    const char* home = std::getenv("HOME");
    return Path(home ? home : "") / underHome / "zumbrel";
}

Path findResourceFolder() {
    std::error_code ignored;
    // This link names the running executable, so the current folder plays no part.
    const Path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const Path beside = programFolder / "share/zumbrel";
    const Path above = programFolder.parent_path() / "share/zumbrel";
    // The folder beside the executable wins when both exist, and also when neither does. For
    // /usr/bin, with nothing beside it, an existing /usr/share/zumbrel is taken.
    return !files::exists(beside) && files::exists(above) ? above : beside;
}

// Each missing folder of the path is made private to its user. Gives whether the last one was made here.
bool createFolders(const Path& path, std::error_code& error) {
    Path made;
    bool created = false;
    for (const Path& part : path) {
        if (part.empty()) continue;  // after a closing separator
        made /= part;
        // Set anew for each part, so the value that remains tells of the last folder alone.
        created = ::mkdir(made.c_str(), S_IRWXU) == 0;
        if (!created && errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return false;
        }
    }
    // mkdir reports EEXIST for a plain file as well, so what stands at the end of the path is
    // checked here.
    if (!fs::is_directory(path, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    return created;
}

bool writeAll(const Path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.isOpen()) return false;
    while (!bytes.empty()) {
        // A call may take fewer bytes than offered: of 10 it may take 4, and the next round offers
        // the other 6. An interrupted call is repeated.
        const ssize_t written = ::write(out.id(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Path defaultDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

Path defaultConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

void openDataFolder(const Path& folder) {
    const Path path = fs::absolute(folder.empty() ? defaultDataFolder() : folder);
    const auto failure = [&](const std::string& cause) {
        return std::runtime_error("Cannot use the data folder " + path.string() + ": " + cause);
    };

    std::error_code error;
    const bool created = createFolders(path.lexically_normal(), error);
    if (error) throw failure(error.message());

    // The former lock goes first. Two separate openings rival each other even within one process,
    // so opening the same folder again would be refused.
    folderLock = Descriptor();
    // The checks, the change of permissions and the lock go through this one descriptor, so they
    // concern the same folder even if its path is renamed meanwhile.
    Descriptor lock(path, O_RDONLY | O_DIRECTORY);
    struct stat facts {};
    if (!lock.isOpen() || ::fstat(lock.id(), &facts) != 0) throw failure(std::strerror(errno));
    // Whatever lies in a folder such as /tmp may be another user's.
    if (facts.st_mode & S_ISVTX) throw failure("it is shared with other users");
    // A mask could have left the new folder open to others. One that was there is the player's to share.
    if (created && ::fchmod(lock.id(), S_IRWXU) != 0) throw failure(std::strerror(errno));
    // LOCK_NB makes a second launch fail at once instead of waiting for the first to end.
    if (::flock(lock.id(), LOCK_EX | LOCK_NB) != 0) {
        throw failure(errno == EWOULDBLOCK ? "the game is already running on it" : std::strerror(errno));
    }
    // Without this hand-over the local descriptor would close on return and release the lock.
    folderLock = std::move(lock);
    openFolder = path;
}

const Path& dataFolder() {
    return openFolder;
}

const Path& resourceFolder() {
    // Searched for once, at the first call; later calls give the same path.
    static const Path folder = findResourceFolder();
    return folder;
}

std::optional<std::string> readResource(const Path& name) {
    return read(resourceFolder() / name);
}

bool exists(const Path& file) {
    std::error_code ignored;
    // A path that cannot be examined counts as absent.
    return fs::exists(file, ignored);
}

std::optional<std::string> read(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in.isOpen()) return std::nullopt;
    std::string bytes;
    std::error_code unknown;
    // The size merely saves reallocations. The loop below reads to the real end, whatever the size
    // said.
    if (const auto size = fs::file_size(file, unknown); !unknown) bytes.reserve(size);
    char block[1 << 16];
    // Zero, the end of the file, ends the loop. A negative count enters it, so errors are handled
    // inside.
    while (const ssize_t count = ::read(in.id(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

std::string readSmallFile(const Path& file, std::size_t largest) {
    // Opening a pipe would wait for a writer.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK);
    struct stat facts {};
    if (!in.isOpen() || ::fstat(in.id(), &facts) != 0) {
        throw std::runtime_error(errno == ENOENT ? "no such file" : std::strerror(errno));
    }
    if (!S_ISREG(facts.st_mode)) throw std::runtime_error("not a regular file");
    const auto tooLarge = [largest] { return std::runtime_error(fmt::format("larger than {} bytes", largest)); };
    // Refused before the buffer is allocated and anything is read.
    if (static_cast<std::uintmax_t>(facts.st_size) > largest) throw tooLarge();
    // The file may grow while it is read, so the limit holds for what is read and not only for what was stated.
    std::string bytes(largest + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(in.id(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::runtime_error(std::strerror(errno));
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    // The buffer has one byte more than allowed. With a limit of 100, 100 bytes read are accepted,
    // while a 101st proves the file too large.
    if (filled > largest) throw tooLarge();
    bytes.resize(filled);
    return bytes;
}

bool write(const Path& file, std::string_view bytes) {
    std::error_code ignored;  // a folder that cannot be made fails the write below
    fs::create_directories(file.parent_path(), ignored);
    // In the same folder as the target, hence normally on the same file system, where a rename
    // replaces the target in one step.
    const Path partial = file.string() + ".part";
    if (writeAll(partial, bytes) && ::rename(partial.c_str(), file.c_str()) == 0) return true;
    // Logged before the removal below, which may change errno.
    Log::warn("Cannot write {}: {}", file.string(), std::strerror(errno));
    files::remove(partial);
    return false;
}

bool remove(const Path& file) {
    std::error_code error;
    fs::remove(file, error);
    // Removing a file that is not there is no error, so it counts as success.
    return !error;
}

bool isPlainName(std::string_view name) {
    // Unsigned, since bytes from 0x80 up, as in UTF-8 letters, would be negative in a signed char
    // and be refused as control characters.
    const auto isUnfit = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return !name.empty() && name.size() <= LONGEST_NAME && name != "." && name != ".." &&
           std::ranges::none_of(name, isUnfit);
}

}  // namespace files
