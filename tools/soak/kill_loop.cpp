// Kills the game with SIGKILL at random points of a scripted playthrough, over and over on one
// data folder, and checks what each kill left: the store passes SQLite's integrity check, no
// file was moved aside as damaged, every write the game had acknowledged is there, and writes
// landed in the order they were made.
//   glowup_kill_loop --game build/release/glowup --kills 1000 [--seed 3] [--work DIR]
// A write is acknowledged once the game has moved on to the script's next line (--trace).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/soak/scratch_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Level 1's first sub-steps as a player plays them: scene loads, tool moves and the level's
// own saves happen between the loop's writes.
const char* const kPlay[] = {
    "frames 1",
    "wait 2.2",
    "drag PeepTool to PepeDamage1",
    "wait 1.2",
    "drag PeepTool to PepeDamage2",
    "wait 1.2",
    "drag PeepTool to PepeDamage3",
    "wait 3.2",
    "tap RightBtn1",
    "wait 2.5",
    "drag ScissorTool to RoughHair",
    "wait 3",
    "restart",
    "wait 1",
};

struct Write {
  std::string key;
  int value;
};

// One round's script: each play line followed by writes of a rising sequence number, first to
// KillSeq and then to KillTrail, so the trail may lag the sequence but never lead it.
struct Round {
  std::string text;
  std::map<int, std::vector<Write>> writesOnLine;  // script line -> the writes it makes
};

Round MakeRound(int round) {
  Round r;
  int line = 0;
  auto add = [&](const std::string& command, std::vector<Write> writes = {}) {
    r.text += command + "\n";
    ++line;
    if (!writes.empty()) r.writesOnLine[line] = std::move(writes);
  };
  const std::string roundKey = fmt::format("KillRound{}", round);
  add(fmt::format("set pref {} {}", roundKey, round), {{roundKey, round}});
  int step = 0;
  for (const char* play : kPlay) {
    add(play);
    const int seq = round * 1000 + ++step;
    add(fmt::format("set pref KillSeq {}", seq), {{"KillSeq", seq}});
    add(fmt::format("set pref KillTrail {}", seq), {{"KillTrail", seq}});
  }
  add("frames 1");
  return r;
}

struct Outcome {
  bool killed = false;
  int lastLineStarted = 0;  // from the trace; every earlier line has finished
  bool finished = false;    // exited by itself, every line done
};

class Child {
 public:
  // The game on the script, headless, its trace and log on a pipe; its log file in work.
  Child(const std::string& game, const fs::path& work, const fs::path& script) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> args{game, "--headless", "--trace", "--scene", "Level1", "--data-dir",
                                  (work / "data").string(), "--script", script.string()};
    std::vector<std::string> env{"XDG_STATE_HOME=" + (work / "state").string()};
    for (char** e = environ; *e; ++e) {
      if (!std::string_view(*e).starts_with("XDG_STATE_HOME=")) env.emplace_back(*e);
    }
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
    if (rc != 0) throw std::runtime_error("cannot start " + game);
  }
  ~Child() { close(out_); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Reads the trace until the deadline (or the end), kills the game if it still runs, and reaps it.
  Outcome RunUntil(Clock::time_point deadline, const std::string& scriptName) {
    Outcome outcome;
    std::string pending;
    bool open = true;
    while (open) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 && !outcome.killed) {
        kill(pid_, SIGKILL);
        outcome.killed = true;
      }
      pollfd p{out_, POLLIN, 0};
      poll(&p, 1, outcome.killed ? -1 : static_cast<int>(std::max<long>(1, left.count())));
      if (!(p.revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) {
        open = false;
        break;
      }
      pending.append(buffer, static_cast<size_t>(n));
      for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        const std::string line = pending.substr(0, end);
        if (!line.starts_with(scriptName + ":")) continue;
        outcome.lastLineStarted = std::atoi(line.c_str() + scriptName.size() + 1);
      }
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (outcome.finished) outcome.killed = false;
    return outcome;
  }

 private:
  pid_t pid_ = 0;
  int out_ = -1;
};

struct Stored {
  bool intact = false;
  std::map<std::string, int> ints;
};

Stored ReadStore(const fs::path& db) {
  Stored stored;
  if (!fs::exists(db)) {
    stored.intact = true;
    return stored;
  }
  sqlite3* raw = nullptr;
  // Read-write, as the game opens it: a log left by the kill is rolled forward first.
  const int rc = sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> conn(raw, sqlite3_close);
  if (rc != SQLITE_OK) return stored;
  sqlite3_busy_timeout(raw, 5000);
  auto each = [&](const char* sql, auto&& row) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
    sqlite3_finalize(stmt);
    return step == SQLITE_DONE;
  };
  std::string check;
  if (!each("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        check += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      })) {
    return stored;
  }
  stored.intact = check == "ok";
  each("SELECT key, value FROM prefs WHERE typeof(value) = 'integer'", [&](sqlite3_stmt* s) {
    stored.ints[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int(s, 1);
  });
  return stored;
}

bool AnyMovedAside(const fs::path& data) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(data, ec)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  }
  return false;
}

struct Tally {
  int kills = 0, finishedFirst = 0, corrupt = 0, lost = 0, outOfOrder = 0;
};

class KillLoop {
 public:
  KillLoop(std::string game, fs::path work, uint32_t seed) : game_(std::move(game)), work_(std::move(work)), random_(seed) {}

  int Run(int kills) {
    fs::create_directories(work_ / "data");
    fs::create_directories(work_ / "state");
    // One full playthrough first: its length spreads the kills over every part of it.
    const auto start = Clock::now();
    if (!Play(0, Clock::now() + std::chrono::minutes(10)).finished) {
      std::cerr << "glowup_kill_loop: the playthrough does not play through; see " << (work_ / "playthrough.scn") << "\n";
      return 2;
    }
    span_ = Clock::now() - start;
    std::cout << fmt::format("one playthrough: {} ms\n",
                             std::chrono::duration_cast<std::chrono::milliseconds>(span_).count());
    for (int round = 1; tally_.kills < kills; ++round) {
      std::uniform_int_distribution<long> at(0, std::chrono::duration_cast<std::chrono::microseconds>(span_).count());
      const auto began = Clock::now();
      // A round that outran its kill was a faster playthrough: later kills spread over that.
      if (Play(round, began + std::chrono::microseconds(at(random_))).finished) span_ = Clock::now() - began;
      if (Failed()) break;
    }
    std::cout << fmt::format(
        "kills: {}, rounds that finished before their kill: {}, corrupt stores: {}, lost acknowledged writes: {}, "
        "writes out of order: {}\n",
        tally_.kills, tally_.finishedFirst, tally_.corrupt, tally_.lost, tally_.outOfOrder);
    return Failed() ? 1 : 0;
  }

 private:
  bool Failed() const { return tally_.corrupt + tally_.lost + tally_.outOfOrder > 0; }

  Outcome Play(int round, Clock::time_point deadline) {
    const Round script = MakeRound(round);
    const fs::path file = work_ / "playthrough.scn";
    std::ofstream(file) << script.text;
    Outcome outcome;
    {
      Child child(game_, work_, file);
      outcome = child.RunUntil(deadline, file.string());
    }
    if (outcome.killed) ++tally_.kills;
    if (!outcome.killed) ++tally_.finishedFirst;
    for (const auto& [line, writes] : script.writesOnLine) {
      const bool acknowledged = outcome.finished || line < outcome.lastLineStarted;
      if (!acknowledged) continue;
      for (const Write& w : writes) acknowledged_[w.key] = w.value;
    }
    Check(round);
    return outcome;
  }

  void Check(int round) {
    const Stored stored = ReadStore(work_ / "data" / "prefs.db");
    if (!stored.intact || AnyMovedAside(work_ / "data")) {
      ++tally_.corrupt;
      std::cerr << fmt::format("round {}: the store is damaged\n", round);
      return;
    }
    for (const auto& [key, value] : acknowledged_) {
      const auto it = stored.ints.find(key);
      // Sequence numbers only rise, so a later write that landed unacknowledged is fine.
      if (it != stored.ints.end() && it->second >= value) continue;
      ++tally_.lost;
      std::cerr << fmt::format("round {}: {} = {} was acknowledged but the store holds {}\n", round, key, value,
                               it == stored.ints.end() ? std::string("nothing") : std::to_string(it->second));
    }
    const auto seq = stored.ints.find("KillSeq");
    const auto trail = stored.ints.find("KillTrail");
    if (trail != stored.ints.end() && (seq == stored.ints.end() || trail->second > seq->second)) {
      ++tally_.outOfOrder;
      std::cerr << fmt::format("round {}: KillTrail landed before the KillSeq written ahead of it\n", round);
    }
  }

  std::string game_;
  fs::path work_;
  std::mt19937 random_;
  Clock::duration span_{};
  std::map<std::string, int> acknowledged_;
  Tally tally_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"glowup_kill_loop: SIGKILL at random points of a playthrough, then check the store"};
  std::string game, work;
  int kills = 20;
  uint32_t seed = 1;
  cli.add_option("--game", game, "the glowup binary")->required()->check(CLI::ExistingFile);
  cli.add_option("--kills", kills, "how many kills")->check(CLI::Range(1, 1'000'000));
  cli.add_option("--seed", seed, "where the kills fall; the same seed, the same spread");
  cli.add_option("--work", work, "folder for the data and the script (default: a fresh temporary folder)");
  CLI11_PARSE(cli, argc, argv);
  const bool temporary = work.empty();
  if (temporary) work = soak::MakeScratchFolder("glowup-kill");
  if (work.empty()) {
    std::cerr << "glowup_kill_loop: cannot make a temporary folder\n";
    return 2;
  }
  int status = 2;
  try {
    status = KillLoop(game, work, seed).Run(kills);
  } catch (const std::exception& e) {
    std::cerr << "glowup_kill_loop: " << e.what() << "\n";
  }
  if (temporary && status == 0) fs::remove_all(work);
  if (status != 0) std::cerr << "glowup_kill_loop: the data is kept in " << work << "\n";
  return status;
}
