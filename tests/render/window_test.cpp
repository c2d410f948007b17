// The window path under a private Xvfb server: a frame is presented and read back,
// and window events come out of Pump mapped to reference pixels.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/render/window_setup.h"
#include "render_fixture.h"
#include "tests/support/scoped_env.h"

// POSIX leaves it to the program to declare this. posix_spawn takes the child's environment as an
// argument, and passing this one hands Xvfb the test's own.
extern char** environ;

namespace render::test {
namespace {

// Tries each PATH entry in order and returns the first executable match, or an empty string. With
// "/usr/bin:/bin" the first round takes 0 to 8 and the second 9 to 13; start then becomes 14, past
// the size of 13, and the loop ends. Clamping `end` to the size is what lets the last entry, which
// has no colon after it, be tried.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

using testing_support::ScopedEnv;

// Xvfb on a display it picks itself (-displayfd), stopped when the object goes.
class Xvfb {
 public:
  // Empty `why` on success.
  explicit Xvfb(std::string& why) {
    const std::string program = FindOnPath("Xvfb");
    if (program.empty()) {
      why = "Xvfb is not installed (Debian package xvfb)";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      why = "no pipe";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child drops the read end but inherits the write end under the same number, which is the
    // number passed to -displayfd below.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{program, "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    // argv points into the strings of `args`, so `args` must not change or go away before the
    // spawn; the closing null marks the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent's write end is closed, the child holds the last one. If Xvfb dies early, the
    // read then sees end of file at once instead of waiting out the poll.
    close(fds[1]);
    if (rc != 0) {
      // posix_spawn leaves the pid unspecified on failure, and the destructor acts on any positive
      // value.
      pid_ = -1;
      close(fds[0]);
      why = "cannot start Xvfb";
      return;
    }
    display_ = ReadDisplay(fds[0]);
    close(fds[0]);
    // The process may still be running here; pid_ stays set so the destructor stops it.
    if (display_.empty()) why = "Xvfb did not report a display";
  }
  ~Xvfb() {
    // A pid of zero or below must not reach kill, which would signal a whole group of processes
    // instead of one.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting reaps the child, so no zombie is left and the server is gone before the next test
    // starts its own.
    waitpid(pid_, &status, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& Display() const { return display_; }

 private:
  // Reads one byte at a time up to the newline, so "99\n" becomes ":99". The 15 s limit applies to
  // each byte. A timeout or end of file before any digit gives an empty string, which the
  // constructor reports as a failure.
  static std::string ReadDisplay(int fd) {
    std::string number;
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 15000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number.empty() ? "" : ":" + number;
  }
  pid_t pid_ = -1;
  std::string display_;
};

// Each test gets a server and a window of its own. Without Xvfb the tests are skipped, not failed.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    xvfb_ = std::make_unique<Xvfb>(why);
    if (!why.empty()) GTEST_SKIP() << why;
    // SDL reads both variables when its video part starts, so they must be in place before
    // CreateWindow.
    display_ = std::make_unique<ScopedEnv>("DISPLAY", xvfb_->Display());
    driver_ = std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", "x11");
    log_.SetStderr(false);
    renderer_ = Renderer::CreateWindow(WindowOptions{}, log_);
    ASSERT_NE(renderer_, nullptr) << (log_.Lines().empty() ? "" : log_.Lines().back());
    // These check the window, not pop-in: each frame shows its sprites painted.
    renderer_->SetWaitForPaint(true);
  }
  void TearDown() override {
    // Taken down in the reverse of SetUp: the window closes while its server still runs and
    // DISPLAY still names it. After a skip the later pointers are null and resetting them does
    // nothing.
    renderer_.reset();
    driver_.reset();
    display_.reset();
    xvfb_.reset();
  }

  // A failed read is recorded without ending the test, because the ASSERT macros cannot be used in
  // a function that returns a value.
  Frame DrawAndRead(const std::vector<engine::DrawItem>& items) {
    engine::DrawList list;
    list.items = items;
    renderer_->Draw(list, catalogue_);
    Frame f;
    EXPECT_TRUE(renderer_->ReadRgb(f.rgb, f.width, f.height));
    return f;
  }

  // Scans ids from 1, as SDL gives no window the id 0, and takes the lowest live one, so it relies
  // on the renderer's window being the only one.
  static SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }

  // SDL copies the event into its queue, so callers may change the same struct and push it again.
  // A result other than 1 means it was filtered out or failed.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(TheWindow());
    return e;
  }

  engine::Log log_;
  engine::SpriteCatalogue catalogue_ = TestCatalogue();
  std::unique_ptr<Xvfb> xvfb_;
  std::unique_ptr<ScopedEnv> display_, driver_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(WindowTest, PresentsAFrameThatReadsBack) {
  EXPECT_TRUE(renderer_->Windowed());
  EXPECT_EQ(renderer_->DriverName(), "software") << "Xvfb should get the software renderer";
  const Frame f = DrawAndRead({SpriteItem("red", {0, 0}, {1, 1})});
  ASSERT_EQ(f.width, 540);
  ASSERT_EQ(f.height, 960);
  // A sprite at the world's origin lands in the middle of the window, 540 / 2 by 960 / 2; the
  // corner shows only the background.
  EXPECT_TRUE(Near(f.At(270, 480), kRed)) << Show(f.At(270, 480));
  EXPECT_TRUE(Near(f.At(20, 20), kCream));
  // The same frame again after present: still readable.
  Frame again;
  EXPECT_TRUE(renderer_->ReadRgb(again.rgb, again.width, again.height));
  EXPECT_EQ(again.rgb, f.rgb);
}

// A software window's sprite pieces go to the renderer's own blitter, straight into the
// window's surface (whose pixels may have no alpha): the frame SDL alone would draw there.
TEST_F(WindowTest, BlitterDrawsWhatSdlDrawsIntoTheWindow) {
  // Tinted and half transparent, so colour scaling and blending are compared as well as plain
  // copying.
  engine::DrawItem faded = SpriteItem("dot", {0.3f, 0.2f}, {3, 3});
  faded.sprite.color = {0.6f, 1, 0.8f, 0.5f};
  const std::vector<engine::DrawItem> items{SpriteItem("halves", {2.5f, 4.5f}, {2, 2}), SpriteItem("dot", {0, 0}, {4, 4}),
                                            faded, TextItem("Glow", {0, -3}, {4, 1})};
  renderer_->SetBlitThreads(0);
  const Frame sdl = DrawAndRead(items);
  renderer_->SetBlitThreads(3);
  const Frame ours = DrawAndRead(items);
  // One level per channel is allowed for rounding.
  EXPECT_LE(WorstChannel(ours, sdl), 1);
}

TEST_F(WindowTest, PumpReportsPointerKeysTextAndQuit) {
  WindowEvents events;
  renderer_->Pump(events);
  EXPECT_FALSE(events.quit);

  // The window is 540 x 960 and the reference area 1080 x 1920, so positions double: 135, 240
  // becomes 270, 480.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 135, 240));
  renderer_->Pump(events);
  EXPECT_TRUE(events.pointerDown);
  EXPECT_TRUE(events.pointerPressed);
  EXPECT_NEAR(events.pointer.x, 270, 2);
  EXPECT_NEAR(events.pointer.y, 480, 2);

  Push(Mouse(SDL_MOUSEBUTTONUP, 540, 960));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  key.key.keysym.sym = SDLK_BACKSPACE;
  Push(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "h\xC3\xA9");
  Push(text);
  // A single Pump must take in all four queued events and keep the two keys in the order pushed.
  renderer_->Pump(events);
  EXPECT_FALSE(events.pointerDown);
  EXPECT_TRUE(events.pointerReleased);
  EXPECT_NEAR(events.pointer.x, 1080, 2);
  EXPECT_NEAR(events.pointer.y, 1920, 2);
  EXPECT_EQ(events.keys, (std::vector<std::string>{"Escape", "Backspace"}));
  EXPECT_EQ(events.text, "h\xC3\xA9");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  renderer_->Pump(events);
  EXPECT_TRUE(events.quit);
  // The same object is passed to each Pump, so keys from the previous call must have been cleared.
  EXPECT_TRUE(events.keys.empty());
}

TEST_F(WindowTest, ResizedWindowLetterboxesTheGameArea) {
  SDL_Window* window = TheWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 800, 600);
  // The X server applies the size asynchronously; wait for it (bounded).
  WindowEvents events;
  Frame f;
  // At most 100 tries with 20 ms between them, about 2 s plus drawing time.
  for (int i = 0; i < 100 && f.width != 800; ++i) {
    renderer_->Pump(events);
    f = DrawAndRead({SpriteItem("red", {0, 0}, {1, 1})});
    if (f.width != 800) SDL_Delay(20);
  }
  ASSERT_EQ(f.width, 800);
  ASSERT_EQ(f.height, 600);
  // At 600 high the 9:16 area is 337.5 wide, leaving bars of 231.25 on each side. So x = 400 is
  // inside the area and x = 10 is on the left bar.
  EXPECT_TRUE(Near(f.At(400, 300), kRed));
  EXPECT_FALSE(Near(f.At(10, 300), kCream)) << "bar expected left of the game area";

  // A press on the bar is not a touch of the game.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 300));
  renderer_->Pump(events);
  EXPECT_FALSE(events.pointerDown);
}

TEST_F(WindowTest, OpensFittedToTheScreenAndReportsItsPlace) {
  const std::optional<WindowState> state = renderer_->State();
  ASSERT_TRUE(state);
  // Xvfb's 1280 x 1024 screen holds the default size, centred below the title bar's room.
  EXPECT_EQ(state->rect, FitWindow({0, 0, 1280, 1024}, 540, 960));
  EXPECT_FALSE(state->fullscreen);
}

TEST_F(WindowTest, HidingAndShowingAreReportedAndCtrlQQuits) {
  // Pumps until the window server's answer arrives (the window's first showing may still
  // be on its way, so an earlier answer is passed over).
  const auto reported = [this](void (*change)(SDL_Window*), bool wanted) {
    change(TheWindow());
    for (int i = 0; i < 100; ++i) {
      // A new object each round, so the value compared comes from this Pump alone.
      WindowEvents events;
      renderer_->Pump(events);
      if (events.visible == wanted) return true;
      SDL_Delay(10);
    }
    return false;
  };
  // Hiding goes first so that the showing after it is a real change.
  EXPECT_TRUE(reported(SDL_HideWindow, false));
  EXPECT_TRUE(reported(SDL_ShowWindow, true));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_q;
  key.key.keysym.mod = KMOD_LCTRL;
  Push(key);
  WindowEvents events;
  renderer_->Pump(events);
  EXPECT_TRUE(events.quit);
}

}  // namespace
}  // namespace render::test
