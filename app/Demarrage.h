// Declares the start-up units of the application frame, after those of the libraries it links.
#pragma once
namespace ql::app {
void DeclarerUnites();
}
