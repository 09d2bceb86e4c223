/*
 * Turns the sound settings into a binary stream and back, and keeps that stream in a file. Save
 * encodes and writes; Load reads, decodes and yields nothing if a check fails. Both directions
 * walk the same member list of SoundManagerSettings, so the layout is built from the struct
 * itself. Decode compares it byte for byte, so renaming, reordering, adding or retyping a member
 * makes existing files unreadable.
 */
#include "services/sound/SaveLoadAudioSettings.h"

#include "core/save/BinaryStream.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Files.h"
#include "services/sound/SoundManagerSettings.h"

#include <cmath>

namespace Zorvik::SaveLoadAudioSettings {

namespace {

constexpr size_t kMaxFileSize = 16 << 10;
constexpr std::string_view kClassName = "Zorvik.SoundManagerSettings";
constexpr std::string_view kLibraryName = "Dustmeadow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Decode checks the class record against the id in the header, so this must agree with what
// Nrbf::WriteHeader puts there.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

// The numbers that MS-NRBF gives to records, to kinds of member and to primitive types.
constexpr uint8_t kClassRecord = 5;
constexpr uint8_t kStringRecord = 6;
constexpr uint8_t kReferenceRecord = 9;
constexpr uint8_t kNullRecord = 10;
constexpr uint8_t kLibraryRecord = 12;
constexpr uint8_t kPrimitiveKind = 0;
constexpr uint8_t kStringKind = 1;
constexpr uint8_t kBooleanType = 1;
constexpr uint8_t kSingleType = 11;

/// The part of the class record that never varies: the class's name, then its members' names, kinds and types.
std::string ClassLayout() {
    BinaryWriter names;
    BinaryWriter kinds;
    BinaryWriter types;
    int32_t count = 0;
    SoundManagerSettings().ForEachMember([&]<class T>(std::string_view name, const T&) {
        constexpr bool kIsString = std::is_same_v<T, std::string>;
        ++count;
        names.WriteString(name);
        kinds.WriteByte(kIsString ? kStringKind : kPrimitiveKind);
        if (!kIsString)
            types.WriteByte(std::is_same_v<T, bool> ? kBooleanType : kSingleType);
    });

    BinaryWriter head;
    head.WriteString(kClassName);
    head.WriteInt32(count);
    return head.Bytes() + names.Bytes() + kinds.Bytes() + types.Bytes();
}

struct MemberWriter {
    void operator()(std::string_view, bool value) { writer.WriteByte(value); }
    void operator()(std::string_view, float value) { writer.WriteFloat(value); }
    void operator()(std::string_view, const std::string& value) {
        writer.WriteByte(kStringRecord);
        writer.WriteInt32(++lastId);
        writer.WriteString(value);
    }

    BinaryWriter& writer;
    // Counting goes on from the library's id, so the texts get 3, 4 and so on and never share an
    // id with the root or the library.
    int32_t lastId = kLibraryId;
};

void Expect(bool isSo, const char* otherwise) {
    if (!isSo)
        throw std::runtime_error(otherwise);
}

struct MemberReader {
    void operator()(std::string_view, bool& value) { value = reader.ReadByte() != 0; }
    void operator()(std::string_view, float& value) {
        value = reader.ReadFloat();
        Expect(std::isfinite(value), "a volume is not a number");
    }
    void operator()(std::string_view, std::string& value) {
        const uint8_t record = reader.ReadByte();
        if (record == kNullRecord) {
            value.clear();
            return;
        }
        // The writer gives each text a record of its own, but a reference to an earlier text is
        // accepted as well.
        Expect(record == kStringRecord || record == kReferenceRecord, "a parameter name is not a text");
        const int32_t id = reader.ReadInt32();
        if (record == kStringRecord)
            textsById[id] = reader.ReadString();
        value = textsById.At(id);
    }

    BinaryReader& reader;
    // Holds views; the assignment to the member makes the copy that outlives the reading.
    OrderedMap<int32_t, std::string_view> textsById{};
};

std::string Encode(SoundManagerSettings settings) {
    BinaryWriter writer;
    Nrbf::WriteHeader(writer);
    writer.WriteByte(kLibraryRecord);
    writer.WriteInt32(kLibraryId);
    writer.WriteString(kLibraryName);
    writer.WriteByte(kClassRecord);
    writer.WriteInt32(kRootId);
    // Written raw, since WriteString would put a length in front.
    for (const char byte : ClassLayout())
        writer.WriteByte(uint8_t(byte));
    writer.WriteInt32(kLibraryId);
    settings.ForEachMember(MemberWriter{writer});
    writer.WriteByte(Nrbf::kMessageEnd);
    return writer.Bytes();
}

SoundManagerSettings Decode(std::string_view bytes) {
    BinaryReader reader(bytes);
    const int32_t rootId = Nrbf::ReadHeader(reader);
    Expect(reader.ReadByte() == kLibraryRecord, "it names no library");
    const int32_t libraryId = reader.ReadInt32();
    // The library's name is read only to get past it, so a file with another name there still
    // loads.
    reader.ReadString();

    const std::string layout = ClassLayout();
    // The operands read from the stream, so their order is the order of the file.
    Expect(reader.ReadByte() == kClassRecord && reader.ReadInt32() == rootId &&
               reader.ReadBytes(layout.size()) == layout && reader.ReadInt32() == libraryId,
           "it does not hold sound settings");
    SoundManagerSettings settings;
    settings.ForEachMember(MemberReader{reader});
    Expect(reader.ReadByte() == Nrbf::kMessageEnd, "it does not end where it should");
    return settings;
}

} // namespace

std::filesystem::path DetermineSavePath() {
    return Engine::Get().Options().dataFolder / "SavedData" / "SoundManager" / "";
}

void Save(const SoundManagerSettings& saveObject, std::string_view fileName) {
    try {
        Files::WriteAtomically(DetermineSavePath() / fileName, Encode(saveObject));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

std::optional<SoundManagerSettings> Load(std::string_view fileName) {
    Files::RemoveLeftDrafts(DetermineSavePath() / fileName);
    try {
        if (const std::optional<std::string> bytes = Files::Read(DetermineSavePath() / fileName, kMaxFileSize))
            return Decode(*bytes);
    } catch (const std::exception& error) {
        Log::Error("{} is ignored: {}", fileName, error.what());
    }
    // A file that does not exist ends up here without a log line; a failed check in Decode arrives
    // through the catch.
    return std::nullopt;
}

void DeleteSave(std::string_view fileName) {
    std::error_code error;
    // A file that is already gone sets no error, so nothing is logged.
    std::filesystem::remove(DetermineSavePath() / fileName, error);
    if (error)
        Log::Error("Could not delete {}: {}", fileName, error.message());
}

void DeleteSaveFolder() {
    DeleteDirectory(DetermineSavePath());
}

void DeleteDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        Log::Error("Could not delete {}: {}", path.string(), error.message());
}

} // namespace Zorvik::SaveLoadAudioSettings
