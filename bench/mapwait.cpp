// Starts a program and reports, in microseconds, the time until the X server maps a top-level
// window with the given title, then the program's peak resident memory in kB (VmHWM); with
// --idle S it then also reports the CPU time in ms the program used during S idle seconds,
// counted from one second after the mapping.
// Runs on a display without a window manager, where top-level windows are the root's children.
// Usage: mapwait [--idle S] TITLE PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string windowTitle(xcb_connection_t *connection, xcb_window_t window)
{
    const char name[] = "_NET_WM_NAME";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    std::string title;
    for (xcb_atom_t property :
         {atom ? atom->atom : xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        if (reply) {
            title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         size_t(xcb_get_property_value_length(reply)));
            free(reply);
        }
        if (!title.empty())
            break;
    }
    free(atom);
    return title;
}

long statusField(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    }
    return -1;
}

long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    int idleSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: mapwait [--idle S] TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[first];

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwait: no X display\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    alarm(30);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }

    long micros = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (windowTitle(connection, map->window) == wanted) {
                micros = long(std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
                free(event);
                break;
            }
        }
        free(event);
    }
    const long peakKb = statusField(pid, "VmHWM:");
    std::printf("%ld %ld", micros, peakKb);
    if (idleSeconds > 0) {
        // The first paint follows the mapping; idle starts after it.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long before = cpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        const long ticks = cpuTicks(pid) - before;
        std::printf(" %ld", ticks * 1000 / sysconf(_SC_CLK_TCK));
    }
    std::printf("\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return micros < 0 ? 1 : 0;
}
