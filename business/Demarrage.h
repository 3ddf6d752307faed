// The business rules over the current base: walks, grading periods, the connected user and rights,
// the success-flag wrappers of the services, the product's business objects and display modules.
// Declares its start-up units (after those of the libraries below it), in dependency order.
#pragma once
namespace ql::business {
void DeclarerUnites();
}
