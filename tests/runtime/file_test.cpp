#include "runtime/file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "runtime/file_error.h"
#include "support/faults.h"
#include "support/files.h"
#include "support/sample_image.h"

namespace {

using testing::AnyOf;
using testing::Contains;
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

// The access ACL, or the permission bits in its form: "u::rw-,g::r--,o::---".
std::string Rights(const fs::path& path) {
  return Shell("getfacl -acnE '" + path.string() +
               "' | sed -nE 's/^(.)[a-z]*:/\\1:/p' | paste -sd,");
}

void SetRights(const fs::path& path, const std::string& rights, const std::string& option = "") {
  EXPECT_EQ(
      Shell("setfacl " + option + " --set " + rights + " '" + path.string() + "' && echo set"),
      "set");
}

void SetDefaultAcl(const fs::path& folder) {
  SetRights(folder, "u::rwx,u:77:rwx,g::r-x,m::rwx,o::---", "--default");
}

// The parameters are the length of the new content, an image or the shortest export, and the rights
// of the target, which its folder would not give to a new file.
class BrokenWrite : public testing::TestWithParam<std::pair<std::size_t, std::string>> {
 protected:
  void SetUp() override {
    SetDefaultAcl(folder.Path());
    SetRights(WriteFile(target, old_bytes), rights);
    ASSERT_TRUE(geteuid() != 0 || chown(target.c_str(), TUnprivileged::nobody, 0) == 0);
  }

  TTemporaryFolder folder;
  fs::path target = folder / "driver";
  std::string old_bytes = RandomBytes(1, 300'000);
  std::string new_bytes = RandomBytes(2, GetParam().first);
  std::string rights = GetParam().second;
};

INSTANTIATE_TEST_SUITE_P(ImageAndExport, BrokenWrite,
                         testing::Values(std::pair{sample_size, "u::rw-,g::rw-,o::r--"},
                                         std::pair{480, "u::rw-,u:88:rw-,g::---,m::rw-,o::---"}));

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
  EXPECT_EQ(Rights(target), rights);

  const auto rename = std::find(struck.begin(), struck.end(), "rename");
  const std::vector before(struck.begin(), rename);
  EXPECT_THAT(before, IsSupersetOf({"getxattr", "open", "write", "fchmod", "fsync", "close"}));
  EXPECT_THAT(before, Contains(AnyOf("fsetxattr", "fremovexattr")));
  EXPECT_THAT(std::vector(rename, struck.end()), Contains("fsync " + folder.Path().string()));
}

TEST_P(BrokenWrite, AProcessKilledAtAnyCallLeavesAWholeFileAndNoRightToAnybody) {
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

  EXPECT_GT(folder.Names().size(), 5U) << "the temporary files lie beside the target";
  for (const std::string& name : folder.Names()) {
    // The group bits are the mask of an inherited ACL.
    const bool is_private = (Status(folder / name).st_mode & (S_IRWXG | S_IRWXO)) == 0;
    EXPECT_THAT(name, AnyOf("driver", testing::StartsWith(".saving-")));
    EXPECT_TRUE(is_private || Rights(folder / name) == rights) << Rights(folder / name);
  }
}

TEST_P(BrokenWrite, AFileSizeLimitIsReportedAndLeavesTheOldFile) {
  std::string reason;
  {
    const TFileSizeLimit limit(100);
    reason = Write(target, new_bytes);
  }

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

TEST(WriteFile, GivesANewFileTheDefaultAclOfItsFolder) {
  const TTemporaryFolder folder;
  SetDefaultAcl(folder.Path());
  EXPECT_EQ(Write(folder / "new", "new"), "");
  EXPECT_EQ(Rights(folder / "new"), "u::rw-,u:77:rwx,g::r-x,m::rw-,o::---");
}

TEST(WriteFile, NeedsNoAclsOfTheFileSystem) {
  const TTemporaryFolder folder;
  const fs::path target = WriteFile(folder / "target", "old");
  int asked = 0;
  for (int call = 0; call < 20; ++call) {
    const TFault fault(call, TFault::TKind::Unsupported);
    const std::string reason = Write(target, "new");
    if (fault.Struck().ends_with("xattr")) {
      EXPECT_EQ(reason, "") << fault.Struck();
      ++asked;
    }
  }
  EXPECT_GT(asked, 0);
}

TEST(WriteFile, GivesNobodyARightWhereOwnerOrGroupCannotBeKept) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can make files of other users and groups";
  }
  constexpr unsigned us = TUnprivileged::nobody;
  constexpr unsigned them = 4242;
  const struct {
    uid_t owner;
    gid_t group;
    const char* before;
    const char* after;
  } cases[] = {
      {them, them, "u::rw-,g::rw-,o::rw-", "u::rw-,g::rw-,o::rw-"},
      {them, us, "u::rw-,g::rw-,o::---", "u::rw-,g::rw-,o::---"},
      {us, them, "u::rw-,g::rw-,o::---", "u::rw-,g::---,o::---"},
      {us, them, "u::rw-,g::rw-,o::r--", "u::rw-,g::r--,o::r--"},
      {us, them, "u::rw-,g::---,o::r--", "u::rw-,g::---,o::---"},  // the old group stays out
      {us, them, "u::rw-,u:88:rw-,g::rw-,m::rw-,o::r--", "u::rw-,u:88:rw-,g::r--,m::rw-,o::r--"},
      {us, them, "u::rw-,g::rw-,g:99:---,m::r--,o::rw-", "u::rw-,g::---,g:99:---,m::r--,o::r--"}};
  const TTemporaryFolder folder;
  for (const auto& [owner, group, before, after] : cases) {
    const fs::path target = WriteFile(folder / "target", "old");
    SetRights(target, before);
    ASSERT_EQ(chown(target.c_str(), owner, group), 0);
    {
      const TUnprivileged user;
      EXPECT_EQ(Write(target, "new"), "");
    }
    EXPECT_EQ(Rights(target), after) << before;
    fs::remove(target);
  }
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
