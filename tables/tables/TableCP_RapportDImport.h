// Import reports: a labelled, dated report whose content is an external XML file named after the
// label.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

class TXiFichierExterne;

struct TypeRapportDImport {
  Cardinal Ident = 0;
  String Libelle;
  TDateTime Date;
  Cardinal Createur = 0;
  Cardinal NumeroFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
QL_RECORD(TypeRapportDImport, Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs)

class TXiRapportDImport_Base : public TXiClientServeur<TypeRapportDImport> {
  QL_CLASS(TXiRapportDImport_Base, TXiClientServeur<TypeRapportDImport>)

 public:
  explicit TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes);
  void DeclarerReferences() override;

  // The kind of the external files that hold the reports.
  static constexpr Cardinal GenreFichierRapport = 8;
  // The label followed by ".xml".
  static String NomFichierRapport(const String& ALibelle);
  // The oldest report of that label; 0 when none.
  Cardinal ListeParLibelle(const String& ALibelle);
  // Whether the report's file (the name part of its external file's path, after the last "/",
  // "\" or ":") is an external file of the reports' kind; false for a missing report.
  bool FichierRapportExiste(Cardinal ANumero);

 protected:
  TXiFichierExterne* FFichiersExternes;
  TIndexComparaison<TypeRapportDImport>* IndexLibelleDate;     // N (Libelle, Date)
  TIndexComparaison<TypeRapportDImport>* IndexFichierExterne;  // N (NumeroFichierExterne)
};

class TXiRapportDImport : public TXiRapportDImport_Base {
  QL_CLASS(TXiRapportDImport, TXiRapportDImport_Base)

 public:
  using TXiRapportDImport_Base::TXiRapportDImport_Base;
};

}  // namespace ql
