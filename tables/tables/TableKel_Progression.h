// Progressions: teaching plans of one subject at one level, made of folders of course contents
// and work to do. No progression names the reserved empty subject once the base is loaded.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMatiere;
class TXiNiveau;

struct TypeProgression {
  Cardinal Ident = 0;
  String Titre;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroMatiere = 0;
  String ReferenceBO;  // the official curriculum text the plan follows
};
QL_RECORD(TypeProgression, Ident, Titre, NumeroNiveau, NumeroMatiere, ReferenceBO)

class TXiProgression_Base : public TXiClientServeur<TypeProgression> {
  QL_CLASS(TXiProgression_Base, TXiClientServeur<TypeProgression>)

 public:
  TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux);
  void DeclarerReferences() override;
  void ApresChargement() override;

  // Every progression by title (then level and subject).
  std::vector<Cardinal> ListeParTitre() { return IndexTitre->ListeNumeros(); }

  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;

 protected:
  TIndexComparaison<TypeProgression>* IndexTitre;          // N (Titre, NumeroNiveau, NumeroMatiere)
  TIndexComparaison<TypeProgression>* IndexNiveauMatiere;  // N (NumeroNiveau, NumeroMatiere)
  TIndexComparaison<TypeProgression>* IndexMatiere;        // N (NumeroMatiere)
};

class TXiProgression : public TXiProgression_Base {
  QL_CLASS(TXiProgression, TXiProgression_Base)

 public:
  using TXiProgression_Base::TXiProgression_Base;

  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  // By subject.
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  std::vector<Cardinal> ListeParNiveauMatiere(Cardinal ANiveau, Cardinal AMatiere);
};

}  // namespace ql
