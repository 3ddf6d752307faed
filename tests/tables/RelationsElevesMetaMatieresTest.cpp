// Pupils of services in a period, meta-subjects of levels and teachers' values for them:
// defaults, uniqueness, references and the finders' orders.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_RelationEleveService.h"
#include "tables/tables/TableKel_RelationNiveauMetaMatiere.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace RelationsElevesMetaMatieresTest {

using V = std::vector<Cardinal>;

class RelationsMetaMatieresTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  RelationsMetaMatieresTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{ElevesServices.get(), NiveauxMetas.get(),
                                                                          ProfsMetas.get()})
      t->DeclarerReferences();
    Sixieme = AjouterNiveau(u"6e");
    Cinquieme = AjouterNiveau(u"5e");
    Sciences = AjouterMeta(u"Sciences");
    Lettres = AjouterMeta(u"Lettres");
    P1 = AjouterProfesseur(u"Un");
    P2 = AjouterProfesseur(u"Deux");
  }
  Cardinal AjouterMeta(const String& ALibelle) {
    TypeMetaMatiere m = Metas->NouvelArticle();
    m.Libelle = ALibelle;
    return Metas->Creer(m);
  }
  Cardinal Ranger(Cardinal AMeta, Cardinal ANiveau, Cardinal AOrdre, bool AAffiche = true) {
    TypeRelationNiveauMetaMatiere r = NiveauxMetas->NouvelArticle();
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
    r.Ordre = AOrdre;
    r.EstAffiche = AAffiche;
    return NiveauxMetas->Creer(r);
  }
  Cardinal Valeurs(Cardinal AMeta, Cardinal ANiveau, Cardinal AProfesseur) {
    TypeRelationProfMetaMatiere r = ProfsMetas->NouvelArticle();
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
    r.NumeroProfesseur = AProfesseur;
    return ProfsMetas->Creer(r);
  }

  Possede<TXiRelationPeriodeNotationService> ServicesPeriodes =
      CreerPossede<TXiRelationPeriodeNotationService>(Periodes.get(), Services.get());
  Possede<TXiRelationEleveService> ElevesServices =
      CreerPossede<TXiRelationEleveService>(Eleves.get(), ServicesPeriodes.get());
  Possede<TXiRelationNiveauMetaMatiere> NiveauxMetas =
      CreerPossede<TXiRelationNiveauMetaMatiere>(Metas.get(), Niveaux.get());
  Possede<TXiRelationProfMetaMatiere> ProfsMetas =
      CreerPossede<TXiRelationProfMetaMatiere>(Metas.get(), Niveaux.get(), Professeurs.get());
  Cardinal Sixieme = 0, Cinquieme = 0, Sciences = 0, Lettres = 0, P1 = 0, P2 = 0;
};

TEST_F(RelationsMetaMatieresTest, ElevesDesServicesParPeriode) {
  EXPECT_EQ(ElevesServices->NouvelArticle().Bonus, 0);
  const Cardinal e1 = AjouterEleve(u"Un"), e2 = AjouterEleve(u"Deux");
  // Service-period relations made without their own references: only this table's are checked.
  const Cardinal sp1 = ServicesPeriodes->AjouterArticle(TypeRelationPeriodeNotationService{1000, 1, 1, {}, {}, {}, {}, {}});
  const Cardinal sp2 = ServicesPeriodes->AjouterArticle(TypeRelationPeriodeNotationService{1001, 1, 2, {}, {}, {}, {}, {}});
  ASSERT_TRUE(sp1 != 0 && sp2 != 0);
  const auto inscrire = [&](Cardinal AEleve, Cardinal AServicePeriode) {
    TypeRelationEleveService r = ElevesServices->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroRelationPeriodeNotationService = AServicePeriode;
    r.Bonus = 3;
    return ElevesServices->Creer(r);
  };
  const Cardinal e2sp2 = inscrire(e2, sp2);
  const Cardinal e1sp2 = inscrire(e1, sp2);
  const Cardinal e2sp1 = inscrire(e2, sp1);
  EXPECT_THROW(inscrire(e2, sp2), EExceptionCreationImpossible);
  EXPECT_THROW(inscrire(0, sp2), EExceptionReferencementInvalide);
  EXPECT_THROW(inscrire(e1, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(ElevesServices->ListeParEleve(e2), (V{e2sp1, e2sp2}));
  EXPECT_EQ(ElevesServices->ListeParRelationPeriodeNotationService(sp2), (V{e1sp2, e2sp2}));
  EXPECT_EQ(ElevesServices->ListeParEleve(99), V{});
  EXPECT_THROW(ServicesPeriodes->Supprimer(sp1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Eleves->Supprimer(e1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsMetaMatieresTest, MetaMatieresDesNiveaux) {
  const TypeRelationNiveauMetaMatiere nouvelle = NiveauxMetas->NouvelArticle();
  EXPECT_TRUE(bool(nouvelle.EstAffiche));
  EXPECT_EQ(nouvelle.Ordre, 0u);
  EXPECT_EQ(nouvelle.NumeroNiveau, 0u);
  const Cardinal arts = AjouterMeta(u"Arts");
  const Cardinal s6 = Ranger(Sciences, Sixieme, 2);
  const Cardinal l6 = Ranger(Lettres, Sixieme, 1, false);
  const Cardinal a6 = Ranger(arts, Sixieme, 2);  // same rank: by identifier
  const Cardinal s5 = Ranger(Sciences, Cinquieme, 1);
  EXPECT_THROW(Ranger(Sciences, Sixieme, 4), EExceptionCreationImpossible);
  EXPECT_THROW(Ranger(Sciences, 0, 4), EExceptionReferencementInvalide);
  EXPECT_THROW(Ranger(99, Sixieme, 4), EExceptionReferencementInvalide);
  EXPECT_EQ(NiveauxMetas->ChercherParMetaMatiereNiveau(Sciences, Cinquieme), s5);
  EXPECT_EQ(NiveauxMetas->ChercherParMetaMatiereNiveau(Lettres, Cinquieme), 0u);
  EXPECT_EQ(NiveauxMetas->ListeParMetaMatiere(Sciences), (V{s6, s5}));
  EXPECT_EQ(NiveauxMetas->ListeParNiveau(Sixieme), (V{l6, s6, a6}));
  EXPECT_THROW(Metas->Supprimer(Lettres), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsMetaMatieresTest, ValeursDesProfesseursParMetaMatiere) {
  const TypeRelationProfMetaMatiere nouvelle = ProfsMetas->NouvelArticle();
  EXPECT_EQ(nouvelle.Moyennes + nouvelle.EcartsSup + nouvelle.EcartsInf + nouvelle.Coefficients, 0u);
  const Cardinal p2s6 = Valeurs(Sciences, Sixieme, P2);
  const Cardinal p1s5 = Valeurs(Sciences, Cinquieme, P1);
  const Cardinal p1s6 = Valeurs(Sciences, Sixieme, P1);
  const Cardinal p1l6 = Valeurs(Lettres, Sixieme, P1);
  EXPECT_THROW(Valeurs(Sciences, Sixieme, P1), EExceptionCreationImpossible);
  EXPECT_THROW(Valeurs(Sciences, Sixieme, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(ProfsMetas->ChercherParMetaMatiereNiveauProfesseur(Sciences, Sixieme, P2), p2s6);
  EXPECT_EQ(ProfsMetas->ChercherParMetaMatiereNiveauProfesseur(Lettres, Cinquieme, P1), 0u);
  EXPECT_EQ(ProfsMetas->ListeParMetaMatiere(Sciences), (V{p1s6, p1s5, p2s6}));
  EXPECT_EQ(ProfsMetas->ListeParNiveau(Sixieme), (V{p1s6, p1l6, p2s6}));
  EXPECT_EQ(ProfsMetas->ListeParProfesseur(P1), (V{p1s5, p1s6, p1l6}));  // by meta-subject only
  // The four values are kept as they are.
  TypeRelationProfMetaMatiere r;
  ProfsMetas->LireVerifie(p1l6, r);
  r.Moyennes = 0xFFFFFFFFu;
  r.Coefficients = 7;
  ProfsMetas->Modifier(p1l6, r);
  ProfsMetas->LireVerifie(p1l6, r);
  EXPECT_EQ(r.Moyennes, 0xFFFFFFFFu);
  EXPECT_EQ(r.Coefficients, 7u);
  EXPECT_THROW(Professeurs->Supprimer(P2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace RelationsElevesMetaMatieresTest
}  // namespace ql
