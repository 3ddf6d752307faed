// The subjects a pupil takes as options, ranked, for the current or the previous year.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreAnnee.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TXiEleve;
class TXiMatiere;

struct TypeRelationMatiereEleve {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroEleve = 0;
  Cardinal Ordre = 0;
  TypeGenreAnnee GenreAnnee{};
  TypeModaliteDElection ModaliteDElection{};
};
QL_RECORD(TypeRelationMatiereEleve, Ident, NumeroMatiere, NumeroEleve, Ordre, GenreAnnee, ModaliteDElection)

class TXiRelationMatiereEleve_Base : public TXiClientServeur<TypeRelationMatiereEleve> {
  QL_CLASS(TXiRelationMatiereEleve_Base, TXiClientServeur<TypeRelationMatiereEleve>)

 public:
  TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);
  void DeclarerReferences() override;
  // From then on no pupil may be given the reserved empty subject.
  void ApresChargement() override;

  // Both years.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);

 protected:
  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
  TIndexComparaison<TypeRelationMatiereEleve>* IndexAnneeEleveMatiere;       // U (GenreAnnee, NumeroEleve, NumeroMatiere)
  TIndexComparaison<TypeRelationMatiereEleve>* IndexAnneeEleveOrdre;         // U (GenreAnnee, NumeroEleve, Ordre)
  TIndexComparaison<TypeRelationMatiereEleve>* IndexAnneeMatiereEleve;       // N (GenreAnnee, NumeroMatiere, NumeroEleve)
  TIndexComparaison<TypeRelationMatiereEleve>* IndexMatiereAnneeEleveOrdre;  // N (NumeroMatiere, GenreAnnee, NumeroEleve, Ordre)
  TIndexComparaison<TypeRelationMatiereEleve>* IndexEleve;                   // N (NumeroEleve)
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  QL_CLASS(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)

 public:
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

  Cardinal ChercherParGenreAnneeEleveMatiere(TypeGenreAnnee AGenreAnnee, Cardinal AEleve, Cardinal AMatiere);
  Cardinal ChercherParGenreAnneeEleveOrdre(TypeGenreAnnee AGenreAnnee, Cardinal AEleve, Cardinal AOrdre);
  // The pupil's options of that year from rank AOrdreMin on, in rank order.
  std::vector<Cardinal> SelectionParGenreAnneeEleveOrdre(Cardinal AEleve, TypeGenreAnnee AGenreAnnee,
                                                         Cardinal AOrdreMin);
  // By year, pupil and rank.
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  // 0 when the relation does not exist.
  Cardinal NumeroMatiere(Cardinal ARelation) const {
    return OutilsTables::Champ(*this, ARelation, &TypeRelationMatiereEleve::NumeroMatiere);
  }
};

}  // namespace ql
