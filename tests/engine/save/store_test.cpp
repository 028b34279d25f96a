/*
 * Runs Store against a throwaway data folder and checks both the result it returns and what is
 * left on disk. Write goes through a temporary file and a rename, and Load hands the parsed tree
 * to a callback or reports why it could not. The tests damage files, limit file sizes, kill a
 * writer and take away permissions to show that the previous record survives each case. The
 * fixture captures the log, since several outcomes are told apart only by their message.
 */
#include "engine/save/store.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/load_error.h"
#include "engine/save/data_dir.h"
#include "tests/engine/save/save_dir.h"

namespace {

using engine::save::LoadStatus;
using nlohmann::json;

// Member order matters: dir sets XDG_DATA_HOME in its constructor, and store reads its folder from
// the environment right after. With the two swapped, the store would work in the user's real data
// folder.
struct StoreTest : ::testing::Test {
  test::SaveDir dir;
  engine::save::Store store{engine::save::DataDirFromEnvironment()};
  engine::log::Capture log;
  StoreTest() { engine::log::SetConsoleEnabled(false); }
  ~StoreTest() override { engine::log::SetConsoleEnabled(true); }

  // Loads "Saves" into `out`; a parser that only takes objects holding a number "n".
  engine::save::LoadResult LoadInto(json& out) {
    return store.Load("Saves", [&](const engine::io::Reader& r) {
      int n = 0;
      r.Need("n", n);
      // Assigned only after Need has accepted "n", so a rejected file leaves the caller's value as
      // it was.
      out = r.json();
    });
  }
};

TEST_F(StoreTest, WritesTheTreeUnderTheKeyAndReadsBackExactlyIt) {
  const json tree = {{"n", 7}, {"nested", {{"list", {1, 2, 3}}, {"text", "Уровень"}}}};
  ASSERT_TRUE(store.Write("Saves", tree));
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));  // no temporary left behind
  EXPECT_EQ(json::parse(test::SaveDir::Read(dir.data() / "Saves.json")), tree);

  json loaded;
  EXPECT_EQ(LoadInto(loaded).status, LoadStatus::Loaded);
  EXPECT_EQ(loaded, tree);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(StoreTest, AWriteReplacesTheWholeTree) {
  ASSERT_TRUE(store.Write("Saves", {{"n", 1}, {"old", true}}));
  ASSERT_TRUE(store.Write("Saves", {{"n", 2}}));
  json loaded;
  LoadInto(loaded);
  EXPECT_EQ(loaded, (json{{"n", 2}}));
}

TEST_F(StoreTest, NothingStoredLoadsAsMissingAndTouchesNothing) {
  bool parsed = false;
  auto result = store.Load("Saves", [&](const engine::io::Reader&) { parsed = true; });
  EXPECT_EQ(result.status, LoadStatus::Missing);
  EXPECT_FALSE(parsed);
  // SaveDir creates only the root, so the data folder would exist here only if Load had made it.
  EXPECT_FALSE(std::filesystem::exists(dir.data()));  // not even the folder is made by a load
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(StoreTest, DataDirComesFromXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/hardcover"},
      {nullptr, "/home/u", "/home/u/.local/share/hardcover"},
      {"", "/home/u", "/home/u/.local/share/hardcover"},
      {"relative/dir", "/home/u", "/home/u/.local/share/hardcover"},
  };
  // HOME is put back by hand at the end, because SaveDir restores only XDG_DATA_HOME. An unset,
  // empty or relative XDG_DATA_HOME falls back to .local/share under HOME.
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  for (const Case& c : cases) {
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(engine::save::DataDirFromEnvironment(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  setenv("HOME", home.c_str(), 1);
}

// Every kind of unusable file is kept aside byte for byte under Saves.json.bad-<UTC time>, with a
// warning that names the file and the problem; nothing is deleted.
TEST_F(StoreTest, AnUnusableFileIsKeptAsideWithAWarning) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;  // part of the warning
  };
  // The large case is over the limit because the padding alone fills kMaxFileBytes and the JSON
  // around it comes on top. The deep case nests 200 arrays where the store allows 64 levels.
  const Case cases[] = {
      {"not json", "{\"n\": 1,", "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"wrong type", "{\"n\": \"seven\"}", "Saves.json: /n: expected"},
      {"missing field", "{}", "missing field 'n'"},
      {"too large", "{\"n\": 1, \"pad\": \"" + std::string(engine::save::kMaxFileBytes, 'x') + "\"}",
       "larger than 1 MiB"},
      {"too deep", "{\"n\": 1, \"d\": " + std::string(200, '[') + std::string(200, ']') + "}",
       "nested too deeply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Each round has to write the file anew, since the previous Load moved it away.
    dir.Put("Saves.json", c.text);
    json loaded = "untouched";
    auto result = LoadInto(loaded);
    EXPECT_EQ(result.status, LoadStatus::Rejected);
    EXPECT_EQ(loaded, "untouched");
    EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
    ASSERT_FALSE(result.keptAs.empty());
    EXPECT_EQ(result.keptAs.parent_path(), dir.data());
    // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
    // name varies with the time.
    EXPECT_EQ(result.keptAs.filename().string().rfind("Saves.json.bad-", 0), 0u) << result.keptAs;
    EXPECT_EQ(test::SaveDir::Read(result.keptAs), c.text);
    EXPECT_FALSE(std::filesystem::exists(dir.data() / "Saves.json"));
    // Must be an ASSERT, because the next lines index the first entry.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::log::Level::Warning);
    EXPECT_TRUE(log.Contains((dir.data() / "Saves.json").string())) << log.entries()[0].text;
    EXPECT_TRUE(log.Contains(c.problem));
  }
  // The rounds can finish within the same second, so a name built from the time alone could
  // collide and replace an earlier kept file.
  EXPECT_EQ(dir.Files().size(), std::size(cases));  // each kept under its own name
}

TEST_F(StoreTest, AFifoOrAFolderUnderTheSaveNameIsKeptAsideWithoutBlocking) {
  std::filesystem::create_directories(dir.data());
  // Opening a FIFO for reading normally waits for a writer. None exists here, so a plain blocking
  // open would hang the test instead of failing it.
  ASSERT_EQ(mkfifo((dir.data() / "Saves.json").c_str(), 0600), 0);
  json loaded;
  auto fifo = LoadInto(loaded);
  EXPECT_EQ(fifo.status, LoadStatus::Rejected);
  EXPECT_EQ(fifo.problem, (dir.data() / "Saves.json").string() + ": not a regular file");

  // Works only because the FIFO was already moved away from this name. The inner folder makes the
  // directory non-empty, which shows that it is moved with its contents.
  std::filesystem::create_directories(dir.data() / "Saves.json" / "inside");
  auto folder = LoadInto(loaded);
  EXPECT_EQ(folder.status, LoadStatus::Rejected);
  EXPECT_TRUE(std::filesystem::exists(folder.keptAs / "inside"));
}

TEST_F(StoreTest, AFailedWriteLogsTheReasonAndKeepsTheOldFile) {
  ASSERT_TRUE(store.Write("Saves", {{"n", 1}}));
  const std::string before = test::SaveDir::Read(dir.data() / "Saves.json");

  // A file-size limit makes the write itself fail, whoever runs the test (root ignores permissions).
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny = old;
  // Only the soft limit is lowered, so the process may raise it again afterwards. The tree has 100
  // bytes of padding and cannot fit in 8.
  tiny.rlim_cur = 8;
  // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write call returns an error that the store can report. It is set before the limit and
  // restored after it, so the limit never applies with the default action.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool ok = store.Write("Saves", {{"n", 2}, {"pad", std::string(100, 'x')}});
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Save failed for"));
  EXPECT_TRUE(log.Contains("cannot write"));
  EXPECT_EQ(test::SaveDir::Read(dir.data() / "Saves.json"), before);
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));
}

TEST_F(StoreTest, AWriteIntoAFolderThatCannotExistFails) {
  std::filesystem::create_directories(dir.root());
  // A regular file takes the folder's name, so creating the folder fails even for root.
  std::ofstream(dir.data()) << "a file where the folder should be";
  EXPECT_FALSE(store.Write("Saves", {{"n", 1}}));
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "cannot create the folder"));
}

TEST_F(StoreTest, KeysThatWouldLeaveTheFolderAreRefused) {
  // With "../Saves" the path would resolve to Saves.json directly in the root, which the last
  // check looks for. Refused keys load as Missing, the same as a key with nothing stored.
  for (const char* key : {"", "../Saves", "a/b", ".hidden"}) {
    EXPECT_FALSE(store.Write(key, {{"n", 1}})) << key;
    json loaded;
    EXPECT_EQ(store.Load(key, [](const engine::io::Reader&) {}).status, LoadStatus::Missing) << key;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.root() / "Saves.json"));
}

// A writer killed between writing its temporary file and the rename leaves the old record whole.
TEST_F(StoreTest, AWriterKilledBeforeTheRenameLeavesTheOldRecordIntact) {
  const json old = {{"n", 1}, {"money", 500}};
  ASSERT_TRUE(store.Write("Saves", old));

  // The child works on its own copy of the store, so the hook and anything it logs stay out of the
  // parent.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // SIGKILL cannot be caught, so no cleanup runs and the temporary file stays behind. If the
    // hook were not called, the child would exit normally and the WIFSIGNALED check would fail.
    store.beforeRename = [](const std::filesystem::path&) { raise(SIGKILL); };
    store.Write("Saves", {{"n", 2}, {"money", 0}});
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  // The child's temporary file is still there, complete; the save itself is the old one.
  std::set<std::string> files = dir.Files();
  EXPECT_EQ(files.size(), 2u);
  EXPECT_TRUE(files.count("Saves.json"));

  // The next load takes the old record and removes the leftover.
  json loaded;
  EXPECT_EQ(LoadInto(loaded).status, LoadStatus::Loaded);
  EXPECT_EQ(loaded, old);
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, engine::log::Level::Info);
  EXPECT_TRUE(log.Contains("left by a save that did not finish"));
}

TEST_F(StoreTest, AWriteRemovesLeftoverTemporaryFilesOfItsKeyOnly) {
  // Only the dot-prefixed names for this key with six characters after "tmp-" are removed. "short"
  // has five, one name belongs to another key, and the last has no leading dot, so those three
  // stay.
  for (const char* name : {".Saves.json.tmp-a1B2c3", ".Saves.json.tmp-zzzzzz", ".Saves.json.tmp-short",
                           ".Other.json.tmp-a1B2c3", "Saves.json.tmp-a1B2c3"})
    dir.Put(name, "{\"n\": 0}");
  ASSERT_TRUE(store.Write("Saves", {{"n", 1}}));
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json", ".Saves.json.tmp-short",
                                                ".Other.json.tmp-a1B2c3", "Saves.json.tmp-a1B2c3"}));
}

// Whatever Write stores, Load takes back: a tree too large to indent goes compact, and one that Load
// would refuse is not written at all.
TEST_F(StoreTest, NeverWritesAFileItsLoaderWouldRefuse) {
  ASSERT_TRUE(store.Write("Saves", {{"n", 1}}));
  const std::string before = test::SaveDir::Read(dir.data() / "Saves.json");

  // Indented, 80,000 entries take about 2.4 MB; compact they fit.
  json list = json::array();
  // One-digit ids keep the compact size predictable: {"Id":5} and its comma take 9 bytes, so
  // 80,000 entries need about 720,000 bytes, below 1 MiB.
  for (int i = 0; i < 80000; ++i) list.push_back({{"Id", i % 10}});
  const json big = {{"n", 2}, {"LevelDataList", list}};
  ASSERT_GT(big.dump(2).size(), engine::save::kMaxFileBytes);
  ASSERT_TRUE(store.Write("Saves", big));
  EXPECT_LE(std::filesystem::file_size(dir.data() / "Saves.json"), engine::save::kMaxFileBytes);
  json loaded;
  EXPECT_EQ(LoadInto(loaded).status, LoadStatus::Loaded);
  EXPECT_EQ(loaded, big);

  // Puts back the small tree, so that the file matches `before` again and the refused writes below
  // can be compared with it.
  ASSERT_TRUE(store.Write("Saves", {{"n", 1}}));
  json deep = json::array();
  // Starts from one empty array and wraps it kMaxNesting times. With 64 that gives 65 nested
  // arrays, and the enclosing object adds one more level.
  for (int i = 0; i < engine::save::kMaxNesting; ++i) deep = json::array({deep});
  const struct {
    const char* name;
    json tree;
    const char* error;
  } refused[] = {
      {"too large even compact",
       {{"n", 3}, {"pad", std::string(engine::save::kMaxFileBytes, 'x')}},
       "larger than 1 MiB even without indentation"},
      {"too deep", {{"n", 4}, {"deep", deep}}, "nests deeper than 64 levels"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_FALSE(store.Write("Saves", c.tree));
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.error));
    EXPECT_EQ(test::SaveDir::Read(dir.data() / "Saves.json"), before);
    EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));
  }
}

// A file that cannot be opened says nothing about what it holds: it is not moved aside, and this store
// never writes over it, so a record that only the permissions hide is not lost.
TEST_F(StoreTest, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
  ASSERT_TRUE(store.Write("Saves", {{"n", 1}, {"money", 500}}));
  const std::filesystem::path file = dir.data() / "Saves.json";
  const std::string before = test::SaveDir::Read(file);
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);

  // Checks inside the child report through numbered return codes, since a gtest failure recorded
  // there would be lost with the process. The code printed by the parent tells which step failed.
  const int result = dir.RunWithoutPrivileges([&] {
    engine::log::Capture capture;
    json loaded = "untouched";
    const engine::save::LoadResult load = LoadInto(loaded);
    if (load.status != LoadStatus::Unreadable) return 1;
    if (load.problem.find("Permission denied") == std::string::npos) return 2;
    if (!capture.Contains(engine::log::Level::Warning, "does not write over the file this run")) return 3;
    if (loaded != "untouched") return 4;
    if (store.Write("Saves", {{"n", 2}})) return 5;
    // A false result alone would prove little: a child running as "nobody" cannot create files in
    // root's folder anyway. The message shows that the store refused because of the earlier
    // Unreadable load.
    if (!capture.Contains(engine::log::Level::Error, "Save skipped for " + file.string())) return 6;
    return 0;
  });
  EXPECT_EQ(result, 0);
  // Gives the owner access again, without which a parent not running as root could not read the
  // file back.
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  EXPECT_EQ(test::SaveDir::Read(file), before);
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));
}

}  // namespace
