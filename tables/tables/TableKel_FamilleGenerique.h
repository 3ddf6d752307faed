// Families of ready-made appreciations, each of a kind, belonging to a teacher or to all (0).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreFamilleGenerique.h"

namespace ql {

class TXiProfesseur;

struct TypeFamilleGenerique {
  Cardinal Ident = 0;
  TypeGenreFamilleGenerique Genre{};
  Cardinal NumeroProfesseur = 0;
  String Libelle;
};
QL_RECORD(TypeFamilleGenerique, Ident, Genre, NumeroProfesseur, Libelle)

class TXiFamilleGenerique_Base : public TXiClientServeur<TypeFamilleGenerique> {
  QL_CLASS(TXiFamilleGenerique_Base, TXiClientServeur<TypeFamilleGenerique>)

 public:
  explicit TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

  TXiProfesseur* FProfesseurs;

 protected:
  TIndexComparaison<TypeFamilleGenerique>* IndexGenreLibelleProfesseur;  // U (Genre, Libelle, NumeroProfesseur)
  TIndexComparaison<TypeFamilleGenerique>* IndexProfesseur;              // N (NumeroProfesseur)
};

class TXiFamilleGenerique : public TXiFamilleGenerique_Base {
  QL_CLASS(TXiFamilleGenerique, TXiFamilleGenerique_Base)

 public:
  using TXiFamilleGenerique_Base::TXiFamilleGenerique_Base;
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur) {
    return OutilsTables::ListePar(IndexProfesseur, &TypeFamilleGenerique::NumeroProfesseur, AProfesseur);
  }
};

}  // namespace ql
