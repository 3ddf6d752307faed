// The write services of the school base and the business rules that run inside them.
// Declares its start-up units (after those of the libraries below it), in dependency order.
#pragma once
namespace ql::services {
void DeclarerUnites();
}
