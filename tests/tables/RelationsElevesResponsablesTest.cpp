// The guardians of each pupil: legal ranks, recipients and reachability by SMS.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_RelationEleveResponsable.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Situation.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace RelationsElevesResponsablesTest {

class RelationsElevesResponsablesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  RelationsElevesResponsablesTest() {
    Relations->DeclarerReferences();
    for (Cardinal i = 1; i <= 3; ++i) {
      TypeEleve e{};
      e.Ident = i;
      e.Nom = u"Élève" + IntToStr(i);
      Eleves_.push_back(Eleves->AjouterArticle(e));
      TypeCoordonnees c = Coordonnees->NouvelArticle();
      c.SMSAutorise = i != 1;
      c.TelephonePortable.Numero = i == 3 ? u" " : u"0600000000";
      TypeResponsable r = Responsables->NouvelArticle();  // no exchange identifier
      r.Ident = i;
      r.Nom = u"Parent" + IntToStr(i);
      r.NumeroCoordonnees = Coordonnees->Creer(c);
      Responsables_.push_back(Responsables->AjouterArticle(r));
    }
  }
  Cardinal Lier(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang, bool AInfosEleve = true) {
    TypeRelationEleveResponsable r = Relations->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    r.DestinataireInfosEleve = AInfosEleve;
    r.AccesEspaceParents = ARang == 1;
    return Relations->Creer(r);
  }

  Possede<TXiProfession> Professions = CreerPossede<TXiProfession>();
  Possede<TXiSituation> Situations = CreerPossede<TXiSituation>();
  Possede<TXiLienParente> LiensParente = CreerPossede<TXiLienParente>();
  Possede<TXiResponsable> Responsables = CreerPossede<TXiResponsable>(
      Authentifiants.get(), Civilites.get(), Coordonnees.get(), VeraDud.get(), Professions.get(), Situations.get());
  // Pupils are only referred to here: the tables their own references need are left out.
  Possede<TXiEleve> Eleves = CreerPossede<TXiEleve>(
      Authentifiants.get(), Civilites.get(), nullptr, Coordonnees.get(), DivisionsGEP.get(), nullptr, nullptr,
      Etablissements.get(), EtablissementsBase.get(), Examens.get(), VeraDud.get(), nullptr, nullptr, Pays.get(),
      nullptr, nullptr, nullptr, nullptr, Villes.get());
  Possede<TXiRelationEleveResponsable> Relations =
      CreerPossede<TXiRelationEleveResponsable>(Eleves.get(), LiensParente.get(), Responsables.get());
  std::vector<Cardinal> Eleves_, Responsables_;
};

TEST_F(RelationsElevesResponsablesTest, RangsLegaux) {
  const Cardinal e = Eleves_[0];
  const TypeRelationEleveResponsable nouvelle = Relations->NouvelArticle();
  EXPECT_EQ(nouvelle.ResponsableLegal, 0u);
  EXPECT_FALSE(bool(nouvelle.DestinataireBulletin) || bool(nouvelle.AccesEspaceParents));
  const Cardinal r2 = Lier(e, Responsables_[1], 2);
  const Cardinal r0 = Lier(e, Responsables_[2], 0);
  const Cardinal r1 = Lier(e, Responsables_[0], 1);
  EXPECT_THROW(Lier(e, Responsables_[0], 0), EExceptionCreationImpossible);  // the same guardian twice
  EXPECT_THROW(Lier(Eleves_[0], 99, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(0, Responsables_[0], 0), EExceptionReferencementInvalide);
  // A second rank 1 for the pupil is refused; rank 0 as often as wanted.
  TypeResponsable autre = Responsables->NouvelArticle();
  autre.Ident = 9;
  autre.Nom = u"Autre";
  const Cardinal a = Responsables->AjouterArticle(autre);
  EXPECT_THROW(Lier(e, a, 1), EExceptionCreationImpossible);
  const Cardinal r0bis = Lier(e, a, 0);

  EXPECT_EQ(Relations->ListeResponsablesLegaux(e), (std::vector<Cardinal>{r0, r0bis, r1, r2}));
  EXPECT_EQ(Relations->ChercherParEleveResponsableLegal(e, 2), r2);
  EXPECT_EQ(Relations->ChercherParEleveResponsableLegal(e, 0), 0u);
  EXPECT_EQ(Relations->NumeroResponsableLegal1(e), Responsables_[0]);
  EXPECT_EQ(Relations->NumeroResponsableLegal2(e), Responsables_[1]);
  EXPECT_EQ(Relations->NumeroResponsableLegal(e, 0), 0u);
  EXPECT_EQ(Relations->NumeroResponsableLegal1(Eleves_[1]), 0u);
  EXPECT_EQ(Relations->ResponsablesDeLEleve(e), (std::vector<Cardinal>{Responsables_[0], Responsables_[1], Responsables_[2], a}));
  struct Cas {
    Integer Genre;
    std::vector<Cardinal> Attendu;
  };
  for (const Cas& c : {Cas{0, {Responsables_[2], a}}, Cas{1, {Responsables_[0]}}, Cas{2, {Responsables_[1]}},
                       Cas{3, {Responsables_[0], Responsables_[1]}}, Cas{4, {}}, Cas{-1, {}}})
    EXPECT_EQ(Relations->ResponsablesDeLEleveParGenre(e, c.Genre), c.Attendu) << c.Genre;
  EXPECT_TRUE(Relations->ADeuxResponsablesLegaux(e));
  EXPECT_EQ(Relations->ListeResponsablesDeRangLegal(e, 0), (std::vector<Cardinal>{Responsables_[2], a}));
  EXPECT_TRUE(Relations->ExisteRelation(e, a));
  EXPECT_TRUE(Relations->AccesEspaceParents(Responsables_[0], e));
  EXPECT_FALSE(Relations->AccesEspaceParents(Responsables_[1], e) || Relations->AccesEspaceParents(a, Eleves_[2]));

  Lier(Eleves_[2], Responsables_[0], 0);
  Lier(Eleves_[1], Responsables_[0], 2);
  EXPECT_EQ(Relations->ElevesDuResponsable(Responsables_[0]), (std::vector<Cardinal>{e, Eleves_[1], Eleves_[2]}));
  EXPECT_EQ(Relations->NombreElevesDuResponsable(Responsables_[0]), 3);
  EXPECT_EQ(Relations->ElevesDontResponsableLegal(Responsables_[0]), (std::vector<Cardinal>{e, Eleves_[1]}));
  EXPECT_THROW(Responsables->Supprimer(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsElevesResponsablesTest, JoignableParSMS) {
  // Guardian 1 refuses SMS; guardian 3's mobile is blank; guardian 2 is reachable.
  EXPECT_TRUE(Relations->AucunResponsableJoignableParSMS(Eleves_[0]));  // no guardian at all
  Lier(Eleves_[0], Responsables_[0], 1);
  Lier(Eleves_[0], Responsables_[2], 0);
  EXPECT_TRUE(Relations->AucunResponsableJoignableParSMS(Eleves_[0]));
  const Cardinal r = Lier(Eleves_[0], Responsables_[1], 2, false);
  EXPECT_TRUE(Relations->AucunResponsableJoignableParSMS(Eleves_[0]));  // does not receive the pupil's news
  TypeRelationEleveResponsable contenu;
  Relations->Lire(r, contenu);
  contenu.DestinataireInfosEleve = true;
  Relations->Modifier(r, contenu);
  EXPECT_FALSE(Relations->AucunResponsableJoignableParSMS(Eleves_[0]));
  EXPECT_TRUE(Relations->EstDestinataireInfosEleve(Responsables_[1], Eleves_[0]));
  EXPECT_FALSE(Relations->EstDestinataireInfosEleve(Responsables_[1], Eleves_[1]));
}

}  // namespace RelationsElevesResponsablesTest
}  // namespace ql
