/*
 * Turns byte strings into digests, gzip data, percent-encoded text and GUIDs, with Qt and zlib
 * doing the work. The functions share no state and keep nothing between calls. Compression and
 * decompression run wholly in memory over a stream that borrows the caller's bytes.
 */
#include "platform/digests.h"

#include "platform/qt_text.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <fmt/format.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace spades {

namespace {

// Adding 16 to the window size is how zlib is asked for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
// 67,108,864 bytes. A small input can unpack to a vast output, so Gunzip gives up beyond this
// instead of filling memory.
constexpr std::size_t kMaxUnpackedBytes = std::size_t{64} << 20;

// The stream points into `bytes`, which must outlive it. Zeroing the rest makes zlib use its
// default allocator.
z_stream StreamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

std::string Md5Hex(std::string_view bytes) {
    return QCryptographicHash::hash(ToQBytes(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string HmacSha1Hex(std::string_view key, std::string_view message) {
    const QByteArray code =
        QMessageAuthenticationCode::hash(ToQBytes(message), ToQBytes(key), QCryptographicHash::Sha1);
    return code.toHex().toStdString();
}

std::string Gzip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();

    // The bound is enough for the whole output, so a single call with Z_FINISH completes the
    // stream; the string is then cut to the length really used.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();

    std::string unpacked;
    std::array<char, 4096> chunk{};
    int status = Z_OK;
    // Input that breaks off or is damaged ends the loop with an error status, and passing the size
    // limit ends it with Z_OK. Only Z_STREAM_END means that the member was complete.
    while (status == Z_OK && unpacked.size() <= kMaxUnpackedBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return unpacked;
}

std::string EscapeUrl(std::string_view text) {
    // Works on bytes, so a UTF-8 "é" becomes "%C3%A9" and a space "%20".
    return ToQBytes(text).toPercentEncoding().toStdString();
}

std::string UnescapeUrl(std::string_view text) {
    // Only "%" sequences are decoded; a "+" stays a plus.
    return QByteArray::fromPercentEncoding(ToQBytes(text)).toStdString();
}

// Six of the 128 bits give way to the version and the variant, so the third group starts with 4
// and the fourth with 8, 9, a or b. Two zeros give "00000000-0000-4000-8000-000000000000".
// Device::DeviceId relies on the 36 lower-case characters.
std::string GuidText(std::uint64_t high, std::uint64_t low) {
    const std::uint64_t version = 0x4000 | (high & 0x0FFF);
    const std::uint64_t variant = 0x8000 | ((low >> 48) & 0x3FFF);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, version, variant,
                       low & 0xFFFF'FFFF'FFFF);
}

} // namespace spades
