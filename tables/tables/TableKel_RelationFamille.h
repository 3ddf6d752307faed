// The filing of one entity (class, pupil, subject, teacher, group, room or course) under a
// sub-family; an entity is filed at most once under a sub-family.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreFamille.h"

namespace ql {

class TXiClasse;
class TXiCours;
class TXiEleve;
class TXiFamille;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSalle;
class TXiSousFamille;

struct TypeRelationFamille {
  Cardinal Ident = 0;
  Cardinal NumeroElement = 0;  // in the table of its kind
  Cardinal NumeroFamille = 0;
  Cardinal NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement{};
};
QL_RECORD(TypeRelationFamille, Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement)

class TXiRelationFamille_Base : public TXiClientServeur<TypeRelationFamille> {
  QL_CLASS(TXiRelationFamille_Base, TXiClientServeur<TypeRelationFamille>)

 public:
  TXiRelationFamille_Base(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves, TXiFamille* AFamilles,
                          TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                          TXiSousFamille* ASousFamilles);
  void DeclarerReferences() override;

  Cardinal ChercherParSousFamilleElementGenreFamilleElement(Cardinal ASousFamille, Cardinal AElement,
                                                            TypeGenreFamille AGenre);

 protected:
  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiEleve* FEleves;
  TXiFamille* FFamilles;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TXiSousFamille* FSousFamilles;
  using TIndex = TIndexComparaison<TypeRelationFamille>;
  TIndex* IndexSousFamilleElement;  // U (NumeroSousFamille, NumeroElement, GenreFamilleElement)
  TIndex* IndexElementFamille;      // N (NumeroElement, GenreFamilleElement, NumeroFamille)
  TIndex* IndexElement;             // N (NumeroElement, GenreFamilleElement)
  TIndex* IndexFamille;             // N (NumeroFamille)
};

class TXiRelationFamille : public TXiRelationFamille_Base {
  QL_CLASS(TXiRelationFamille, TXiRelationFamille_Base)

 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;

  std::vector<Cardinal> ListeParSousFamille(Cardinal ASousFamille);
  std::vector<Cardinal> ListeParElementGenreFamilleElement(Cardinal AElement, TypeGenreFamille AGenre);
  std::vector<Cardinal> ListeParFamille(Cardinal AFamille);
  // The entity's filings under that family.
  std::vector<Cardinal> ArticlesParElementGenreFamilleElement(Cardinal AFamille, Cardinal AElement,
                                                              TypeGenreFamille AGenre);
  // The entities (not the filings) of that kind under the sub-family, in filing number order.
  std::vector<Cardinal> ListeElementsDeSousFamille(Cardinal ASousFamille, TypeGenreFamille AGenre);
};

}  // namespace ql
