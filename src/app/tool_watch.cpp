// reelvault-tool-watch: the watcher of one running tool (yt-dlp, ffmpeg). The tool's process
// starts it just before it becomes the tool, in the tool's own process group, and passes its
// own process id. Once the tool is gone, whichever way it went (it ended, it crashed, or the
// parent-death signal took it with a crashed application), the watcher kills what is left of
// the group: the ffmpeg that yt-dlp started, for one. It is a program of its own so that
// starting it costs the application nothing: a copy of the application made for it would share
// every page of the application's memory, and each page the application writes afterwards
// would be copied once more, on the window's thread.
//
// Usage: reelvault-tool-watch <tool pid>. No C library beyond a few system calls.

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    char *end = nullptr;
    const long tool = std::strtol(argv[1], &end, 10);
    if (!end || *end != '\0' || tool <= 1)
        return 2;
    // Parented to another process from the start: the tool is already gone.
    const timespec pause{0, 100 * 1000 * 1000};
    while (::getppid() == static_cast<pid_t>(tool))
        ::nanosleep(&pause, nullptr);
    ::kill(0, SIGKILL); // the group, this watcher included
    return 0;
}
