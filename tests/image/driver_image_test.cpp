#include "image/driver_image.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "runtime/file_error.h"
#include "support/faults.h"
#include "support/files.h"
#include "support/sample_image.h"

namespace {

class Load : public testing::Test {
 protected:
  Load() { image.fill('o'); }

  // The length of the file, or the reason of the failure.
  std::string From(const fs::path& path) {
    try {
      return std::to_string(LoadImage(path, image));
    } catch (const EInOutError& error) {
      EXPECT_TRUE(SameBytes(Bytes(), std::string(sample_size, 'o'))) << "changed by a failure";
      return error.Reason();
    }
  }

  [[nodiscard]] std::string_view Bytes() const { return {image.data(), image.size()}; }

  TTemporaryFolder folder;
  TDriverImage image{};
};

TEST_F(Load, CutsALongerFileAndPutsZerosBehindAShorterOne) {
  for (const unsigned length : {300'000U, 215'768U, 215'767U, 30'000U, 0U}) {
    std::string bytes = RandomBytes(length, length);
    EXPECT_EQ(From(WriteFile(folder / "in", bytes)), std::to_string(length));
    StoreImage(folder / "out", image);
    bytes.resize(sample_size);
    EXPECT_TRUE(SameBytes(ReadFile(folder / "out"), bytes)) << length;
  }
}

TEST_F(Load, NeedsReadAccessOnlyAndTakesOnlyRegularFiles) {
  fs::permissions(WriteFile(folder / "read-only", SampleImage()), fs::perms{0444});
  fs::permissions(WriteFile(folder / "secret", "x"), fs::perms::none);
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);

  const TUnprivileged user;
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "No such file or directory"}, {"secret", "Permission denied"},
      {"pipe", "Not a regular file"},           {".", "Not a regular file"},
      {"/dev/zero", "Not a regular file"},      {"read-only", "215768"}};
  for (const auto& [name, result] : cases) {
    EXPECT_EQ(From(folder / name), result) << name;
  }
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(Load, ChangesNothingWhenAnyCallFails) {
  const fs::path path = WriteFile(folder / "in", SampleImage());
  std::vector<std::string> struck;
  for (int call = 0;; ++call) {
    const TFault fault(call);
    const std::string result = From(path);
    if (fault.Struck().empty()) {
      break;
    }
    EXPECT_EQ(result, "Input/output error") << fault.Struck();
    struck.push_back(fault.Struck());
  }
  EXPECT_THAT(struck, testing::IsSupersetOf({"open", "read", "read", "close"}));
  EXPECT_TRUE(SameBytes(Bytes(), SampleImage()));
}

TEST_F(Load, GoesOnAfterASignalInterruptsARead) {
  const fs::path path = WriteFile(folder / "in", SampleImage());
  const TFault fault(4, TFault::TKind::Interrupt);
  EXPECT_EQ(From(path), "215768");
  EXPECT_EQ(fault.Struck(), "read");
  EXPECT_TRUE(SameBytes(Bytes(), SampleImage()));
}

}  // namespace
