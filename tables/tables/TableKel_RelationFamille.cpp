#include "tables/tables/TableKel_RelationFamille.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Famille.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SousFamille.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRFam = TypeRelationFamille;

TXiRelationFamille_Base::TXiRelationFamille_Base(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves,
                                                 TXiFamille* AFamilles, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                                 TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                                                 TXiSousFamille* ASousFamilles)
    : FClasses(AClasses),
      FCours(ACours),
      FEleves(AEleves),
      FFamilles(AFamilles),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles),
      FSousFamilles(ASousFamilles) {
  IndexSousFamilleElement = DeclarerIndex(true, {u"NumeroSousFamille", u"NumeroElement", u"GenreFamilleElement"});
  IndexElementFamille = DeclarerIndex(false, {u"NumeroElement", u"GenreFamilleElement", u"NumeroFamille"});
  IndexElement = DeclarerIndex(false, {u"NumeroElement", u"GenreFamilleElement"});
  IndexFamille = DeclarerIndex(false, {u"NumeroFamille"});
}

void TXiRelationFamille_Base::DeclarerReferences() {
  TXiClientServeur<TRFam>::DeclarerReferences();
  DeclarerReference(u"NumeroFamille", FFamilles, false);
  DeclarerReference(u"NumeroSousFamille", FSousFamilles, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreFamille>(), false, false, u"GenreFamilleElement", u"NumeroElement");
}

Cardinal TXiRelationFamille_Base::ChercherParSousFamilleElementGenreFamilleElement(Cardinal ASousFamille,
                                                                                   Cardinal AElement,
                                                                                   TypeGenreFamille AGenre) {
  return ChercherPar(IndexSousFamilleElement, &TRFam::NumeroSousFamille, ASousFamille, &TRFam::NumeroElement, AElement,
                     &TRFam::GenreFamilleElement, AGenre);
}

std::vector<Cardinal> TXiRelationFamille::ListeParSousFamille(Cardinal ASousFamille) {
  return ListePar(IndexSousFamilleElement, &TRFam::NumeroSousFamille, ASousFamille);
}

std::vector<Cardinal> TXiRelationFamille::ListeParElementGenreFamilleElement(Cardinal AElement,
                                                                            TypeGenreFamille AGenre) {
  return ListePar(IndexElement, &TRFam::NumeroElement, AElement, &TRFam::GenreFamilleElement, AGenre);
}

std::vector<Cardinal> TXiRelationFamille::ListeParFamille(Cardinal AFamille) {
  return ListePar(IndexFamille, &TRFam::NumeroFamille, AFamille);
}

std::vector<Cardinal> TXiRelationFamille::ArticlesParElementGenreFamilleElement(Cardinal AFamille, Cardinal AElement,
                                                                               TypeGenreFamille AGenre) {
  return SelectionPar(
      IndexElement, [&](Cardinal, const TRFam& AContenu) { return AContenu.NumeroFamille == AFamille; },
      &TRFam::NumeroElement, AElement, &TRFam::GenreFamilleElement, AGenre);
}

std::vector<Cardinal> TXiRelationFamille::ListeElementsDeSousFamille(Cardinal ASousFamille, TypeGenreFamille AGenre) {
  std::vector<Cardinal> elements;
  for (Cardinal n : ListeNumerosArticles()) {
    const TRFam* relation = ContenuSiExiste(*this, n);
    if (relation->NumeroSousFamille == ASousFamille && relation->GenreFamilleElement == AGenre)
      elements.push_back(relation->NumeroElement);
  }
  return elements;
}

}  // namespace ql
