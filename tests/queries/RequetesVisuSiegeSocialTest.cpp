// Head-office texts: name, address through its coordinates, registration numbers, the insurer
// (empty when it designates none), and the empty text of an unknown head office.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_SiegeSocial.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_SiegeSocial.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuSiegeSocialTest {

using namespace BaseRequetesEssai;

TEST(RequetesVisuSiegeSocial, ChampsDuSiege) {
  Possede<TBaseXiVer> base = CreerBase();
  TBaseXiVer& b = *base;
  TypeCompagnieAssurance a = b.XiCompagnieAssurance->NouvelArticle();
  a.Nom = u"MUTUELLE";
  const Cardinal assureur = Creer(b.XiCompagnieAssurance, a);
  TypeCoordonnees c = b.XiCoordonnees->NouvelArticle();
  c.Adresse1 = u"2 avenue Foch";
  c.CodePostal = u"75016";
  const Cardinal coordonnees = Creer(b.XiCoordonnees, c);
  const auto siege = [&](Cardinal ACoordonnees, Cardinal AAssureur) {
    TypeSiegeSocial s = b.XiSiegeSocial->NouvelArticle();
    s.Nom = u"HOLDING";
    s.NumeroCoordonnees = ACoordonnees;
    s.NoSIRET = u"12345678900011";
    s.NoURSSAF = u"U1";
    s.NumeroCompagnieAssurance = AAssureur;
    s.PoliceAssurance = u"P-42";
    return Creer(b.XiSiegeSocial, s);
  };
  const Cardinal complet = siege(coordonnees, assureur), sansAdresse = siege(0, 0);
  const TRequetesVisuSiegeSocial& r = *b.RequetesVisuSiegeSocial;
  struct Cas {
    Cardinal Siege;
    const char16_t *Nom, *Adresse1, *CodePostal, *Siret, *Compagnie;
  };
  for (const Cas& k : {Cas{complet, u"HOLDING", u"2 avenue Foch", u"75016", u"12345678900011", u"MUTUELLE"},
                       Cas{sansAdresse, u"HOLDING", u"", u"", u"12345678900011", u""},
                       Cas{0, u"", u"", u"", u"", u""}, Cas{9999, u"", u"", u"", u"", u""}}) {
    EXPECT_EQ(r.StrNomSiegeSocial(k.Siege), k.Nom);
    EXPECT_EQ(r.StrAdresse1(k.Siege), k.Adresse1);
    EXPECT_EQ(r.StrCodePostal(k.Siege), k.CodePostal);
    EXPECT_EQ(r.StrSIRET(k.Siege), k.Siret);
    EXPECT_EQ(r.StrCompagnieAssurance(k.Siege), k.Compagnie);
  }
  EXPECT_EQ(r.StrURSSAF(complet), u"U1");
  EXPECT_EQ(r.StrPoliceAssurance(complet), u"P-42");
}

}  // namespace RequetesVisuSiegeSocialTest
}  // namespace ql
