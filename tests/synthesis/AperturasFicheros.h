#pragma once
// How many times each file of some folders is opened while it watches,
// counted by the kernel (inotify) rather than by the code under test: every
// open of a file counts, whichever reader makes it. Folders themselves (a
// listing) are not counted.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class TAperturasFicheros {
public:
  // Carpetas end in "/"; the names counted are Carpeta + file name.
  explicit TAperturasFicheros(const std::vector<std::string>& Carpetas)
      : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const std::string& C : Carpetas) {
      const int w = ::inotify_add_watch(fd, C.c_str(), IN_OPEN);
      if (w >= 0) carpetas[w] = C;
    }
  }
  ~TAperturasFicheros() {
    if (fd >= 0) ::close(fd);
  }
  TAperturasFicheros(const TAperturasFicheros&) = delete;
  TAperturasFicheros& operator=(const TAperturasFicheros&) = delete;

  // Every folder given is watched.
  bool Vigilando(std::size_t Carpetas) const { return fd >= 0 && carpetas.size() == Carpetas; }

  // The opens since the watch began or since the last call, by file. The
  // kernel queues each event when the open happens, so what the code under
  // test did before this call is all there.
  std::map<std::string, int> Leer() {
    std::map<std::string, int> r;
    alignas(inotify_event) char b[16384];
    for (;;) {
      const ssize_t n = ::read(fd, b, sizeof b);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(b + i);
        if ((e->mask & IN_OPEN) && !(e->mask & IN_ISDIR) && e->len > 0)
          ++r[carpetas[e->wd] + e->name];
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return r;
  }

private:
  int fd;
  std::map<int, std::string> carpetas;
};
