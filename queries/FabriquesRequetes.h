// The query layer's makers, installed into the school base at start-up: the base creates each
// query object once, at its place in the order of the query objects, from its own members.
#pragma once

namespace ql::FabriquesRequetes {

// Start-up: installs one maker per query class built so far.
void Initialiser();
// Removes them.
void Finaliser();

}  // namespace ql::FabriquesRequetes
