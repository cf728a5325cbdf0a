// The launcher killed (SIGKILL) at each point of its download and install, in a child
// process; after each kill a new start finds the installed tree exactly one version's, the
// stored "version" naming it, and goes on to finish the update.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "UpdateFixture.h"

namespace launcher::test {
namespace {

using End = LauncherRun::End;

struct Scenario {
    const char* what;
    int full;  // 0: incremental packs 6..8 over 5
};

// The tree the stored version names, or none while a rebuild from `full` has removed it.
void expectOneVersion(UpdateFixture& f, const Scenario& s, int kill) {
    auto stored = f.stored();
    ASSERT_TRUE(stored) << s.what << " kill " << kill;
    const int v = static_cast<int>(*stored);
    if (s.full && v < s.full && !std::filesystem::exists(f.storage / "bin-assets")) return;
    const int from = s.full && v >= s.full ? s.full : 5;
    EXPECT_EQ(f.tree(), treeAfter(from, v)) << s.what << " kill " << kill;
}

TEST(LauncherCrash, KilledAnywhereTheNextStartFindsOneVersionAndFinishes) {
    const Scenario scenarios[] = {{"packs 6 to 8", 0}, {"rebuild from 7", 7}};
    int kills = 0;
    for (const auto& s : scenarios) {
        for (int kill = 1;; ++kill) {
            UpdateFixture f;
            f.installed(5, 5);
            for (int n = 6; n <= 8; ++n) f.makePack(n);
            f.publish(s.full);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int points = 0;
                LauncherRun run(f, [&](const std::string&) {
                    if (++points == kill) ::raise(SIGKILL);
                    return false;
                });
                ::_exit(run.run() == End::HandedOver ? 3 : 4);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            if (WIFEXITED(status)) {
                ASSERT_EQ(WEXITSTATUS(status), 3) << s.what << ": the run without a kill did not finish";
                EXPECT_EQ(f.tree(), treeAfter(s.full ? s.full : 5, 8)) << s.what;
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << s.what << " kill " << kill;
            ++kills;
            bool checked = false;
            LauncherRun restart(f, [&](const std::string&) {
                if (!checked) expectOneVersion(f, s, kill);
                checked = true;
                return false;
            });
            ASSERT_EQ(restart.run(), End::HandedOver) << s.what << " kill " << kill;
            EXPECT_TRUE(checked);
            EXPECT_EQ(f.stored(), 8) << s.what << " kill " << kill;
            EXPECT_EQ(f.tree(), treeAfter(s.full ? s.full : 5, 8)) << s.what << " kill " << kill;
            EXPECT_FALSE(std::filesystem::exists(f.storage / "bin-assets.staging"));
        }
    }
    EXPECT_GE(kills, 50);
}

}  // namespace
}  // namespace launcher::test
