// Declares the start-up units of the platform layer, in order.
#pragma once
namespace ql::platform {
void DeclarerUnites();
}
