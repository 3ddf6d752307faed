// Declares the start-up units of the print engine, after those of the libraries it links.
#pragma once
namespace ql::print {
void DeclarerUnites();
}
