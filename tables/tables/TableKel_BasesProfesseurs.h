// The teachers' grade files generated from the base: one record per teacher and generation, with
// what the export put in the file and what the import took back.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreImportExport.h"
#include "tables/types/Type_VecteurBaseProfesseur.h"

namespace ql {

class TXiProfesseur;

struct TypeNbInfosRecuperees {
  Cardinal NbDevoirs = 0;
  Cardinal NbNotes = 0;
  Cardinal NbAppreciations = 0;
  Cardinal NbOrientationsEleve = 0;
  TDateTime Date;
  String NomExecuteur;
};
QL_RECORD(TypeNbInfosRecuperees, NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date, NomExecuteur)
using TypeTableauInfosRecuperees = TableauEnum<TypeGenreImportExport, TypeNbInfosRecuperees>;

struct TypeBasesProfesseurs {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur{};
  TypeTableauInfosRecuperees InfosRecuperees;
};
QL_RECORD(TypeBasesProfesseurs, Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees)

class TXiBasesProfesseurs_Base : public TXiClientServeur<TypeBasesProfesseurs> {
  QL_CLASS(TXiBasesProfesseurs_Base, TXiClientServeur<TypeBasesProfesseurs>)

 public:
  explicit TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  TXiProfesseur* FProfesseurs;
  // U (NumeroProfesseur, NoGeneration, InfosRecuperees[ExportBaseProfesseur].Date)
  TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseurGeneration;
  // N (NumeroProfesseur, !InfosRecuperees[ImportBaseProfesseur].Date): last taken back first
  TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseurImport;
  TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseur;  // N (NumeroProfesseur)
};

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
  QL_CLASS(TXiBasesProfesseurs, TXiBasesProfesseurs_Base)

 public:
  using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;

  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
};

}  // namespace ql
