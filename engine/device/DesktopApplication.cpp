/*
 * Opens a link by finding xdg-open on the PATH and running it in a detached grandchild process. A
 * true result means that the grandchild was forked; whether exec worked or a browser appeared is
 * not reported back.
 */
#include "engine/device/DesktopApplication.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The launcher's full path, found before forking so the child only calls exec.
std::string FindLauncher() {
    const char* path = std::getenv("PATH");
    // The fallback applies only when PATH is unset; a PATH that is set but empty gives no
    // directories and so no launcher.
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        std::size_t end = dirs.find(':');
        std::string dir(dirs.substr(0, end));
        dirs = end == std::string_view::npos ? std::string_view() : dirs.substr(end + 1);
        // Empty and relative entries would be resolved against the working directory, so only
        // absolute ones are searched.
        if (dir.empty() || dir.front() != '/') continue;
        std::string candidate = dir + "/xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

bool DesktopApplication::Open(const std::string& url) {
    std::string launcher = FindLauncher();
    if (launcher.empty()) {
        Log::Error("Cannot open the link: xdg-open was not found");
        return false;
    }
    char* const argv[] = {const_cast<char*>(launcher.c_str()), const_cast<char*>(url.c_str()), nullptr};
    // Fork twice so the launcher is adopted by init and never left as a zombie.
    pid_t child = ::fork();
    if (child < 0) {
        Log::Error("Cannot open the link: fork failed");
        return false;
    }
    if (child == 0) {
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int devnull = ::open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                ::dup2(devnull, STDOUT_FILENO);
                ::dup2(devnull, STDERR_FILENO);
            }
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // This waits for the first child only, which exits as soon as it has forked. An interrupted
    // wait is repeated because status would still be 0 and read as success.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("Cannot open the link: the launcher could not be started");
        return false;
    }
    return true;
}

}  // namespace engine
