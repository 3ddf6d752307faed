// Guardian texts: names with the first names as one field and the civility, address and message
// interface, the rank towards a pupil, and the labels of family links, professions and
// situations.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_LienParente.h"
#include "queries/texts/RequetesVisu_Profession.h"
#include "queries/texts/RequetesVisu_RelationEleveResponsable.h"
#include "queries/texts/RequetesVisu_Responsable.h"
#include "queries/texts/RequetesVisu_Situation.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_RelationEleveResponsable.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Situation.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuResponsableTest {

using namespace BaseRequetesEssai;
using M = TypeModeNomEtPrenom;

TEST(RequetesVisuResponsable, NomsAdresseEtLibelles) {
  Possede<TBaseXiVer> base = CreerBase();
  TBaseXiVer& b = *base;
  TypeCivilite civ = b.XiCivilite->NouvelArticle();
  civ.Nom = u"Mme";
  const Cardinal mme = Creer(b.XiCivilite, civ);
  TypeCoordonnees c = b.XiCoordonnees->NouvelArticle();
  c.Adresse2 = u"Bâtiment B";
  c.CodePostal = u"75011";
  const Cardinal coordonnees = Creer(b.XiCoordonnees, c);
  TypeResponsable r = b.XiResponsable->NouvelArticle();
  r.Nom = u"MARTIN";
  r.Prenoms = u"Anne Marie";
  r.NumeroCivilite = mme;
  r.NumeroCoordonnees = coordonnees;
  r.NumeroSituation = r.NumeroProfession = r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = 0;
  r.NumeroAuthentifiantCAS = r.NumeroVeraDud = 0;
  const Cardinal martin = Creer(b.XiResponsable, r);
  const TRequetesVisuResponsable& v = *b.RequetesVisuResponsable;
  struct Cas {
    Cardinal Responsable;
    M Mode;
    const char16_t* Texte;
  };
  for (const Cas& k : {Cas{martin, M::MNP_Civ_IPrenom_Nom, u"Mme A. MARTIN"}, Cas{martin, M::MNP_Prenoms, u"Anne Marie"},
                       Cas{martin, M::MNP_Civ_Nom, u"Mme MARTIN"}, Cas{0, M::MNP_Nom, u""}}) {
    EXPECT_EQ(v.StrNomEtPrenomDeResponsable(k.Responsable, k.Mode), k.Texte);
  }
  EXPECT_EQ(v.StrCiviliteDeResponsable(martin), u"Mme");
  EXPECT_EQ(v.StrAdresse2(martin), u"Bâtiment B");
  EXPECT_EQ(v.StrCodePostal(martin), u"75011");
  EXPECT_EQ(v.StrAdresse2(0), u"");
  IRequetesVisuIndividuMessage& message = *b.RequetesVisuResponsable;
  EXPECT_EQ(message.NomEtPrenomIndividuNumero(martin, Byte(M::MNP_Civ_Nom)), u"Mme MARTIN");
  EXPECT_EQ(message.CodePostalIndividuNumero(martin), u"75011");

  struct CasRang {
    Cardinal Rang;
    const char16_t* Texte;
  };
  for (const CasRang& k : {CasRang{1, u"1er responsable"}, CasRang{2, u"2nd responsable"}, CasRang{0, u"responsable"},
                           CasRang{3, u"responsable"}}) {
    TypeRelationEleveResponsable relation{};
    relation.ResponsableLegal = k.Rang;
    EXPECT_EQ(TRequetesVisuRelationEleveResponsable::StrRangResponsable(relation), k.Texte);
  }

  TypeLienParente lien = b.XiLienParente->NouvelArticle();
  lien.LibelleLong = u"MERE";
  const Cardinal mere = Creer(b.XiLienParente, lien);
  TypeProfession profession = b.XiProfession->NouvelArticle();
  profession.LibelleLong = u"Agricultrice";
  const Cardinal agricultrice = Creer(b.XiProfession, profession);
  TypeSituation situation = b.XiSituation->NouvelArticle();
  situation.LibelleLong = u"Mariée";
  const Cardinal mariee = Creer(b.XiSituation, situation);
  EXPECT_EQ(b.RequetesVisuLienParente->StrLienParente(mere), u"MERE");
  EXPECT_EQ(b.RequetesVisuLienParente->StrLienParente(0), u"");
  EXPECT_EQ(b.RequetesVisuProfession->StrProfession(agricultrice), u"Agricultrice");
  EXPECT_EQ(b.RequetesVisuSituation->StrSituation(mariee), u"Mariée");
  EXPECT_EQ(b.RequetesVisuSituation->StrSituation(9999), u"");
}

}  // namespace RequetesVisuResponsableTest
}  // namespace ql
