// Preloaded into a program under measure (LD_PRELOAD): its first SDL_RenderPresent appends
// the wall clock in microseconds to the file PRESENT_PROBE_FILE names. The game and the bare
// window are timed alike this way, from just before their exec to their first shown frame,
// with neither program changed and neither one's exit counted.
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  static std::atomic<bool> seen{false};
  if (seen.exchange(true)) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const char* path = std::getenv("PRESENT_PROBE_FILE");
  if (!path) return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fclose(f);
  }
}
