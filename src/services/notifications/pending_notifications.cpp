/*
 * Turns the list of pending notifications into bytes and back, and keeps them in one file.
 * Serialize builds the whole image in memory before it replaces the file; Deserialize reads the
 * file whole and takes the fields off its front. The layout is described by nothing but the
 * matching order and widths of the calls in Serialize and ReadEntry, so the two must change
 * together. Reschedule and Scheduled are not stored and come back false.
 */
#include "services/notifications/pending_notifications.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/files.h"

namespace spades {
namespace {

constexpr std::uint8_t kVersion = 1;
// A text's length goes in groups of seven bits, the lowest first; the eighth bit says that another follows.
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 1 << kGroupBits;
constexpr int kLengthBits = 32;

class BinaryWriter {
public:
    // Lowest byte first, whatever the machine's own order: the int32 258 becomes 02 01 00 00.
    template <class T>
    void Number(T value) {
        for (size_t i = 0; i < sizeof(T); ++i)
            Bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
    }

    // A length of 300 becomes AC 02: its low seven bits, 44, with the flag, then 300 >> 7 = 2.
    // Empty text is a single zero byte.
    void Text(const std::string& text) {
        size_t length = text.size();
        for (; length >= kMoreFollows; length >>= kGroupBits)
            Bytes += static_cast<char>(length | kMoreFollows);
        Bytes += static_cast<char>(length);
        Bytes += text;
    }

    std::string Bytes;
};

// Throws instead of reading past the end, so no count or length in the file can claim more than the file holds.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _Rest(bytes) {}

    template <class T>
    T Number() {
        const std::string_view bytes = Take(sizeof(T));
        std::uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        return static_cast<T>(value);
    }

    std::string Text() {
        std::uint64_t length = 0;
        // Shifts of 0, 7, 14, 21 and 28 allow five groups; a fifth that still has the flag ends in
        // the error below.
        for (int shift = 0; shift < kLengthBits; shift += kGroupBits) {
            const std::uint64_t group = Number<std::uint8_t>();
            length |= group % kMoreFollows << shift;
            if (group < kMoreFollows)
                return std::string(Take(length));
        }
        throw Error("The notifications file holds an endless length");
    }

private:
    std::string_view Take(std::uint64_t count) {
        if (count > _Rest.size())
            throw Error("The notifications file is cut short");
        // The old view is returned and the remainder stays for the next call. Both point into the
        // caller's bytes, which must outlive the reader.
        return std::exchange(_Rest, _Rest.substr(count)).substr(0, count);
    }

    std::string_view _Rest;
};

PendingNotification ReadEntry(BinaryReader& in) {
    PendingNotification entry;
    PushNotification& notification = entry.Notification;
    if (in.Number<std::uint8_t>() != 0)
        notification.ID = in.Number<std::int32_t>();
    notification.Title = in.Text();
    notification.Body = in.Text();
    notification.Data = in.Text();
    notification.BadgeNumber = in.Number<std::int32_t>();
    entry.DeliveryTime = DateTime(in.Number<std::int64_t>(), DateTimeKind::Local);
    return entry;
}

std::vector<PendingNotification> ReadEntries(BinaryReader in) {
    in.Number<std::uint8_t>();
    const auto count = in.Number<std::uint32_t>();
    std::vector<PendingNotification> entries;
    // The count reserves no memory: if it is too high, Take throws as soon as the bytes run out.
    while (entries.size() < count)
        entries.push_back(ReadEntry(in));
    return entries;
}

} // namespace

void DefaultSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
    BinaryWriter out;
    out.Number(kVersion);
    out.Number(static_cast<std::int32_t>(notifications.size()));
    for (const PendingNotification& entry : notifications) {
        const PushNotification& notification = entry.Notification;
        out.Number<std::uint8_t>(notification.ID.has_value());
        if (notification.ID)
            out.Number<std::int32_t>(*notification.ID);
        out.Text(notification.Title);
        out.Text(notification.Body);
        out.Text(notification.Data);
        out.Number<std::int32_t>(notification.BadgeNumber);
        out.Number(entry.DeliveryTime.Ticks());
    }
    Files::ReplaceOrLog(_FileName, out.Bytes);
}

std::optional<std::vector<PendingNotification>> DefaultSerializer::Deserialize() {
    std::optional<std::vector<PendingNotification>> entries;
    // Assigned after the last entry has been read, so an error halfway leaves no partial list. A
    // stored empty list gives an empty vector, not nullopt.
    if (const std::optional<std::string> bytes = Files::Read(_FileName))
        TryOrLog([&] { entries = ReadEntries(BinaryReader(*bytes)); });
    return entries;
}

} // namespace spades
