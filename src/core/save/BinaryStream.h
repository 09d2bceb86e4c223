#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvik {

/// Reads the primitives of MS-NRBF, little-endian. Throws std::runtime_error rather than read past the end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : m_rest(bytes) {}

    std::string_view ReadBytes(size_t count);
    uint8_t ReadByte();
    int32_t ReadInt32();
    float ReadFloat();
    /// A length in groups of seven bits, then that many bytes.
    std::string_view ReadString();
    bool IsAtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

/// Writes what BinaryReader reads.
class BinaryWriter {
public:
    void WriteByte(uint8_t value) { m_bytes += char(value); }
    void WriteInt32(int32_t value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// The frame of an MS-NRBF stream, and the stream that holds just one string.
namespace Nrbf {

inline constexpr uint8_t kMessageEnd = 11;

/// The header of a stream whose root is object 1.
void WriteHeader(BinaryWriter& writer);
/// Returns the id of the root object; throws if this is no such stream.
int32_t ReadHeader(BinaryReader& reader);

std::string WrapString(std::string_view text);
/// Throws if the stream is malformed or its root is not a string. The end mark may be missing after a whole root.
std::string UnwrapString(std::string_view bytes);

} // namespace Nrbf
} // namespace Zorvik
