// The query layer over the school base: read-only questions the screens, prints and services ask.
// Declares its start-up units (after those of the libraries below it), in dependency order.
#pragma once
namespace ql::queries {
void DeclarerUnites();
}
