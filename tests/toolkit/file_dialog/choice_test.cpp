/*
 * Tests the logic behind the file dialog without a window. A typed name goes through Confirm,
 * which either accepts it as the answer or returns false and shows another folder or mask. Folder,
 * name, file list and path are then compared with a small tree made for each test.
 */
#include "toolkit/file_dialog/choice.h"

#include <gmock/gmock.h>

#include "runtime/file_error.h"
#include "support/files.h"
#include "toolkit/file_dialog/drives.h"

namespace {

using testing::ElementsAre;

class FileChoice : public testing::Test {
 protected:
  FileChoice() {
    for (const char* name : {"sub", "v1.2", "empty"}) {
      fs::create_directory(folder / name);
    }
    for (const char* name : {"a.sys", "B.SYS", "[a].txt", "plain", "blank ", "sub/inner.inf"}) {
      WriteFile(folder / name, "");
    }
  }

  bool Confirm(const std::string& typed) {
    // Goes back to the same folder and lists it afresh, because an earlier case may have left the
    // choice in another one.
    choice.Start(folder / "x");
    choice.ChangeFolder(choice.Folder());
    choice.name = typed;
    return choice.Confirm();
  }

  TTemporaryFolder folder;
  TFileChoice choice;
};

TEST_F(FileChoice, AcceptsANameAsTypedWithoutTestingIt) {
  const std::string long_name = std::string(200, 'd') + '/' + std::string(200, 'f');
  // Trailing blanks are dropped, leading ones kept: " new.bin  " gives " new.bin". Yet "blank "
  // keeps its blank because a file of that name exists. "v1.2" is accepted although it is a
  // folder, and a question mark without an asterisk makes no mask.
  const std::pair<std::string, fs::path> cases[] = {
      {"a.sys", folder / "a.sys"},         {"New Näme", folder / "New Näme"},
      {" new.bin  ", folder / " new.bin"}, {"blank ", folder / "blank "},
      {"sub/new", folder / "sub/new"},     {"/no/such", "/no/such"},
      {"v1.2", folder / "v1.2"},           {"what?", folder / "what?"},
      {long_name, folder / long_name}};
  for (const auto& [typed, path] : cases) {
    EXPECT_TRUE(Confirm(typed)) << typed;
    EXPECT_EQ(choice.Path(), path);
  }
}

TEST_F(FileChoice, StaysOpenForNothingAMaskOrAFolder) {
  const struct {
    std::string typed;
    fs::path folder;
    const char* name;
    std::vector<std::string> files;
  } cases[] = {{"  ", folder.Path(), "  ", {"[a].txt", "a.sys", "B.SYS", "blank ", "plain"}},
               {"*.sys ", folder.Path(), "*.sys", {"a.sys", "B.SYS"}},
               {"p?ain.*", folder.Path(), "p?ain.*", {"plain"}},
               {"[a]*", folder.Path(), "[a]*", {"[a].txt"}},
               {"sub/*.inf", folder / "sub", "*.inf", {"inner.inf"}},
               {"sub/*.txt", folder.Path(), "*.txt", {"[a].txt"}},
               {"sub", folder / "sub", "*.*", {"inner.inf"}},
               {"v1.2/", folder / "v1.2", "*.*", {}},
               {folder / "sub/../empty", folder / "empty", "*.*", {}}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.typed);
    EXPECT_FALSE(Confirm(expected.typed));
    EXPECT_EQ(choice.Folder(), expected.folder);
    EXPECT_EQ(choice.name, expected.name);
    EXPECT_EQ(choice.Files(), expected.files);
  }
}

TEST_F(FileChoice, StartsInTheLastFolderWhenThatOfTheNameIsGone) {
  choice.Start(folder / "sub/");
  EXPECT_EQ(choice.Path(), folder / "sub/*.*");
  choice.Start("/no/such.bin");
  EXPECT_EQ(choice.Path(), folder / "sub/such.bin");
}

TEST_F(FileChoice, StaysWhereItIsWhenAFolderCannotBeListedOrCreated) {
  fs::permissions(folder / "sub", fs::perms::none);
  // Permissions do not bind the superuser, who could list the closed folder and create another in
  // it.
  const TUnprivileged user;
  EXPECT_THROW(Confirm("sub"), EInOutError);
  EXPECT_THROW(choice.CreateFolder("empty"), EInOutError);
  EXPECT_THROW(choice.CreateFolder("sub/deeper"), EInOutError);
  EXPECT_EQ(choice.Folder(), folder.Path());
  EXPECT_THAT(choice.Folders(), ElementsAre("..", "empty", "sub", "v1.2"));
}

TEST(Drives, AreTheRootAndTheVolumesThatHoldPeoplesFiles) {
  const TTemporaryFolder folder;
  // The root is listed though the table lacks it. The boot partition and the loop device are left
  // out, while the network share counts. "/various" must not be mistaken for something below /var,
  // and \040 is the octal form of a blank.
  const fs::path table = WriteFile(folder / "mounts",
                                   "proc /proc proc rw 0 0\n"
                                   "tmpfs /tmp tmpfs rw 0 0\n"
                                   "/dev/sda1 /boot/efi vfat rw 0 0\n"
                                   "/dev/sda3 /home ext4 rw 0 0\n"
                                   "/dev/sda4 /various ext4 rw 0 0\n"
                                   "/dev/loop0 /snap/core/1 squashfs ro 0 0\n"
                                   "/dev/sdb1 /run/media/kim/MY\\040STICK vfat rw 0 0\n"
                                   "nas:/share /net nfs4 rw 0 0\n");
  EXPECT_THAT(ListDrives(table),
              ElementsAre("/", "/home", "/net", "/run/media/kim/MY STICK", "/various"));
}

}  // namespace
