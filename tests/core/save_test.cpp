/*
 * Pins down the save files byte by byte and checks how the game copes with old, damaged, blocked
 * and interrupted ones. Most tests follow one path: start the managers, change the game, save, and
 * compare the file with bytes put together here. A further Start then reads the files back. Saving
 * goes on in the background, so files are read, written and removed through helpers that wait for
 * it first. Distinct marks in the entries make a swapped or missing one visible.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/sound/sound_manager.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The game saves in the background: what a test reads or changes of the files comes after that.
void Settle() {
    // A test may use the file helpers with no Game running, and then there is nothing to wait for.
    if (Game::IsCreateAlive()) Game::Need().SettleSaves();
}

std::string Contents(const std::string& path) {
    Settle();
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void Put(const std::string& path, const std::string& bytes) {
    // Without the wait, a save still under way could replace the bytes written here.
    Settle();
    std::ofstream(path, std::ios::binary) << bytes;
}

void Remove(const std::string& path) {
    Settle();
    std::filesystem::remove(path);
}

// The expected bytes are built here from the machine's own, little-endian, and not by the game's writer.
template <class... Values>
std::string Raw(Values... values) {
    // Joins the values in order without padding, so each argument's type sets its size: 0.0 takes
    // 8 bytes, 0 takes 4, and true or '\0' takes 1.
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

// A value that tells which entry it is.
int Mark(int gimic, int no) { return 1000 + 100 * gimic + no; }

// Both ends are included: Marks(3, 0, 4) makes five entries, 20 bytes.
std::string Marks(int gimic, int first, int last) {
    std::string bytes;
    for (int no = first; no <= last; ++no) bytes += Raw(Mark(gimic, no));
    return bytes;
}

std::string Rows(const std::vector<int>& gimics) {
    std::string bytes;
    // The entry number is the outer loop, so the gimics are interleaved: Rows({1, 2}) begins 1100,
    // 1200, 1101, 1201.
    for (int no = 0; no < 4; ++no) {
        for (int gimic : gimics) bytes += Raw(Mark(gimic, no));
    }
    return bytes;
}

void MarkEverything(Game& game, int stageNo) {
    game.StageNo = stageNo;
    game.HintOpen0 = 11, game.HintOpen1 = 12, game.HintOpen2 = -1, game.HintOpenCnt = 97;
    // The slots get -1, 2, 5, 8 and 11, the numbers that end the header in the stage file test.
    for (int slot = 0; slot < 5; ++slot) game.ItemNumberSet(slot, slot * 3 - 1);
    // Both loops start at -1 and run beyond the highest gimic and entry in any stage block, 30 and
    // 49, so setting an entry that does not exist must do no harm.
    for (int gimic = -1; gimic < 33; ++gimic) {
        for (int no = -1; no < 52; ++no) game.ItemGimicSet(gimic, no, Mark(gimic, no));
    }
    game.GimicPos00 = {1.5f, -2, 3}, game.GimicPos01 = {4, 5, -6.25f};
    game.WarpPointFlg = 0x15, game.WarpPointFlgOrg = 0x05;
}

using SaveTest = ManagersTest;

TEST_F(SaveTest, TheStageFileHoldsItsGroupsBlockByteForByte) {
    const std::string warps = Raw(0x15, 0x05);
    // Stages in one group share a layout. The sizes are written out by hand, so a slip in a
    // block's list is caught before the game's file is compared. The last group has no block, and
    // its file ends after the header.
    const struct {
        std::vector<int> stages;
        std::size_t blockSize;
        std::string block;
    } groups[] = {
        {{0, 5},
         312,
         Marks(0, 0, 0) + Rows({1, 2, 20, 21, 22, 23, 25, 26, 27, 28}) + Marks(3, 0, 4) + Marks(4, 0, 0) +
             Marks(6, 0, 1) + Marks(9, 0, 11) + Marks(10, 1, 5) + Marks(10, 0, 0) + Marks(11, 0, 2) +
             Raw(1.5f, -2.0f, 3.0f, 4.0f, 5.0f, -6.25f) + warps},
        {{1, 6},
         272,
         Marks(0, 0, 6) + Marks(2, 0, 2) + Marks(4, 0, 3) + Marks(6, 0, 0) + Marks(8, 0, 2) + Marks(9, 0, 1) +
             Marks(10, 0, 0) + Marks(11, 0, 10) + Marks(12, 0, 5) + Rows({20, 21, 22, 23, 24}) + Marks(25, 0, 4) +
             Marks(26, 0, 2) + warps},
        {{2, 7},
         312,
         Marks(0, 0, 0) + Marks(1, 0, 0) + Marks(4, 0, 2) + Marks(5, 0, 0) + Marks(7, 0, 2) + Marks(8, 0, 0) +
             Marks(10, 0, 5) + Marks(11, 0, 10) + Marks(12, 0, 4) + Rows({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}) +
             warps},
        {{3, 8, 9},
         356,
         Marks(0, 0, 0) + Marks(1, 0, 4) + Marks(2, 0, 0) + Marks(4, 0, 3) + Marks(7, 0, 4) + Marks(13, 0, 4) +
             Marks(14, 0, 4) + Marks(15, 0, 5) + Marks(20, 0, 4) + Marks(21, 0, 49) + warps},
        {{4, 10, -1}, 0, ""},
    };
    for (const auto& group : groups) {
        for (int stageNo : group.stages) {
            SCOPED_TRACE(stageNo);
            const std::string expected = Raw(0.0, stageNo, 11, 12, -1, 97, -1, 2, 5, 8, 11) + group.block;
            // The header is one double and ten ints: 8 + 40 = 48 bytes.
            ASSERT_EQ(expected.size(), 48 + group.blockSize);

            Start();
            MarkEverything(Game::Need(), stageNo);
            // A save keeps the tail of a longer file and leaves an unchanged one alone, so the old
            // file has to go for this to test what is written.
            Remove("stage.dat");
            Game::Need().Save();
            EXPECT_EQ(Contents("stage.dat"), expected);

            Start();  // What it reads, it must write again.
            // Loading fills the store without asking for an auto save.
            EXPECT_EQ(Hud().autoSaves, 0);
            Remove("stage.dat");
            Game::Need().Save();
            EXPECT_EQ(Contents("stage.dat"), expected);
        }
    }
}

TEST_F(SaveTest, TheOtherThreeFilesByteForByte) {
    // Three rows of 16 ints, one row after another.
    const std::string zeroes(4 * 48, 0);
    Start();
    EXPECT_EQ(Contents("system.dat"), Raw(0.0, 100, 100, 0));
    EXPECT_EQ(Contents("common.dat"), Raw(0.0, true, false, false, false, false, 0, 0, '\0', false));
    EXPECT_EQ(Contents("player.dat"), Raw(0.0, false, false, false, 0, 0) + zeroes);
    EXPECT_EQ(CountLogged(" data created."), 4);

    const std::string system = Raw(0.0, 40, 59, 3);
    // The text is preceded by its length in groups of seven bits, the lowest first: 0xC8 gives 72
    // and 0x01 gives 128, together 200.
    const std::string common =
        Raw(0.0, false, true, false, true, false, 7, 8, '\xC8', '\x01') + std::string(200, 'x') + Raw(true);
    // Int 16 + 5 is row 1, column 5, the [1][5] that is read below; the factor 4 turns it into a
    // byte offset.
    const std::string player =
        Raw(0.0, true, true, false, 15, 2) + std::string(zeroes).replace(4 * (16 + 5), 4, Raw(9));
    Put("system.dat", system), Put("common.dat", common), Put("player.dat", player);
    Start();
    Game& game = Game::Need();
    EXPECT_FLOAT_EQ(SoundManager::Need().BGMVolume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::Need().SEVolume(), 0.59f);
    EXPECT_TRUE(!game.IsVibration() && game.IsFirstStartUp() && game.IsFirstDash() && !game.IsTutorialPlayed());
    EXPECT_EQ(game.IsUseCharaType(), 15);
    EXPECT_EQ(game.IsPowerUpCharacter()[1][5], 9);

    // With the files gone, Save has to write them out of what was loaded, and no byte may differ.
    for (const char* name : {"system.dat", "common.dat", "player.dat"}) Remove(name);
    game.Save();
    EXPECT_EQ(Contents("system.dat"), system);
    EXPECT_EQ(Contents("common.dat"), common);
    EXPECT_EQ(Contents("player.dat"), player);
}

TEST_F(SaveTest, TheRecordsThatTheGameKeepsInMemoryHaveFilesToo) {
    SaveData saved;
    saved.charaData[15].CharaLv = 4;
    saved.flagHuntStageInfoData[0].IsClearFlagNum = 3;
    saved.starData.GetStarHunt = 6;
    ASSERT_TRUE(saved.SaveCharaData() && saved.SaveStageInfoData() && saved.SaveStarData());
    // An 8-byte version and 15 records of 8 bytes come before record 15: 8 + 120 = 128.
    EXPECT_EQ(Contents("chara.dat").substr(128), Raw(false, false, false, false, 4));
    EXPECT_EQ(Contents("stageInfo.dat").size(), 1544u);
    EXPECT_EQ(Contents("stageInfo.dat").substr(56, 8), Raw(3, -1.0f));
    EXPECT_EQ(Contents("star.dat"), Raw(0.0, 0, 6));

    // A second object, so the values can only have come from the files.
    SaveData loaded;
    loaded.LoadCharaData(), loaded.LoadStageInfoData(), loaded.LoadStarData();
    EXPECT_EQ(loaded.charaData[15].CharaLv, 4);
    EXPECT_EQ(loaded.flagHuntStageInfoData[0].IsClearFlagNum, 3);
    EXPECT_EQ(loaded.starData.GetStarHunt, 6);
}

TEST_F(SaveTest, AShorterSaveKeepsTheTailAndAnUnchangedFileIsLeftAlone) {
    // Replacing a file gives it another inode, so an equal number shows that it was not written
    // again.
    const auto inode = [](const char* path) {
        struct stat status {};
        return stat(path, &status), status.st_ino;
    };
    Start();
    MarkEverything(Game::Need(), 9);
    Game::Need().Save();
    const std::string longer = Contents("stage.dat");
    const auto playerFile = inode("player.dat");

    Game::Need().StageNo = 1;
    Game::Need().Save();
    EXPECT_EQ(Contents("stage.dat").substr(8, 4), Raw(1));
    // Stage 9 has a block of 356 bytes and stage 1 one of 272, so the last 84 bytes must still be
    // those of the longer save.
    EXPECT_EQ(Contents("stage.dat").substr(48 + 272), longer.substr(48 + 272));
    EXPECT_EQ(inode("player.dat"), playerFile);
}

TEST_F(SaveTest, AnotherVersionIsReadAllTheSameAndThePlayerFileHasTheLastWord) {
    Start();
    Put("system.dat", Raw(1.0, 30, 20, 5));
    // Byte 22 is the file's last flag: the version takes 8 bytes, five flags 5, two ints 8 and the
    // empty text's length 1. The player file still says false, and that is what counts.
    Put("common.dat", Contents("common.dat").replace(22, 1, Raw(true)));
    Start();
    EXPECT_EQ(CountLogged("system data version is different."), 1);
    EXPECT_EQ(Game::Need().NextDisplayOwnCompanyAdIndex(), 5);
    EXPECT_FALSE(Game::Need().IsFirstStartUp());
}

TEST_F(SaveTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    Start();
    const std::string before = Contents("stage.dat");
    const int completed = CountLogged("Save completed");
    // The directory takes the name the save needs for its temporary file, so only stage.dat fails.
    std::filesystem::create_directory("stage.dat.tmp");  // Unlike permissions, this stops root too.
    Game::Need().StageNo = 5;
    Game::Need().SetIsUseCharaType(3);
    Game::Need().Save();
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stage.dat")));
    EXPECT_EQ(CountLogged("Save completed"), completed);
    EXPECT_EQ(Contents("stage.dat"), before);
    // The player file is written in spite of the other's failure. The character follows the
    // version and three flags, at 8 + 3 = 11.
    EXPECT_EQ(Contents("player.dat").substr(11, 4), Raw(3));
}

TEST_F(SaveTest, ADamagedFileIsPutAsideAndTheOthersStillLoad) {
    Start();
    MarkEverything(Game::Need(), 7);
    Game::Need().SetIsUseCharaType(3);
    Game::Need().Save();
    // The whole file would be 48 + 312 = 360 bytes.
    const std::string cutShort = Contents("stage.dat").substr(0, 200);
    Put("stage.dat", cutShort);
    Remove("system.dat");
    // A directory under the file's name cannot be read as a save, and must be moved away before a
    // new file can take its place.
    std::filesystem::create_directory("system.dat");

    Start();
    EXPECT_EQ(Game::Need().StageNo, 0);
    EXPECT_EQ(Game::Need().ItemNumberGet(1), kNoItem);
    EXPECT_EQ(Game::Need().IsUseCharaType(), 3);
    EXPECT_EQ(Contents("system.dat"), Raw(0.0, 100, 100, 0));
    // One for the cut stage file and one for the directory.
    EXPECT_EQ(CountLogged("is kept as"), 2);

    Put("stage.dat", "again");
    Start();
    EXPECT_EQ(Contents("stage.dat.damaged"), cutShort);
    // The second damaged file gets a name of its own, so the first copy is not lost.
    EXPECT_EQ(Contents("stage.dat.damaged2"), "again");
}

TEST_F(SaveTest, NoBytesLeadOutsideAnArray) {
    Start();
    // A fixed seed, so a failing round can be repeated.
    Random random(5);
    for (const char* name : {"system.dat", "common.dat", "stage.dat", "player.dat"}) {
        SCOPED_TRACE(name);
        const std::string sound = Contents(name);
        SaveData data;
        Progress progress;
        for (std::size_t length = 0; length < sound.size(); ++length) {
            // Every proper prefix must be refused, down to the empty one.
            ASSERT_FALSE(data.Decode(name, sound.substr(0, length), progress)) << length;
        }
        for (int round = 0; round < 500; ++round) {
            std::string bytes = sound;
            // Starts at 8 to leave the version as it is, so the damage falls on the data behind
            // it.
            for (int i = 0; i < 12; ++i) bytes[random.Int(8, int(bytes.size()))] = char(random.Int(0, 256));
            // The result is not checked, as changed bytes may still decode. What matters is that
            // the values stay in range either way.
            data.Decode(name, bytes, progress);
            for (int volume : {data.systemData.BGMVolume, data.systemData.SEVolume}) {
                ASSERT_TRUE(volume >= 0 && volume <= 100);
            }
            ASSERT_GE(data.systemData.NextDisplayOwnCompanyAdIndex, 0);
            ASSERT_LT(unsigned(data.playerData.IsUseCharaType), 16u);
            // Allows -1 to 99: adding 1 gives 0 to 100, and anything lower wraps to a huge
            // unsigned number.
            ASSERT_LT(unsigned(progress.ItemNumberGet(round % 5) + 1), 101u);
            ASSERT_TRUE(std::isfinite(glm::length(progress.GimicPos00)));
        }
    }
}

TEST_F(SaveTest, BeingKilledDuringSavesLeavesEveryFileWhole) {
    Start();
    Game& game = Game::Need();
    const auto save = [&](bool second) {
        // Stages 8 and 9 share a layout, so both saves are equally long and no old tail can mix
        // in.
        MarkEverything(game, second ? 9 : 8);
        // Sets the last gimic entry of the block apart too, so a file with a new start and an old
        // end matches neither version.
        game.ItemGimicSet(21, 49, second);
        game.SetBGMVolume(second ? 0.2f : 0.7f), game.SetIsFirstStartUp(second),
            game.IsPowerUpCharacter()[2][15] = second;
        game.Save();
    };
    const char* names[] = {"system.dat", "common.dat", "stage.dat", "player.dat"};
    // The only two contents each file may have after a kill.
    std::map<std::string, std::vector<std::string>> whole;
    for (bool second : {false, true}) {
        save(second);
        for (const char* name : names) whole[name].push_back(Contents(name));
    }

    Random random(3);
    for (int round = 0; round < 150; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With the parent's own write end closed as well, this ends the parent's read, which
            // returns 0 for end of file.
            close(started[1]);
            // Alternates for ever, so the kill can land at any point of a save; the starting
            // version changes from round to round.
            for (bool second = round % 2;; second = !second) save(second);
        }
        char unused;
        // If the parent kept its write end open, the read below would never return.
        close(started[1]);
        EXPECT_EQ(read(started[0], &unused, 1), 0);  // It returns once the child is running.
        close(started[0]);
        usleep(random.Int(0, 4000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Each file is judged by itself: one may hold the first version and another the second,
        // but none a mixture.
        for (const char* name : names) ASSERT_THAT(whole[name], testing::Contains(Contents(name))) << name;
    }
}

}  // namespace
}  // namespace tide
