#include "runtime/file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "runtime/file_error.h"
#include "support/faults.h"
#include "support/files.h"
#include "support/sample_image.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Writes as "Save" does if the bytes are many, else as "Save2TXT" does. Returns the reason of a
// failure. The variable outlives the call, so that only the failure itself can have tidied up.
std::string Write(const fs::path& path, const std::string& bytes) {
  static TFile file;
  try {
    file.BindFile(path);
    file.CreateForWrite();
    if (bytes.size() == sample_size) {
      file.WriteBlock(bytes);
    } else {
      file.WriteText(bytes);
    }
    file.ReleaseFile();
    return "";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Path(), path);
    return error.Reason();
  }
}

struct stat Status(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  return status;
}

// The parameter is the length of the new content: an image, or the shortest export.
class BrokenWrite : public testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    WriteFile(target, old_bytes);
    fs::permissions(target, fs::perms{0664});
    ASSERT_TRUE(geteuid() != 0 || chown(target.c_str(), TUnprivileged::nobody, 0) == 0);
  }

  TTemporaryFolder folder;
  fs::path target = folder / "driver";
  std::string old_bytes = RandomBytes(1, 300'000);
  std::string new_bytes = RandomBytes(2, GetParam());
};

INSTANTIATE_TEST_SUITE_P(ImageAndExport, BrokenWrite, testing::Values(sample_size, 480));

TEST_P(BrokenWrite, EveryFailedCallIsReportedAndLeavesAWholeFile) {
  std::vector<std::string> struck;
  bool renamed = false;
  for (int call = 0;; ++call) {
    SetUp();
    const TFault fault(call);
    const std::string reason = Write(target, new_bytes);
    if (fault.Struck().empty()) {
      EXPECT_EQ(reason, "");
      break;
    }
    SCOPED_TRACE(fault.Struck());
    EXPECT_EQ(reason, "Input/output error");
    EXPECT_TRUE(SameBytes(ReadFile(target), renamed ? new_bytes : old_bytes));
    EXPECT_THAT(folder.Names(), ElementsAre("driver"));
    struck.push_back(fault.Struck());
    renamed = renamed || fault.Struck() == "rename";
  }
  EXPECT_TRUE(SameBytes(ReadFile(target), new_bytes));
  struck.erase(std::find(struck.begin(), struck.end(), "rename"), struck.end());
  EXPECT_THAT(struck, IsSupersetOf({"open", "write", "fchmod", "fsync", "close"}));
}

TEST_P(BrokenWrite, AProcessKilledAtAnyCallLeavesAWholeFile) {
  int status = 0;
  int call = 0;
  do {
    SetUp();
    const pid_t child = fork();
    if (child == 0) {
      const TFault fault(call, TFault::TKind::Kill);
      Write(target, new_bytes);
      _exit(0);
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string left = ReadFile(target);
    EXPECT_TRUE(left == old_bytes || left == new_bytes) << "killed at call " << call;
    ++call;
  } while (WIFSIGNALED(status));
  EXPECT_GT(call, 5);
}

TEST_P(BrokenWrite, AFileSizeLimitIsReportedAndLeavesTheOldFile) {
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
  const rlimit tight{100, usual.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  const std::string reason = Write(target, new_bytes);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(reason, "File too large");
  EXPECT_TRUE(SameBytes(ReadFile(target), old_bytes));
  EXPECT_THAT(folder.Names(), ElementsAre("driver"));
}

TEST(WriteFile, KeepsOwnerAndPermissionsAndGivesANewFileTheUmask) {
  const TTemporaryFolder folder;
  const fs::path old_file = WriteFile(folder / "old", "old");
  const uid_t owner = geteuid() == 0 ? TUnprivileged::nobody : geteuid();
  ASSERT_EQ(chown(old_file.c_str(), owner, getegid()), 0);
  fs::permissions(old_file, fs::perms{0757});

  const mode_t usual = umask(027);
  EXPECT_EQ(Write(old_file, "new"), "");
  EXPECT_EQ(Write(folder / std::string(255, 'n'), "new"), "");
  umask(usual);

  EXPECT_EQ(Status(old_file).st_mode & ALLPERMS, 0757U);
  EXPECT_EQ(Status(old_file).st_uid, owner);
  EXPECT_EQ(Status(folder / std::string(255, 'n')).st_mode & ALLPERMS, 0640U);
}

TEST(WriteFile, ReplacesAWritableFileOfAnotherUser) {
  const TTemporaryFolder folder;
  const fs::path shared = WriteFile(folder / "shared", "old");
  fs::permissions(shared, fs::perms{0666});
  const TUnprivileged user;
  EXPECT_EQ(Write(shared, "new"), "");
  EXPECT_EQ(ReadFile(shared), "new");
  EXPECT_EQ(Status(shared).st_mode & ALLPERMS, 0666U);
}

TEST(WriteFile, FollowsLinksAndKeepsThem) {
  const TTemporaryFolder folder;
  fs::create_directory(folder / "sub");
  fs::create_symlink("sub/inner", folder / "outer");
  fs::create_symlink("../real", folder / "sub/inner");
  for (const char* bytes : {"through a dangling link", "over the file"}) {
    EXPECT_EQ(Write(folder / "outer", bytes), "");
    EXPECT_EQ(ReadFile(folder / "real"), bytes);
    EXPECT_TRUE(fs::is_symlink(folder / "outer") && fs::is_symlink(folder / "sub/inner"));
  }
}

TEST(WriteFile, RefusesWhatItMustNotReplace) {
  const TTemporaryFolder folder;
  fs::permissions(WriteFile(folder / "read-only", "old"), fs::perms{0444});
  fs::create_directory(folder / "closed");
  fs::permissions(WriteFile(folder / "closed/writable", "old"), fs::perms{0666});
  fs::permissions(folder / "closed", fs::perms{0555});
  fs::permissions(WriteFile(folder / "not-for-us", "old"), fs::perms{0464});
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
  fs::create_symlink("loop", folder / "loop");
  const auto names = folder.Names();

  EXPECT_EQ(Write(folder / "read-only", "new"), "Permission denied") << "for root too";
  const TUnprivileged user;
  const std::pair<const char*, const char*> cases[] = {
      {"read-only", "Permission denied"},       {"not-for-us", "Permission denied"},
      {"closed/writable", "Permission denied"}, {"closed", "Not a regular file"},
      {"pipe", "Not a regular file"},           {"/dev/null", "Not a regular file"},
      {"no/such", "No such file or directory"}, {"loop", "Too many levels of symbolic links"}};
  for (const auto& [name, reason] : cases) {
    EXPECT_EQ(Write(folder / name, "new"), reason) << name;
  }
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(ReadFile(folder / "read-only") + ReadFile(folder / "closed/writable"), "oldold");
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
}

TEST(WriteFile, LeavesNothingWhenItIsNeverReleased) {
  const TTemporaryFolder folder;
  {
    TFile file;
    file.BindFile(folder / "abandoned");
    file.CreateForWrite();
    file.WriteText("half");
  }
  EXPECT_THAT(folder.Names(), testing::IsEmpty());
}

}  // namespace
