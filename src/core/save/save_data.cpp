/*
 * Writes and reads the save files, each described by a Format that joins a file name to its two
 * layout functions. Save encodes its files at once and leaves the disk work to mWriter, while
 * single-file saves and reads from disk first wait for that work through Settle. Reading fills
 * copies, which replace the live records only if the bytes sufficed. A missing file is created
 * from the values in memory, and an unreadable one is put aside before that.
 */
#include "core/save/save_data.h"

#include "core/common.h"
#include "core/save/binary.h"
#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";

// One file: what it says in the log, and its layout after the version.
struct Format {
    std::string_view name;
    std::string_view whenCreated;
    std::string_view whenVersionDiffers;
    // Plain function pointers: the lambdas below capture nothing, which lets them convert and
    // keeps the formats constexpr. Each gets all the data and picks its own part.
    void (*write)(const SaveData&, const Progress&, BinaryWriter&);
    void (*read)(SaveData&, Progress&, double version, BinaryReader&);
};

constexpr Format kSystem{SaveData::SystemDataName, "new system data created.", "system data version is different.",
                         [](auto& data, auto&, auto& writer) { data.systemData.Save(writer); },
                         [](auto& data, auto&, double, auto& reader) { data.systemData.Load(reader); }};

// It ends with a second copy of the first start-up flag. The player file is read later, so its copy wins.
constexpr Format kCommon{SaveData::CommonSaveDataName, "new Common data created.", "",
                         [](auto& data, auto&, auto& writer) {
                             data.commonSaveData.Save(writer);
                             writer(data.playerData.IsFirstStartUp);
                         },
                         [](auto& data, auto&, double, auto& reader) {
                             data.commonSaveData.Load(reader);
                             reader(data.playerData.IsFirstStartUp);
                         }};

constexpr Format kStage{SaveData::StageDataName, "new stage data created.", "stage clear data version is different.",
                        [](auto&, auto& progress, auto& writer) { progress.SaveProgress(writer); },
                        [](auto&, auto& progress, double, auto& reader) { progress.LoadProgress(reader); }};

constexpr Format kPlayer{
    SaveData::PlayerDataName, "new player data created.", "",
    [](auto& data, auto&, auto& writer) { data.playerData.Save(writer); },
    [](auto& data, auto&, double version, auto& reader) { data.playerData.Load(version, reader); }};

// The records follow one another without a count, so the size of charaData is itself part of the
// format.
constexpr Format kChara{SaveData::CharaDataName, "new chara data created.", "",
                        [](auto& data, auto&, auto& writer) {
                            for (const CharaData& record : data.charaData) record.Save(writer);
                        },
                        [](auto& data, auto&, double, auto& reader) {
                            for (CharaData& record : data.charaData) record.Load(reader);
                        }};

constexpr Format kStageInfo{SaveData::StageInfoDataName, kStage.whenCreated, kStage.whenVersionDiffers,
                            [](auto& data, auto&, auto& writer) {
                                // The two modes alternate, 48 bytes each. After the 8 bytes of the
                                // version, stage 2 therefore starts at byte 8 + 2 * 96 = 200 with
                                // its standard record.
                                for (int i = 0; i < SaveData::StageDataNum; ++i) {
                                    data.standardStageInfoData[i].Save(writer);
                                    data.flagHuntStageInfoData[i].Save(writer);
                                }
                            },
                            [](auto& data, auto&, double, auto& reader) {
                                for (int i = 0; i < SaveData::StageDataNum; ++i) {
                                    data.standardStageInfoData[i].Load(reader);
                                    data.flagHuntStageInfoData[i].Load(reader);
                                }
                            }};

constexpr Format kStar{SaveData::StarDataName, "new star data created.", "",
                       [](auto& data, auto&, auto& writer) { data.starData.Save(writer); },
                       [](auto& data, auto&, double, auto& reader) { data.starData.Load(reader); }};

// The name is appended as it is, so any separator must come from one of the two strings.
std::string PathOf(const Format& format) { return Common::GetDocumentPath().append(format.name); }

// A file's path, and the bytes that it is to begin with.
using Contents = std::pair<std::string, std::string>;

// The result holds its own bytes, so the records may change before it is written.
Contents Encode(const Format& format, const SaveData& data, const Progress& progress) {
    BinaryWriter writer;
    writer(kSaveVersion);
    format.write(data, progress, writer);
    return {PathOf(format), writer.Bytes()};
}

bool Store(const Contents& contents) {
    const auto& [path, start] = contents;
    std::string bytes;
    // An old file that is absent or cannot be read counts as empty, and the new bytes then make up
    // the whole file.
    if (Files::Read(path, bytes)) bytes.clear();
    if (bytes.starts_with(start)) return true;  // Most saves change one file, and waiting for the disk is dear.
    // With ten old bytes and six new ones, the first six are exchanged and the last four stay. If
    // the old file is the shorter one, the string grows.
    bytes.replace(0, start.size(), start);      // A file never shrinks: a longer one keeps its tail.

    const std::error_code error = Files::Replace(path, bytes);
    if (error) Log::Error("{} could not be saved: {}", path, error.message());
    return !error;
}

// At once, after the saves that are still being written.
bool WriteFile(const Format& format, const SaveData& data, const Progress& progress = {}) {
    // Without this wait, an older copy of the same file that is still queued could be written
    // after this one.
    data.Settle();
    return Store(Encode(format, data, progress));
}

bool DecodeFile(const Format& format, std::string_view bytes, SaveData& data, Progress& progress) {
    // The values go into copies because the reader gives zeroes past the end, and this shows only
    // in the check after the last field. Bytes left over are no failure, which the tails kept by
    // Store depend on.
    SaveData newData = data;
    Progress newProgress = progress;
    BinaryReader reader(bytes);
    double version = 0;
    reader(version);
    format.read(newData, newProgress, version, reader);
    if (reader.Failed()) return false;

    // A different version is only noted, for the formats that have a text for it; the values are
    // used all the same.
    if (version != kSaveVersion && !format.whenVersionDiffers.empty()) Log::Info("{}", format.whenVersionDiffers);
    data = std::move(newData);
    progress = newProgress;
    return true;
}

// The result tells ReadFile whether the old file is out of the way, so that a new one may take its
// path.
bool PutAside(const std::string& path, std::string_view reason) {
    std::string newPath;
    if (const std::error_code error = Files::PutAside(path, kDamagedSuffix, newPath)) {
        Log::Error("{} could not be read ({}) or put aside ({})", path, reason, error.message());
        return false;
    }
    Log::Warning("{} could not be read ({}) and is kept as {}", path, reason, newPath);
    return true;
}

void ReadFile(const Format& format, SaveData& data, Progress& progress) {
    // A save still waiting to be written would otherwise be missed, and its older contents read.
    data.Settle();
    const std::string path = PathOf(format);
    std::string bytes;
    const std::error_code error = Files::Read(path, bytes);
    if (!error && DecodeFile(format, bytes, data, progress)) return;

    const bool isMissing = error == std::errc::no_such_file_or_directory;
    // If the file cannot be moved, nothing is written, for a new file would overwrite the only
    // copy. A file of five bytes, too short for its version, has no read error and is put aside as
    // ending early.
    if (!isMissing && !PutAside(path, error ? error.message() : "it ends early")) return;
    // The new file takes the current values, which the failed read left untouched.
    if (WriteFile(format, data, progress)) Log::Info("{}", format.whenCreated);
}

// For the formats that leave progress alone; the stage file needs the other overload, or its
// values would be lost with the local.
void ReadFile(const Format& format, SaveData& data) {
    Progress unused;
    ReadFile(format, data, unused);
}

}  // namespace

void SaveData::Describe(TypeInfo<SaveData>& type) {
    type.Field("systemData", &SaveData::systemData)
        .Field("playerData", &SaveData::playerData)
        .Field("charaData", &SaveData::charaData)
        .Field("standardStageData", &SaveData::standardStageData)
        .Field("flagHuntStageData", &SaveData::flagHuntStageData)
        .Field("standardStageInfoData", &SaveData::standardStageInfoData)
        .Field("flagHuntStageInfoData", &SaveData::flagHuntStageInfoData)
        .Field("starData", &SaveData::starData)
        .Field("commonSaveData", &SaveData::commonSaveData);
}

void SaveData::Save(const Progress& progress) const {
    std::vector<Contents> files;
    for (const Format* format : {&kSystem, &kCommon, &kStage, &kPlayer})
        files.push_back(Encode(*format, *this, progress));
    // The task owns the bytes and does not capture this object, so it does not depend on the
    // records any more.
    mWriter->Give([files = std::move(files)] {
        bool saved = true;
        for (const Contents& file : files) saved &= Store(file);  // One file that fails must not cost the others.
        if (saved) Log::Info("Save completed");
    });
}

void SaveData::Settle() const { mWriter->Wait(); }

std::shared_ptr<BackgroundWriter> SaveData::SharedWriter() {
    // A weak pointer does not keep the writer alive: it goes with its last owner, and the next
    // call makes a new one. Owners at the same time share one, so waiting on it covers the saves
    // of them all.
    static std::weak_ptr<BackgroundWriter> shared;
    std::shared_ptr<BackgroundWriter> writer = shared.lock();
    // The local takes ownership first; a weak pointer set straight from make_shared would expire
    // at once.
    if (!writer) shared = writer = std::make_shared<BackgroundWriter>();
    return writer;
}

void SaveData::Load(Progress& progress) {
    // A file that fails leaves its own records as they were, and the next ones are still read. The
    // character, stage info and star files are not part of this and have their own methods.
    LoadSystemData();
    LoadCommonData();
    LoadStageData(progress);
    LoadPlayerData();
}

// These also return true when the file already began with the same bytes and nothing had to be
// written.
bool SaveData::SaveSystemData() const { return WriteFile(kSystem, *this); }
bool SaveData::SaveCommonData() const { return WriteFile(kCommon, *this); }
bool SaveData::SaveStageData(const Progress& progress) const { return WriteFile(kStage, *this, progress); }
bool SaveData::SavePlayerData() const { return WriteFile(kPlayer, *this); }
bool SaveData::SaveCharaData() const { return WriteFile(kChara, *this); }
bool SaveData::SaveStageInfoData() const { return WriteFile(kStageInfo, *this); }
bool SaveData::SaveStarData() const { return WriteFile(kStar, *this); }

void SaveData::LoadSystemData() { ReadFile(kSystem, *this); }
void SaveData::LoadCommonData() { ReadFile(kCommon, *this); }
void SaveData::LoadStageData(Progress& progress) { ReadFile(kStage, *this, progress); }
void SaveData::LoadPlayerData() { ReadFile(kPlayer, *this); }
void SaveData::LoadCharaData() { ReadFile(kChara, *this); }
void SaveData::LoadStageInfoData() { ReadFile(kStageInfo, *this); }
void SaveData::LoadStarData() { ReadFile(kStar, *this); }

// Works on bytes that the caller supplies, so it neither waits for the writer nor touches the
// disk. For an unknown name or bytes that end early it returns false and changes nothing.
bool SaveData::Decode(std::string_view fileName, std::string_view bytes, Progress& progress) {
    for (const Format* format : {&kSystem, &kCommon, &kStage, &kPlayer, &kChara, &kStageInfo, &kStar}) {
        if (format->name == fileName) return DecodeFile(*format, bytes, *this, progress);
    }
    return false;
}

}  // namespace tide
