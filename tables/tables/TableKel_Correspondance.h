// Correspondences between the labels of the timetable product and the identifiers of the base's
// subjects, teachers, classes and groups.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_CorrespondanceRessourceTym.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;

struct TypeCorrespondance {
  Cardinal Ident = 0;
  Cardinal IdentVER = 0;
  String Libelle1Tym;
  String Libelle2Tym;
  TypeCorrespondanceRessourceTym Genre{};
};
QL_RECORD(TypeCorrespondance, Ident, IdentVER, Libelle1Tym, Libelle2Tym, Genre)

class TXiCorrespondance_Base : public TXiClientServeur<TypeCorrespondance> {
  QL_CLASS(TXiCorrespondance_Base, TXiClientServeur<TypeCorrespondance>)

 public:
  TXiCorrespondance_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeCorrespondance>* IndexLibelles;    // U (Libelle1Tym, Libelle2Tym, Genre)
  TIndexComparaison<TypeCorrespondance>* IndexGenreIdent;  // N (Genre, IdentVER)
};

class TXiCorrespondance : public TXiCorrespondance_Base {
  QL_CLASS(TXiCorrespondance, TXiCorrespondance_Base)

 public:
  using TXiCorrespondance_Base::TXiCorrespondance_Base;

  // The correspondences of one record of the base.
  std::vector<Cardinal> ListeParGenreVER(TypeCorrespondanceRessourceTym AGenre, Cardinal AIdent);
};

}  // namespace ql
