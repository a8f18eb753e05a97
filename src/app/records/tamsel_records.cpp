/*
 * Expands two lists of records into one object with a field for each record, and into the
 * accessors that return those fields. An entry in a list is enough to give its record storage, a
 * place in one of the two vectors and an accessor. The world holds the single object, so every
 * caller sees the same records.
 */
#include "app/records/record_kinds.h"
#include "app/records/tamsel.h"
#include "engine/world.h"

namespace spades {
namespace {

#define SPADES_LOCAL_FIELD(Type, Name, first, storage)                                                                 \
    AppRecord<Type> _##Name{RecordInfo{#Name, false, ERecordStorage::storage}, first};
// The record's name is the text of its identifier, and remote configuration is looked up by that
// name, so renaming an entry changes its key.
#define SPADES_REMOTE_FIELD(Type, Name) AppRecord<Type> _##Name{RecordInfo{#Name, true}, Type::GetDefault()};
#define SPADES_FIELD_ADDRESS(Type, Name, ...) &_##Name,

// The vectors point at fields of this very object, so it must not be copied or moved.
struct Records {
    SPADES_LOCAL_RECORDS(SPADES_LOCAL_FIELD)
    SPADES_REMOTE_RECORDS(SPADES_REMOTE_FIELD)

    const std::vector<BaseRecord*> Local{SPADES_LOCAL_RECORDS(SPADES_FIELD_ADDRESS)};
    const std::vector<BaseRecord*> Remote{SPADES_REMOTE_RECORDS(SPADES_FIELD_ADDRESS)};
};

} // namespace

#define SPADES_DEFINE_RECORD(Type, Name, ...)                                                                          \
    BaseAppRecord<Type>& Tamsel::Name() {                                                                              \
        return World::Get<Records>()._##Name;                                                                          \
    }
SPADES_LOCAL_RECORDS(SPADES_DEFINE_RECORD)
SPADES_REMOTE_RECORDS(SPADES_DEFINE_RECORD)

const std::vector<BaseRecord*>& Tamsel::GetLocalRecords() {
    return World::Get<Records>().Local;
}

const std::vector<BaseRecord*>& Tamsel::GetRemoteRecords() {
    return World::Get<Records>().Remote;
}

} // namespace spades
