// The addresses of the national-import pupils, held in memory only while a base is open: a second
// table of contact-details records, never written to the base file.
#pragma once

#include <vector>

#include "tables/tables/TableKel_Coordonnees.h"

namespace ql {

class TXiCoordonneesMemoire_Base : public TXiClientServeur<TypeCoordonnees> {
  QL_CLASS(TXiCoordonneesMemoire_Base, TXiClientServeur<TypeCoordonnees>)

 public:
  TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles);
  void DeclarerReferences() override;

 protected:
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
  TIndexComparaison<TypeCoordonnees>* IndexDepartement;  // N (NumeroDepartement)
  TIndexComparaison<TypeCoordonnees>* IndexPays;         // N (NumeroPays)
  TIndexComparaison<TypeCoordonnees>* IndexVille;        // N (NumeroVille)
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
  QL_CLASS(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)

 public:
  using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;
  // Its identifiers need not be unique.
  TypeModeIndexation ModeIndexationIdent() override { return TypeModeIndexation::modeNonUnique; }
  std::vector<Cardinal> ListeParPays(Cardinal APays);
  std::vector<Cardinal> ListeParVille(Cardinal AVille);
};

}  // namespace ql
