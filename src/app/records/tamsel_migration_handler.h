#pragma once

// Moves the progress of earlier versions into the record store.
namespace spades::TamselMigrationHandler {

// Called at every start, after the session has started. The old files go only once the store has been written.
void TryMigrate();

} // namespace spades::TamselMigrationHandler
