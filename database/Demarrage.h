// Declares the start-up units of the school base's assembly and parameters (after the school
// tables'), in dependency order.
#pragma once
namespace ql::database {
void DeclarerUnites();
}
