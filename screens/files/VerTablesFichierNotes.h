// The tables a grade file holds (teachers and their identities, subjects, classes, pupils and
// their classes, services, assignments, grades, and the reference tables they point to), stored
// in the grade file by their record descriptions while no file format of their own is registered
// for them: each table whose tag has no instantiator at start-up gets this one, and only those
// are taken back at the end.
#pragma once

namespace ql::VerTablesFichierNotes {

void Initialiser();
void Finaliser();

}  // namespace ql::VerTablesFichierNotes
