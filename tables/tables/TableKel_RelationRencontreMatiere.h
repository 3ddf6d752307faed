// The subjects of a parent-teacher meeting: the subject found, or one the user chose instead.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiMatiere;
class TXiRencontre;

struct TypeRelationRencontreMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroRencontre = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroMatiereUtilisateur = 0;
};
QL_RECORD(TypeRelationRencontreMatiere, Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur)

class TXiRelationRencontreMatiere_Base : public TXiClientServeur<TypeRelationRencontreMatiere> {
  QL_CLASS(TXiRelationRencontreMatiere_Base, TXiClientServeur<TypeRelationRencontreMatiere>)

 public:
  TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres, TXiRencontre* ARencontres);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreIndexRencontreMatiere(const TypeRelationRencontreMatiere& AContenu) = 0;

 protected:
  TXiMatiere* FMatieres;
  TXiRencontre* FRencontres;
  using TIndex = TIndexComparaison<TypeRelationRencontreMatiere>;
  TIndex* IndexRencontreMatiere;     // by filter (NumeroRencontre, NumeroMatiere)
  TIndex* IndexMatiere;              // N (NumeroMatiere)
  TIndex* IndexMatiereUtilisateur;   // N (NumeroMatiereUtilisateur)
};

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
  QL_CLASS(TXiRelationRencontreMatiere, TXiRelationRencontreMatiere_Base)

 public:
  using TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base;

  // A subject once per meeting; any number of relations without subject.
  TypeModeIndexation FiltreIndexRencontreMatiere(const TypeRelationRencontreMatiere& AContenu) override;

  std::vector<Cardinal> ListeParRencontre(Cardinal ARencontre);
  std::vector<Cardinal> ListeParRencontreMatiere(Cardinal ARencontre, Cardinal AMatiere);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParMatiereUtilisateur(Cardinal AMatiere);
  // The distinct non-zero subjects found, ascending.
  std::vector<Cardinal> NumerosMatiereDeLaRencontre(Cardinal ARencontre);
  // The user's subject, else the subject found, each once; none for a relation whose user
  // subject is the default subject. ATrie: by label then code, else ascending.
  std::vector<Cardinal> MatieresDeLaRencontre(Cardinal ARencontre, bool ATrie);
  // Ascending: the relations without subject whose user subject is 0 or the default subject.
  std::vector<Cardinal> RelationsSansMatiere(Cardinal ARencontre);
};

}  // namespace ql
