#include "engine/tables/MajGlobalesTablesXi.h"

#include "engine/tables/BaseXi.h"

namespace ql {

void TMajGlobalesTablesXi::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  DeclarerGlobales();
}

void TMajGlobalesTablesXi::AjouterGlobale(Integer infos, TBaseXi** adresse) {
  FGlobales.push_back(TypeGlobaleXi{infos, nullptr, adresse, 1});
}

void TMajGlobalesTablesXi::AjouterTableauBases(std::span<TBaseXi*> tableau) {
  FGlobales.push_back(
      TypeGlobaleXi{-2, nullptr, tableau.data(), static_cast<Integer>(tableau.size())});
}

void TMajGlobalesTablesXi::AjouterTableauTables(TClass classeXi,
                                                std::span<TXiClientServeur_*> tableau) {
  FGlobales.push_back(
      TypeGlobaleXi{-1, classeXi, tableau.data(), static_cast<Integer>(tableau.size())});
}

void TMajGlobalesTablesXi::MettreAJour(Integer numero, TBaseXi* tables) {
  for (const TypeGlobaleXi& g : FGlobales) {
    if (!g.Pointeur) continue;
    if (g.Infos == -2) {
      if (numero >= 0 && numero < g.Longueur) static_cast<TBaseXi**>(g.Pointeur)[numero] = tables;
    } else if (g.Infos == -1) {
      if (numero >= 0 && numero < g.Longueur)
        static_cast<TXiClientServeur_**>(g.Pointeur)[numero] =
            tables ? tables->GetTable(g.ClasseXi) : nullptr;
    } else if (g.Infos >= 0 && g.Infos == numero) {
      *static_cast<TBaseXi**>(g.Pointeur) = tables;
    }
  }
}

}  // namespace ql
