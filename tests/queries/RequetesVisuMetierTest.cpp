// Trade and professional-domain labels: one trade trimmed, a list joined by commas without
// spaces (an empty label keeps its comma), a domain, and numbers that designate nothing.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_DomaineProfessionnel.h"
#include "queries/texts/RequetesVisu_Metier.h"
#include "tables/tables/TableKel_DomaineProfessionnel.h"
#include "tables/tables/TableKel_Metier.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuMetierTest {

using namespace BaseRequetesEssai;
using V = std::vector<Cardinal>;

TEST(RequetesVisuMetier, MetiersEtDomaines) {
  Possede<TBaseXiVer> base = CreerBase();
  TBaseXiVer& b = *base;
  const auto metier = [&](const char16_t* ALibelle) {
    TypeMetier m = b.XiMetier->NouvelArticle();
    m.Libelle = ALibelle;
    return Creer(b.XiMetier, m);
  };
  const Cardinal boulanger = metier(u" Boulanger "), patissier = metier(u"Pâtissier"), vendeur = metier(u"Vendeur");
  const TRequetesVisuMetier& r = *b.RequetesVisuMetier;
  struct Cas {
    V Metiers;
    const char16_t* Texte;
  };
  for (const Cas& k : {Cas{V{boulanger, patissier, vendeur}, u"Boulanger,Pâtissier,Vendeur"},
                       Cas{V{boulanger, 9999}, u"Boulanger,"}, Cas{V{9999, vendeur}, u"Vendeur"}, Cas{V{}, u""}}) {
    EXPECT_EQ(r.StrListeMetiers(k.Metiers), k.Texte);
  }
  EXPECT_EQ(r.StrMetier(boulanger), u"Boulanger");
  EXPECT_EQ(r.StrMetier(0), u"");
  TypeDomaineProfessionnel d = b.XiDomaineProfessionnel->NouvelArticle();
  d.Libelle = u"Alimentation";
  const Cardinal domaine = Creer(b.XiDomaineProfessionnel, d);
  EXPECT_EQ(b.RequetesVisuDomaineProfessionnel->StrDomaineProfessionnel(domaine), u"Alimentation");
  EXPECT_EQ(b.RequetesVisuDomaineProfessionnel->StrDomaineProfessionnel(0), u"");
}

}  // namespace RequetesVisuMetierTest
}  // namespace ql
