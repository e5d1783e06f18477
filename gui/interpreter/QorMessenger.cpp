// Strings between running programs. Every program with a GUI listens on a
// local socket named after its application signature, in the user's runtime
// directory (only the user can reach it); `message send` connects to the
// socket of the signature asked for and hands the string over.
//
// One request per connection: a header line "string <length>\n" or
// "refs <length>\n", then exactly that many bytes (the string, or the full
// path of a file handed to the program); the listener answers "ok\n" once the
// message is queued, "error\n" for a request it refuses.
#include "gui/QorInterface.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int REPLY_TIMEOUT_MS = 10000;

// A directory of this user alone (not a link, no access for others).
bool private_directory(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool runtime_directory(std::string &dir) {
    const char *xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/' && private_directory(xdg)) {
        dir = xdg;
        return true;
    }
    char fallback[64];
    std::snprintf(fallback, sizeof fallback, "/tmp/qor-%lu", static_cast<unsigned long>(geteuid()));
    if (mkdir(fallback, 0700) != 0 && errno != EEXIST) return false;
    dir = fallback;
    return private_directory(fallback);
}

// Signature characters that are safe in a file name stay, the others are
// written as %XX, so different signatures never share a socket.
std::string encoded(const char *signature) {
    std::string name;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(signature); *p; p++) {
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '.' ||
            *p == '-' || *p == '_') {
            name += char(*p);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", *p);
            name += hex;
        }
    }
    return name;
}

std::string hashed(const char *signature) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(signature); *p; p++) {
        h ^= *p;
        h *= 1099511628211ULL;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool wait_for(int fd, short events) {
    struct pollfd p = {fd, events, 0};
    int got;
    do got = poll(&p, 1, REPLY_TIMEOUT_MS);
    while (got < 0 && errno == EINTR);
    return got > 0;
}

// Sends all bytes; 0 done, 3 timed out, 4 failed.
int send_all(int fd, const char *data, size_t len) {
    while (len > 0) {
        ssize_t n = send(fd, data, len, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            len -= size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd, POLLOUT)) return 3;
        } else {
            return 4;
        }
    }
    return 0;
}

// Reads the answer line; 0 "ok", 3 timed out, 4 anything else.
int read_reply(int fd) {
    char reply[16];
    size_t used = 0;
    while (used < sizeof reply - 1) {
        ssize_t n = recv(fd, reply + used, sizeof reply - 1 - used, 0);
        if (n > 0) {
            used += size_t(n);
            if (std::memchr(reply, '\n', used)) break;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd, POLLIN)) return 3;
        } else {
            break;
        }
    }
    return used >= 3 && std::memcmp(reply, "ok\n", 3) == 0 ? 0 : 4;
}

int connect_result(int error) {
    switch (error) {
    case ENOENT:
    case ECONNREFUSED:
    case ENOTDIR: return 1;  // nobody listens under that signature
    case EAGAIN: return 2;
    case ETIMEDOUT: return 3;
    default: return 4;
    }
}

}  // namespace

bool qor_socket_path(const char *signature, std::string &path) {
    std::string dir;
    if (!runtime_directory(dir)) return false;
    path = dir + "/qor-" + encoded(signature ? signature : "");
    if (path.size() >= sizeof(sockaddr_un{}.sun_path)) path = dir + "/qor-" + hashed(signature ? signature : "");
    return path.size() < sizeof(sockaddr_un{}.sun_path);
}

int QorInterface::MessageSend(const char *target, const char *text) {
    std::string path;
    if (!qor_socket_path(target, path)) return 4;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 4;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int result;
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        result = connect_result(errno);
    } else {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        size_t len = std::strlen(text ? text : "");
        char header[40];
        int n = std::snprintf(header, sizeof header, "string %zu\n", len);
        result = send_all(fd, header, size_t(n));
        if (result == 0) result = send_all(fd, text ? text : "", len);
        if (result == 0) result = read_reply(fd);
    }
    close(fd);
    return result;
}
