/*
 * Reads and writes little-endian primitives over a byte string, and frames a single text as a
 * stream of header, string record and end mark. The reader holds a view of the bytes still to
 * come, and its reads all go through ReadBytes, which checks the count and shortens that view. The
 * order of the calls is therefore the layout of the stream. The views handed out point into the
 * caller's bytes, which must outlive them.
 */
#include "core/save/BinaryStream.h"

#include <bit>
#include <optional>
#include <stdexcept>

namespace Zorvik {

namespace {

constexpr uint8_t kHeaderRecord = 0;
constexpr uint8_t kStringRecord = 6;
constexpr uint8_t kLibraryRecord = 12;
constexpr int32_t kRootId = 1;

constexpr int kLengthBits = 7;
constexpr uint8_t kMoreLength = 0x80;
constexpr int kMaxLengthBytes = 5;

} // namespace

std::string_view BinaryReader::ReadBytes(size_t count) {
    // Checked before the view moves, so a read that fails here consumes nothing.
    if (count > m_rest.size())
        throw std::runtime_error("The stream ends too early.");
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return bytes;
}

uint8_t BinaryReader::ReadByte() {
    return uint8_t(ReadBytes(1).front());
}

int32_t BinaryReader::ReadInt32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= uint32_t(ReadByte()) << shift;
    return int32_t(value);
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

std::string_view BinaryReader::ReadString() {
    uint64_t length = 0;
    // Five groups carry up to 35 bits, hence the 64-bit sum. A fifth byte that still asks for more
    // ends in the throw below.
    for (int index = 0; index < kMaxLengthBytes; ++index) {
        const uint8_t byte = ReadByte();
        // The lowest group comes first: 0xC8 0x01 gives 72, then 1 << 7 = 128, together a length
        // of 200.
        length |= uint64_t(byte & ~kMoreLength) << (index * kLengthBits);
        if ((byte & kMoreLength) == 0)
            return ReadBytes(length);
    }
    throw std::runtime_error("The stream has a malformed length.");
}

void BinaryWriter::WriteInt32(int32_t value) {
    // The value is shifted as unsigned, lowest byte first, so -1 goes out as four 0xFF bytes.
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(uint8_t(uint32_t(value) >> shift));
}

void BinaryWriter::WriteFloat(float value) {
    WriteInt32(std::bit_cast<int32_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    size_t length = text.size();
    // The cast keeps the low eight bits, and the mark then covers the eighth. A length below 128
    // takes one byte, and an empty text is a lone 0.
    for (; length >= kMoreLength; length >>= kLengthBits)
        WriteByte(uint8_t(length | kMoreLength));
    WriteByte(uint8_t(length));
    m_bytes += text;
}

void Nrbf::WriteHeader(BinaryWriter& writer) {
    writer.WriteByte(kHeaderRecord);
    for (const int32_t value : {kRootId, -1, 1, 0})
        writer.WriteInt32(value);
}

int32_t Nrbf::ReadHeader(BinaryReader& reader) {
    if (reader.ReadByte() != kHeaderRecord)
        throw std::runtime_error("The stream does not begin with a header.");
    const int32_t rootId = reader.ReadInt32();
    // Read only to step over it; the two version numbers follow.
    reader.ReadInt32();
    const int32_t majorVersion = reader.ReadInt32();
    const int32_t minorVersion = reader.ReadInt32();
    if (majorVersion != 1 || minorVersion != 0)
        throw std::runtime_error("The stream is of an unknown version.");
    return rootId;
}

std::string Nrbf::WrapString(std::string_view text) {
    BinaryWriter writer;
    WriteHeader(writer);
    writer.WriteByte(kStringRecord);
    writer.WriteInt32(kRootId);
    writer.WriteString(text);
    writer.WriteByte(kMessageEnd);
    return writer.Bytes();
}

std::string Nrbf::UnwrapString(std::string_view bytes) {
    BinaryReader reader(bytes);
    const int32_t rootId = ReadHeader(reader);
    std::optional<std::string_view> root;
    // Another writer may number its root differently, and name libraries or other strings around it. A stream cut off
    // just before its end mark still holds the whole text.
    for (uint8_t record = 0; !(root && reader.IsAtEnd()) && (record = reader.ReadByte()) != kMessageEnd;) {
        if (record != kStringRecord && record != kLibraryRecord)
            throw std::runtime_error("The stream holds something other than a string.");
        const int32_t id = reader.ReadInt32();
        const std::string_view text = reader.ReadString();
        // A string under another id is read and passed over; of several under the root id, the
        // last one counts.
        if (record == kStringRecord && id == rootId)
            root = text;
    }
    if (!root)
        throw std::runtime_error("The stream has no root string.");
    // The view points into the input, so the text is copied out for the caller.
    return std::string(*root);
}

} // namespace Zorvik
