// Declares the start-up units of the screens, after those of the libraries they link. The program
// declares these, so every library of the tree starts.
#pragma once
namespace ql::screens {
void DeclarerUnites();
}
