// Declares the start-up units of the record-table engine (after the foundation's), in dependency
// order.
#pragma once
namespace ql::engine {
void DeclarerUnites();
}
