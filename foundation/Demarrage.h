// Declares the start-up units of the foundation (after the platform's), in dependency order.
#pragma once
namespace ql::foundation {
void DeclarerUnites();
}
