#include <csignal>

#include "app/cli.h"
#include "app/leak_suppressions.h"

int main(int argc, char** argv) {
  // Past a file-size limit a write must fail (the store reports a full disk) rather than kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  return app::Main(argc, argv);
}
