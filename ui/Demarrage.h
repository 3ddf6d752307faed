// Declares the start-up units of the user-interface library (after the foundation's).
#pragma once
namespace ql::ui {
void DeclarerUnites();
}
