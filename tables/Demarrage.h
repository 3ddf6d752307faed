// Declares the start-up units of the school tables (after the engine's), in dependency order.
#pragma once
namespace ql::tables {
void DeclarerUnites();
}
