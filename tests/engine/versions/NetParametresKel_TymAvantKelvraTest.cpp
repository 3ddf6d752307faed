#include "engine/versions/NetParametresKel_TymAvantKelvra.h"

#include <gtest/gtest.h>

#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

using namespace ql;
namespace Places = PlacesAnciennes;
using Jeu = TypeJeuParametres;

namespace NetParametresKel_TymAvantKelvraTests {
using namespace ql::essai_parametres;
namespace {

// Reads a whole "TYM" block of that major version; the block must be consumed exactly.
Possede<TBaseEssai> LireTym(int majeure) {
  Possede<TBaseEssai> base(Construire<TBaseEssai>());
  base->SetVersions({static_cast<Byte>(majeure), 0, 0, 0}, {20, 1});
  Banc banc;
  EcrireTym(banc, majeure);
  banc.Debut();
  CreerPossede<TNetParametresTymAvantKelvra>(base.get())->Lire(banc.F.get());
  EXPECT_TRUE(banc.ToutLu());
  return base;
}

Cardinal Entier(const Journal& j, Jeu jeu, Integer place) { return j.Valeur(jeu, place).Entier; }

}  // namespace

TEST(NetParametresKel_TymAvantKelvra, TheCalendarSplitsTheWeeksIntoTheTwoWeekSets) {
  const auto base = LireTym(15);
  const TypeDomaine premier = base->J.Valeur(Jeu::Annee, Places::Domaine1).Domaine;
  const TypeDomaine second = base->J.Valeur(Jeu::Annee, Places::Domaine2).Domaine;
  EXPECT_TRUE(premier.Contient(1));
  EXPECT_TRUE(premier.Contient(52));
  EXPECT_FALSE(premier.Contient(2));
  EXPECT_TRUE(second.Contient(2));
  EXPECT_TRUE(second.Contient(51));
  EXPECT_FALSE(second.Contient(1));
  EXPECT_EQ(premier + second, TypeDomaine::Plein());
  // 12 to 19: the calendar and the import settings only.
  for (const auto& [cle, valeur] : base->J.Valeurs)
    EXPECT_NE(cle.rfind(std::to_string(static_cast<int>(Jeu::Grille)) + ":", 0), 0u) << cle;
}

TEST(NetParametresKel_TymAvantKelvra, ImportSettingsRawAndFramedGiveTheSameFields) {
  for (int majeure : {10, 11, 19}) {
    SCOPED_TRACE(majeure);
    const auto base = LireTym(majeure);
    const Journal& j = base->J;
    const Integer L = Places::LectureAutoTym;
    EXPECT_EQ(Entier(j, Jeu::TachesAuto, L + 0), 3u);
    EXPECT_EQ(j.Valeur(Jeu::TachesAuto, L + 8).DateHeure.Valeur, 0.5);
    EXPECT_EQ(Entier(j, Jeu::TachesAuto, L + 16), 15u);
    EXPECT_EQ(j.Valeur(Jeu::TachesAuto, L + 20).Texte, u"C:\\IMPORT");
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(j.Valeur(Jeu::TachesAuto, L + 280 + 8 * i).DateHeure.Valeur, 100 + i);
    EXPECT_EQ(Entier(j, Jeu::TachesAuto, L + 336), 5u);
    EXPECT_EQ(j.Valeur(Jeu::TachesAuto, L + 344).DateHeure.Valeur, 200.25);
    EXPECT_EQ(Entier(j, Jeu::TachesAuto, L + 352), 2u);
    // The record is stored once its fields are given.
    EXPECT_EQ(j.Evenements.back().substr(0, 4), majeure < 12 ? "1:30" : "6:76");
    EXPECT_EQ(Entier(j, Jeu::TachesAuto, Places::LectureAutoTymFin), 1u);
  }
}

TEST(NetParametresKel_TymAvantKelvra, GridPartOfTheOlderVersions) {
  for (int majeure : {10, 11}) {
    SCOPED_TRACE(majeure);
    const auto base = LireTym(majeure);
    const Journal& j = base->J;
    EXPECT_EQ(Entier(j, Jeu::Grille, Places::ReglageGrilleOctet), 0x11u);
    EXPECT_EQ(Entier(j, Jeu::Grille, Places::ReglageGrilleCardinal), 0x22u);
    EXPECT_EQ(Entier(j, Jeu::Grille, Places::GrilleTym + 4), 480u);
    EXPECT_EQ(Entier(j, Jeu::Grille, Places::GrilleTym + 8), 1020u);
    EXPECT_EQ(Entier(j, Jeu::Grille, Places::GrilleTym + 28), 9u);
    EXPECT_EQ(Entier(j, Jeu::Grille, Places::DureeGrilleMinutes), 90u);
    // The grid value at 32: from the raw part below 11, and again after the calendar.
    Integer fois = 0;
    for (const auto& [cle, v] : j.Valeurs) fois += cle == "1:232";
    EXPECT_EQ(fois, majeure < 11 ? 2 : 1);
  }
  // Below 11 the raw calendar is given first, then replaced by the framed one.
  const auto base = LireTym(10);
  std::vector<TypeDomaine> domaines;
  for (const auto& [cle, v] : base->J.Valeurs)
    if (cle == "2:310") domaines.push_back(v.Domaine);
  ASSERT_EQ(domaines.size(), 2u);
  EXPECT_EQ(domaines[0], TypeDomaine::Plein());
  EXPECT_FALSE(domaines[1].Contient(2));
}

TEST(NetParametresKel_TymAvantKelvra, AWrongMarkStopsTheReading) {
  Possede<TBaseEssai> base(Construire<TBaseEssai>());
  base->SetVersions({15}, {20});
  Banc banc;
  banc.Chaine("TYM");
  banc.Marque();
  banc.U8(1);
  banc.U32(0);
  banc.Debut();
  EXPECT_THROW(CreerPossede<TNetParametresTymAvantKelvra>(base.get())->Lire(banc.F.get()),
               EExceptionLectureFichier);
}

}  // namespace NetParametresKel_TymAvantKelvraTests
