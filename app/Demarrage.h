// Declares the start-up units of the application frame (after the user interface's).
#pragma once
namespace ql::app {
void DeclarerUnites();
}
