#pragma once
// The persistent key/value store as the game sees it. The SQLite store implements it; tests
// may use the in-memory one.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, std::string>;

class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int GetInt(const std::string& key, int def = 0) = 0;
  virtual std::string GetString(const std::string& key, const std::string& def = "") = 0;
  virtual bool HasKey(const std::string& key) = 0;
  // The value as stored, of either type; empty when absent.
  virtual std::optional<PrefValue> Value(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // A safe point to fold the write-ahead log back (scene loads).
  virtual void Checkpoint() {}
  // Once a frame: writes that had to wait for the file get another try.
  virtual void RetryWrites() {}
};

class MemoryPrefs : public Prefs {
 public:
  int GetInt(const std::string& key, int def = 0) override {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
  }
  std::string GetString(const std::string& key, const std::string& def = "") override {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
  }
  bool HasKey(const std::string& key) override { return values_.contains(key); }
  std::optional<PrefValue> Value(const std::string& key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }

 private:
  std::map<std::string, PrefValue> values_;
};

// Reads another store and keeps its own writes to itself: a scene built aside sees the
// player's save without changing it.
class ReadThroughPrefs : public Prefs {
 public:
  explicit ReadThroughPrefs(Prefs& base) : base_(base) {}
  int GetInt(const std::string& key, int def = 0) override {
    const std::optional<PrefValue> v = Value(key);
    const int* i = v ? std::get_if<int>(&*v) : nullptr;
    return i ? *i : def;
  }
  std::string GetString(const std::string& key, const std::string& def = "") override {
    const std::optional<PrefValue> v = Value(key);
    const std::string* t = v ? std::get_if<std::string>(&*v) : nullptr;
    return t ? *t : def;
  }
  bool HasKey(const std::string& key) override { return Value(key).has_value(); }
  std::optional<PrefValue> Value(const std::string& key) override {
    auto it = own_.find(key);
    return it != own_.end() ? it->second : base_.Value(key);
  }
  void SetInt(const std::string& key, int value) override { own_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { own_[key] = value; }
  void DeleteKey(const std::string& key) override { own_[key] = std::nullopt; }

 private:
  Prefs& base_;  // outlives this store: both belong to one call
  std::map<std::string, std::optional<PrefValue>> own_;  // empty: deleted here
};

}  // namespace engine
