/*
 * Checks what the preference store returns for ordinary use: types, defaults, deletes, odd text
 * and values that outlive a reopen. One table of write sequences is run twice, against a store in
 * memory and against one that is closed and opened again, so both must answer alike. Apply turns a
 * sequence into store calls and ExpectReads checks the one key that the case is about. The other
 * tests cover checkpoints, reads of the wrong type, and keys or values that could be mistaken for
 * SQL.
 */
#include <climits>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "tests/store/store_fixture.h"

namespace store_test {
namespace {

using Value = std::variant<int, std::string>;

struct Write {
  std::string key;
  std::optional<Value> value;  // nullopt: delete the key
};

// The writes go in order into an empty store, and then one key is read, which need not be a key
// that was written: writing "volume" must leave "Volume" absent.
struct TypeCase {
  const char* name;
  std::vector<Write> writes;
  std::string key;
  std::optional<Value> expected;  // nullopt: the key must read as absent
};

// Built on the first call and shared by both tests, so a case added here runs in memory and across
// a reopen.
const std::vector<TypeCase>& TypeCases() {
  static const std::vector<TypeCase> cases = {
      {"absent key", {}, "Volume", std::nullopt},
      {"int", {{"CoinsValue", 1500}}, "CoinsValue", 1500},
      {"negative int", {{"CoinsValue", -250}}, "CoinsValue", -250},
      {"int minimum", {{"k", INT_MIN}}, "k", INT_MIN},
      {"int maximum", {{"k", INT_MAX}}, "k", INT_MAX},
      {"zero is present", {{"Music", 0}}, "Music", 0},
      {"empty string is present", {{"LastClaimed", std::string()}}, "LastClaimed", std::string()},
      {"digits stay a string", {{"ImageName", std::string("5")}}, "ImageName", std::string("5")},
      {"last write wins", {{"k", 1}, {"k", 2}}, "k", 2},
      {"same value twice", {{"k", 7}, {"k", 7}}, "k", 7},
      {"string replaces int", {{"k", 5}, {"k", std::string("five")}}, "k", std::string("five")},
      {"int replaces string", {{"k", std::string("five")}, {"k", 5}}, "k", 5},
      {"keys are case-sensitive", {{"volume", 1}}, "Volume", std::nullopt},
      {"a prefix is another key", {{"EyeMethod25", 5}}, "EyeMethod2", std::nullopt},
      {"deleted", {{"k", 5}, {"k", std::nullopt}}, "k", std::nullopt},
      {"deleting an absent key", {{"k", std::nullopt}}, "k", std::nullopt},
      {"written again after a delete", {{"k", 5}, {"k", std::nullopt}, {"k", std::string("x")}}, "k", std::string("x")},
      {"a delete leaves other keys", {{"k", 5}, {"j", 6}, {"k", std::nullopt}}, "j", 6},
  };
  return cases;
}

// The delete case is tested first because the branches below dereference the optional. get_if
// gives null for a string, which leads to the last branch.
void Apply(store::PrefStore& prefs, const std::vector<Write>& writes) {
  for (const Write& write : writes) {
    if (!write.value) {
      prefs.DeleteKey(write.key);
    } else if (const int* number = std::get_if<int>(&*write.value)) {
      prefs.SetInt(write.key, *number);
    } else {
      prefs.SetString(write.key, std::get<std::string>(*write.value));
    }
  }
}

void ExpectReads(store::PrefStore& prefs, const std::string& key,
                 const std::optional<Value>& expected) {
  // An absent key is read both ways, with the built-in default (0 or an empty string) and with one
  // given by the caller.
  if (!expected) {
    EXPECT_FALSE(prefs.HasKey(key));
    EXPECT_EQ(prefs.GetInt(key), 0);
    EXPECT_EQ(prefs.GetInt(key, 5), 5);
    EXPECT_EQ(prefs.GetString(key), "");
    EXPECT_EQ(prefs.GetString(key, "fallback"), "fallback");
    return;
  }
  EXPECT_TRUE(prefs.HasKey(key));
  if (const int* number = std::get_if<int>(&*expected)) {
    // The default differs from the expected numbers in the table, so a value that got lost can't
    // pass as the right one. "fallback" does the same for strings.
    EXPECT_EQ(prefs.GetInt(key, -1), *number);
  } else {
    EXPECT_EQ(prefs.GetString(key, "fallback"), std::get<std::string>(*expected));
  }
}

TEST_F(StoreTest, TypesAndDefaultsInMemory) {
  for (const TypeCase& c : TypeCases()) {
    SCOPED_TRACE(c.name);
    // An empty folder name asks for a store in memory, which here is a normal choice and must log
    // no error.
    const auto prefs = store::PrefStore::Open("", log_);
    Apply(*prefs, c.writes);
    ExpectReads(*prefs, c.key, c.expected);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StoreTest, TypesAndDefaultsSurviveReopen) {
  for (const TypeCase& c : TypeCases()) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    // The temporary store closes at the end of this statement, so the reads below can only be
    // answered from the file.
    Apply(*Open(), c.writes);
    const auto reopened = Open();
    ExpectReads(*reopened, c.key, c.expected);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StoreTest, WritesAroundCheckpointsSurviveReopen) {
  {
    const auto prefs = Open();
    for (int round = 0; round < 3; ++round) {
      // Each round overwrites the same 50 keys. After round 2, key0 holds 200 and key49 holds 249;
      // a smaller number would be a value from before the last checkpoint.
      for (int i = 0; i < 50; ++i) prefs->SetInt(fmt::format("key{}", i), round * 100 + i);
      prefs->SetString("round", fmt::format("round {}", round));
      prefs->Checkpoint();
    }
    // Written after the last checkpoint, so this one depends on the close alone.
    prefs->SetInt("after", 1);
  }
  const auto prefs = Open();
  // 50 numbered keys, "round" and "after".
  EXPECT_EQ(prefs->Keys().size(), 52u);
  EXPECT_EQ(prefs->GetInt("key0"), 200);
  EXPECT_EQ(prefs->GetInt("key49"), 249);
  EXPECT_EQ(prefs->GetString("round"), "round 2");
  EXPECT_EQ(prefs->GetInt("after"), 1);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(QuickCheck(DbPath()), "ok");
}

TEST_F(StoreTest, WrongTypeReadGivesDefaultAndLogsOncePerKey) {
  const auto prefs = Open();
  prefs->SetString("selectedName", "Ayla");
  prefs->SetInt("CoinsValue", 300);

  // Each key is read twice with the wrong type, which makes four bad reads but two log lines, in
  // the order the keys were first misread.
  EXPECT_EQ(prefs->GetInt("selectedName", 7), 7);
  EXPECT_EQ(prefs->GetInt("selectedName"), 0);
  EXPECT_EQ(prefs->GetString("CoinsValue", "none"), "none");
  EXPECT_EQ(prefs->GetString("CoinsValue"), "");

  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"selectedName\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"CoinsValue\""), std::string::npos) << errors[1];
  // The values themselves are untouched.
  EXPECT_EQ(prefs->GetString("selectedName"), "Ayla");
  EXPECT_EQ(prefs->GetInt("CoinsValue"), 300);
}

TEST_F(StoreTest, UnusualKeysAndValuesRoundTrip) {
  // Quotes, SQL fragments, LIKE wildcards, text beyond ASCII, control characters, an empty key and
  // long strings. They come back unchanged only if the store treats keys and values as data and
  // not as part of a statement.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"it's", "don't"},
      {"say \"hi\"", "\"quoted\""},
      {"'); DROP TABLE prefs; --", "'; DELETE FROM prefs; --"},
      {"%_?#", "50% off?"},
      {"💄✨ glow", "口紅 ✨ rouge à lèvres"},
      {"line\nbreak\ttab", "a\r\nb"},
      {"", "empty key"},
      {std::string(250, 'k'), std::string(5000, 'v')},
  };
  {
    const auto prefs = Open();
    for (const auto& [key, value] : entries) prefs->SetString(key, value);
    prefs->SetInt("💎 coins", 42);
  }
  const auto prefs = Open();
  for (const auto& [key, value] : entries) {
    // Cuts the 250-character key short in failure messages.
    SCOPED_TRACE(key.substr(0, 30));
    EXPECT_EQ(prefs->GetString(key, "missing"), value);
  }
  EXPECT_EQ(prefs->GetInt("💎 coins"), 42);
  // The extra key is the integer above. A different count would mean that two keys were merged or
  // that one was stored under several names.
  EXPECT_EQ(prefs->Keys().size(), entries.size() + 1);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace store_test
