// Pupils' options: the insertion that shifts the following options (and gives up as a whole),
// the one that replaces the option found at a position, the options given to a list of pupils,
// and the array forms that count no success.
#include <gtest/gtest.h>

#include <vector>

#include "database/services/ServiceKel_RelationMatiereEleve.h"
#include "tables/tables/TableKel_RelationMatiereEleve.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ImplServiceKel_RelationMatiereEleveTests {

using namespace essai_services;
using O = TypeOptionOperationTableau;
using M = TypeModaliteDElection;
constexpr TypeGenreAnnee EnCours = TypeGenreAnnee::IA_EnCours;

struct Options {
  Options() {
    Eleve = b.Eleve(u"Alice");
    for (int i = 0; i < 14; ++i) Matieres.push_back(b.Matiere(u"M" + IntToStr(i), 0));
  }
  IPtr<IServiceRelationMatiereEleve> Service() const { return b.Service<IServiceRelationMatiereEleve>(); }
  void Donner(std::size_t AMatiere, Cardinal AOrdre, M AModalite = M::Normale) {
    Cardinal n = 0;
    Service()->Creer(Matieres[AMatiere], Eleve, AOrdre, EnCours, AModalite, n);
  }
  // (subject index, modality) by position 1, 2, ...
  std::vector<std::pair<std::size_t, M>> Lire() const {
    std::vector<std::pair<std::size_t, M>> r;
    TypeRelationMatiereEleve lu;
    for (const Cardinal n : b.Base->XiRelationMatiereEleve->SelectionParGenreAnneeEleveOrdre(Eleve, EnCours, 0)) {
      b.Base->XiRelationMatiereEleve->LireVerifie(n, lu);
      EXPECT_EQ(lu.Ordre, r.size() + 1);
      for (std::size_t i = 0; i < Matieres.size(); ++i)
        if (Matieres[i] == lu.NumeroMatiere) r.push_back({i, lu.ModaliteDElection});
    }
    return r;
  }
  BaseServicesEssai b;
  Cardinal Eleve;
  std::vector<Cardinal> Matieres;
};

TEST(ServiceRelationMatiereEleve, InsertionShiftsTheFollowingOptions) {
  Options o;
  o.Donner(0, 1);
  o.Donner(1, 2);
  o.Donner(2, 3);
  Cardinal cree = 0;
  o.Service()->AjouterMatiereALEleveVD(o.Matieres[3], o.Eleve, 2, EnCours, false, M::Facultative, cree);
  EXPECT_NE(cree, 0u);
  EXPECT_EQ(o.Lire(), (std::vector<std::pair<std::size_t, M>>{
                          {0, M::Normale}, {3, M::Facultative}, {1, M::Facultative}, {2, M::Facultative}}));
  // A subject the pupil has: nothing changes, the number given back is left alone.
  cree = 77;
  o.Service()->AjouterMatiereALEleveVD(o.Matieres[1], o.Eleve, 1, EnCours, false, M::Obligatoire, cree);
  EXPECT_EQ(cree, 77u);
  EXPECT_EQ(o.Lire().size(), 4u);
  // Re-initialised first: the subject is created alone at its position.
  o.Service()->AjouterMatiereALEleveVD(o.Matieres[1], o.Eleve, 1, EnCours, true, M::Obligatoire, cree);
  EXPECT_EQ(o.Lire(), (std::vector<std::pair<std::size_t, M>>{{1, M::Obligatoire}}));
}

TEST(ServiceRelationMatiereEleve, TheTwelfthOptionIsPushedOut) {
  Options o;
  for (Cardinal k = 1; k <= 12; ++k) o.Donner(k - 1, k);
  Cardinal cree = 0;
  o.Service()->AjouterMatiereALEleveVD(o.Matieres[13], o.Eleve, 12, EnCours, false, M::Normale, cree);
  const auto options = o.Lire();
  ASSERT_EQ(options.size(), 12u);
  EXPECT_EQ(options[11].first, 13u);
  EXPECT_EQ(cree, 0u);
}

TEST(ServiceRelationMatiereEleve, ReplacementAtAPositionOrAfterIt) {
  Options o;
  o.Donner(0, 1);
  o.Donner(1, 5);
  Cardinal cree = 9;
  o.Service()->AjouterMatiereALEleveTYM(o.Matieres[2], o.Eleve, 3, EnCours, M::Extra, cree);
  EXPECT_EQ(cree, 0u);
  TypeRelationMatiereEleve lu;
  o.b.Base->XiRelationMatiereEleve->LireVerifie(
      o.b.Base->XiRelationMatiereEleve->ChercherParGenreAnneeEleveOrdre(EnCours, o.Eleve, 5), lu);
  EXPECT_EQ(lu.NumeroMatiere, o.Matieres[2]);
  o.Service()->AjouterMatiereALEleveTYM(o.Matieres[3], o.Eleve, 7, EnCours, M::Extra, cree);
  EXPECT_NE(cree, 0u);
  try {
    o.Service()->AjouterMatiereALEleveTYM(o.Matieres[4], o.Eleve, 13, EnCours, M::Extra, cree);
    ADD_FAILURE();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
  }
}

TEST(ServiceRelationMatiereEleve, OptionsGivenToAListOfPupils) {
  Options o;
  const Cardinal bruno = o.b.Eleve(u"Bruno");
  o.Donner(0, 1);  // Alice has it already: refused by the table
  const Cardinal eleves[] = {bruno, o.Eleve, 999};
  std::vector<Cardinal> crees;
  const IPtr<IResultat> r = o.Service()->CreerDepuisTableauEleves(o.Matieres[0], TOpenArray<Cardinal>(eleves, 3), 2,
                                                                  EnCours, M::Normale, crees, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"Erreur à l'affectation des options des élèves");
  IPtr<IResultatOperationTableau> t;
  ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
  EXPECT_EQ(t->GetElementsEnErreur(), (TCardinalDynArray{o.Eleve, 999}));
  ASSERT_EQ(crees.size(), 1u);
  TypeRelationMatiereEleve lu;
  o.b.Base->XiRelationMatiereEleve->LireVerifie(crees[0], lu);
  EXPECT_EQ(lu.NumeroEleve, bruno);

  const Cardinal tableau[] = {crees[0], 999};
  const IPtr<IResultat> s = o.Service()->SupprimerTableau(TOpenArray<Cardinal>(tableau, 2), O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(Supports<IResultatOperationTableau>(s.get(), t));
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_FALSE(o.b.Base->XiRelationMatiereEleve->ArticleExiste(crees[0]));
  // A kind out of range from a caller is refused before anything is stored.
  Cardinal n = 0;
  EXPECT_THROW(o.Service()->Creer(o.Matieres[5], bruno, 1, static_cast<TypeGenreAnnee>(7), M::Normale, n), ERangeError);
}

}  // namespace ImplServiceKel_RelationMatiereEleveTests
}  // namespace ql
