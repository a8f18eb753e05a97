/*
 * Turns the bytes of a WAV file into a clip. FromWav finds the format and data chunks through
 * FindChunk, decodes their fields with LittleEndian, and copies samples only once every check has
 * passed. LittleEndian checks no bounds itself, so its callers make sure of the sizes first.
 */
#include "engine/audio/audio_clip.h"

namespace spades {
namespace {

constexpr size_t TagSize = 4;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FileHeaderSize = 12;
constexpr size_t FormatSize = 16;
constexpr size_t BytesPerSample = 2;
constexpr std::uint32_t PlainPcm = 1;
constexpr std::uint32_t HighestSampleRate = 384000;

// Starts from the last byte, the most significant: 44 AC in hexadecimal gives AC44, or 44100. The
// cast to unsigned char keeps bytes from 80 up from being sign-extended. At most 4 bytes fit.
std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    std::uint32_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The content of the first chunk with this tag; empty when there is none or it is cut short.
std::string_view FindChunk(std::string_view file, std::string_view tag) {
    for (size_t offset = FileHeaderSize; offset + ChunkHeaderSize <= file.size();) {
        const size_t size = LittleEndian(file, offset + TagSize, 4);
        const std::string_view content = file.substr(offset + ChunkHeaderSize, size);
        // substr stops at the end of the file, so content shorter than its stated size means a
        // chunk that was cut short.
        if (content.size() < size)
            break;
        if (file.substr(offset, TagSize) == tag)
            return content;
        // Chunks start on even offsets.
        offset += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

AudioClipPtr AudioClip::FromWav(std::string_view bytes) {
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    // The format size is tested first: a chunk that long implies a file long enough for the substr
    // further on, which throws when it starts past the end.
    if (format.size() < FormatSize || !bytes.starts_with("RIFF") || bytes.substr(ChunkHeaderSize, TagSize) != "WAVE")
        return nullptr;

    const std::uint32_t encoding = LittleEndian(format, 0, 2);
    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t sampleRate = LittleEndian(format, 4, 4);
    const std::uint32_t bitsPerSample = LittleEndian(format, 14, 2);
    if (encoding != PlainPcm || bitsPerSample != BytesPerSample * 8 || (channels != 1 && channels != 2))
        return nullptr;
    // The data must consist of whole frames, 4 bytes each in stereo. A rate of zero would make
    // Length divide by zero.
    if (sampleRate == 0 || sampleRate > HighestSampleRate || data.empty() || data.size() % (channels * BytesPerSample))
        return nullptr;

    AudioClip clip;
    clip._Channels = static_cast<int>(channels);
    clip._SampleRate = static_cast<int>(sampleRate);
    clip._Samples.resize(data.size() / BytesPerSample);
    // Kept apart from the samples because Length is still needed after LetGoOfSamples has emptied
    // them. 88200 stereo samples make 44100 frames.
    clip._Frames = clip._Samples.size() / channels;
    for (size_t i = 0; i < clip._Samples.size(); ++i)
        clip._Samples[i] = static_cast<std::int16_t>(LittleEndian(data, i * BytesPerSample, BytesPerSample));
    return std::make_shared<const AudioClip>(std::move(clip));
}

float AudioClip::Length() const {
    return static_cast<float>(_Frames) / static_cast<float>(_SampleRate);
}

} // namespace spades
