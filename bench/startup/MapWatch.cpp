// Times a program's start: from just before exec to the first MapNotify of a top-level
// window on the X display, seen by listening to the root window's substructure. Prints
// the milliseconds, then ends the program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: map-watch PROGRAM [ARGS...]\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "map-watch: no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);
  free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("map-watch: exec");
    _exit(127);
  }
  int status = 1;
  while (xcb_generic_event_t* e = xcb_wait_for_event(x)) {
    const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
    free(e);
    if (mapped) {
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      std::printf("%.2f\n", took.count());
      status = 0;
      break;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  return status;
}
