/*
 * Points the process's working folder and TMPDIR into a new folder, runs the work on a thread that
 * Landlock confines to that folder, then restores both. The caller waits meanwhile and stays
 * unconfined.
 */
#include "system/hostile/sandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "support/temp_folder.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kChanges = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                              LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_DIR |
                              LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SYM |
                              LANDLOCK_ACCESS_FS_REFER;

// For good, and for the threads that this one starts too.
void ConfineThreadTo(const std::string& folder) {
  const landlock_ruleset_attr handled{.handled_access_fs = kChanges};
  const int rules = int(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
  // A kernel that does not know one of the listed rights refuses the ruleset too, and the work
  // then runs unconfined.
  if (rules < 0) return;
  const landlock_path_beneath_attr allowed{kChanges, open(folder.c_str(), O_PATH | O_CLOEXEC)};
  // An unprivileged thread may restrict itself only after giving up new privileges, so prctl comes
  // first.
  const bool confined =
      syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &allowed, 0) == 0 &&
      prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
      syscall(SYS_landlock_restrict_self, rules, 0) == 0;
  if (!confined) throw std::system_error(errno, std::generic_category(), "Landlock");
  close(allowed.parent_fd);
  close(rules);
}

class InFolder {
 public:
  explicit InFolder(const TempFolder& folder) {
    fs::create_directory(folder / "work");
    fs::current_path(folder / "work");
    setenv("TMPDIR", folder.path().c_str(), 1);
  }
  ~InFolder() {
    fs::current_path(working_);
    setenv("TMPDIR", temporary_.c_str(), 1);
  }

 private:
  // Initialised before the constructor's body changes either, so these hold what to restore.
  const fs::path working_ = fs::current_path();
  const fs::path temporary_ = fs::temp_directory_path();
};

}  // namespace

void RunInSandbox(const std::function<void()>& work) {
  TempFolder folder;
  InFolder inside(folder);
  // Confinement cannot be lifted, hence the separate thread: the caller must still delete the
  // folder, whose parent lies outside the rule. get() passes on what the work throws.
  std::async(std::launch::async, [&] {
    ConfineThreadTo(folder.path());
    work();
  }).get();
}

}  // namespace skiff
