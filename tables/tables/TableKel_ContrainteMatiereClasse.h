// Constraints between two subjects within a class (or every class), read by the timetable
// placement and its diagnostics.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_IncompatibiliteMatiereClasse.h"

namespace ql {

class TXiClasse;
class TXiMatiere;

struct TypeContrainteMatiereClasse {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;  // 0: every class
  Cardinal NumeroMatiere1 = 0;
  Cardinal NumeroMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite{};
  Cardinal MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee{};
};
QL_RECORD(TypeContrainteMatiereClasse, Ident, NumeroClasse, NumeroMatiere1, NumeroMatiere2, Incompatibilite, MaxHeures,
          GenreSuccessionImposee)

class TXiContrainteMatiereClasse_Base : public TXiClientServeur<TypeContrainteMatiereClasse> {
  QL_CLASS(TXiContrainteMatiereClasse_Base, TXiClientServeur<TypeContrainteMatiereClasse>)

 public:
  TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);
  void DeclarerReferences() override;
  // From then on neither the reserved empty class nor the reserved empty subject may be named.
  void ApresChargement() override;

 protected:
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
  using TIndex = TIndexComparaison<TypeContrainteMatiereClasse>;
  TIndex* IndexClasseMatieresIncompatibilite;  // U (NumeroClasse, NumeroMatiere1, NumeroMatiere2, Incompatibilite)
  TIndex* IndexMatieresClasse;                 // N (NumeroMatiere1, NumeroMatiere2, NumeroClasse)
  TIndex* IndexClasseMatiere2Incompatibilite;  // N (NumeroClasse, NumeroMatiere2, Incompatibilite)
  TIndex* IndexMatiere2;                       // N (NumeroMatiere2)
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
  QL_CLASS(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)

 public:
  using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

  // Kind Rien, no imposed succession.
  void InitialiserArticle(TypeContrainteMatiereClasse& AContenu) override;

  // By second subject, then kind.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParMatiere1(Cardinal AMatiere);
  std::vector<Cardinal> ListeParMatiere2(Cardinal AMatiere);
  // Constraints where the subject is first or second, each once, by number.
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  bool ChercherParClasseMatiere1Matiere2Incompatibilite(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                                                        TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                                        Cardinal& ANumero);
  bool ExisteParClasseMatiere1Matiere2Incompatibilite(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                                                      TypeIncompatibiliteMatiereClasse AIncompatibilite);
  // The same constraint with the subjects swapped; false for one subject twice or an oriented kind.
  bool ChercherSymetrique(const TypeContrainteMatiereClasse& AContenu, Cardinal& ANumero);
};

}  // namespace ql
