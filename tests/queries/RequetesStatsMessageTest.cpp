// Web connections counted per day and per month; labels of letter and SMS templates.
#include <gtest/gtest.h>

#include "queries/data/RequetesCP_Message.h"
#include "queries/data/Requetes_StatsUtilisateurInternet.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_StatsUtilisateurInternet.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesStatsMessageTest {

using namespace BaseRequetesEssai;

class RequetesStatsMessageTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();

  Cardinal Responsable(const char16_t* ANom) {
    TypeResponsable r = Base->XiResponsable->NouvelArticle();
    r.Nom = ANom;
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = r.NumeroAuthentifiantCAS = 0;
    return Creer(Base->XiResponsable, r);
  }
  void Connexions(Cardinal AUtilisateur, Integer AMois, std::initializer_list<Integer> AJours) {
    TypeStatsUtilisateurInternet s = Base->XiStatsUtilisateurInternet->NouvelArticle();
    s.Espace = TypeGenreEspace::Espace_Parent;
    s.NumeroUtilisateur = AUtilisateur;
    TypeDomaineJours jours;
    for (Integer j : AJours) jours.Include(TypeIntervalleDomaineJours(j));
    s.Connexion.SetValeur(AMois - 1, jours);
    ASSERT_NE(Creer(Base->XiStatsUtilisateurInternet, s), 0u);
  }
};

TEST_F(RequetesStatsMessageTest, ConnexionsParJourEtParMois) {
  const Cardinal un = Responsable(u"UN"), deux = Responsable(u"DEUX");
  ASSERT_NE(un, 0u);
  ASSERT_NE(deux, 0u);
  Connexions(un, 10, {3, 4});
  Connexions(deux, 10, {4});
  std::array<Integer, 31> jours{};
  Base->RequetesStatsUtilisateurInternet->GetConnexionsParJour(TypeGenreEspace::Espace_Parent, 10, jours);
  EXPECT_EQ(jours[2], 1);
  EXPECT_EQ(jours[3], 2);
  EXPECT_EQ(jours[4], 0);
  Base->RequetesStatsUtilisateurInternet->GetConnexionsParJour(TypeGenreEspace::Espace_Parent, 13, jours);
  EXPECT_EQ(jours[3], 0);
  std::array<std::pair<Integer, Integer>, 12> mois{};
  Base->RequetesStatsUtilisateurInternet->GetConnexionsParMois(TypeGenreEspace::Espace_Parent, true, mois);
  EXPECT_EQ(mois[9], std::make_pair(3, 1));
  Base->RequetesStatsUtilisateurInternet->GetConnexionsParMois(TypeGenreEspace::Espace_Parent, false, mois);
  EXPECT_EQ(mois[9], std::make_pair(2, 1));
  EXPECT_EQ(mois[0], std::make_pair(0, 0));
  Base->RequetesStatsUtilisateurInternet->GetConnexionsParMois(TypeGenreEspace::Espace_Eleve, false, mois);
  EXPECT_EQ(mois[9], std::make_pair(0, 0));
}

TEST_F(RequetesStatsMessageTest, ModeleSupprime) {
  String t = u"avant";
  Base->RequetesMessage->StrLibelleLettreType(999, true, t);
  EXPECT_EQ(t, u"Supprimé");
  Base->RequetesMessage->StrLibelleLettreType(999, false, t);
  EXPECT_EQ(t, u"");
  Base->RequetesMessage->StrLibelleLettreTypeOuDefaut(999, u"Aucun", t);
  EXPECT_EQ(t, u"Aucun");
  Base->RequetesMessage->GetFichierLettreType(999, t);
  EXPECT_EQ(t, u"");
  Base->RequetesMessage->StrLibelleSMSType(0, t);
  EXPECT_EQ(t, u"");
}

}  // namespace RequetesStatsMessageTest
}  // namespace ql
