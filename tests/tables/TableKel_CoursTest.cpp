// Courses and the reference lists they point to: alternations, labels, modalities, weightings
// and sites.
#include "tables/tables/TableKel_Cours.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_LibelleCours.h"
#include "tables/tables/TableKel_Modalite.h"
#include "tables/tables/TableKel_ModaliteGEP.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_Site.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_CoursTest {

using OA = TypeOrigineCreationAlternance;
using OM = TypeOrigineCreationModalite;

class CoursTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  CoursTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Modalites.get(), Cours.get()})
      t->DeclarerReferences();
    TypeMatiere m = Matieres->NouvelArticle();
    m.Code = u"VIDE";
    MatiereVide = Matieres->Creer(m);
    Matieres->SetNumeroMatiereVide(MatiereVide);
    m = Matieres->NouvelArticle();
    m.Code = u"MATH";
    m.Libelle = u"Mathématiques";
    Maths = Matieres->Creer(m);
    AlternanceVide = AjouterAlternance(u"", OA::OCA_Vide);
    Alternances->FixerAlternancePredefinie(OA::OCA_Vide, AlternanceVide);
    CG = AjouterModalite(u"CG", OM::OCMod_Pre_CG);
    Modalites->FixerModalitePredefinie(OM::OCMod_Pre_CG, CG);
    Unite = AjouterPonderation(1, 1);
    Ponderations->FixerPonderationParDefaut(Unite);
  }
  Cardinal AjouterAlternance(const String& ACode, OA AOrigine = OA::OCA_Utilisateur) {
    TypeAlternance a = Alternances->NouvelArticle();
    a.Code = ACode;
    a.OrigineCreation = AOrigine;
    return Alternances->Creer(a);
  }
  Cardinal AjouterModalite(const String& ACode, OM AOrigine = OM::OCMod_Utilisateur) {
    TypeModalite m = Modalites->NouvelArticle();
    m.Code = ACode;
    m.OrigineCreation = AOrigine;
    return Modalites->Creer(m);
  }
  Cardinal AjouterPonderation(Double ANumerateur, Double ADenominateur) {
    TypePonderation p = Ponderations->NouvelArticle();
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    return Ponderations->Creer(p);
  }
  Cardinal AjouterCours(Cardinal APlace, TypeParenteCours AParente = TypeParenteCours::CoursSimple, Cardinal APere = 0,
                        TypeEtatCours AEtat = TypeEtatCours::APoser) {
    TypeCours c = Cours->NouvelArticle();
    c.Place = APlace;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.Etat = AEtat;
    c.NumeroMatiere = Maths;
    return Cours->Creer(c);
  }

  Possede<TXiCalendrier> Calendriers = CreerPossede<TXiCalendrier>();
  Possede<TXiAlternance> Alternances = CreerPossede<TXiAlternance>();
  Possede<TXiLibelleCours> Libelles = CreerPossede<TXiLibelleCours>();
  Possede<TXiModaliteGEP> ModalitesGEP = CreerPossede<TXiModaliteGEP>();
  Possede<TXiModalite> Modalites = CreerPossede<TXiModalite>(ModalitesGEP.get());
  Possede<TXiPonderation> Ponderations = CreerPossede<TXiPonderation>();
  Possede<TXiSite> Sites = CreerPossede<TXiSite>();
  Possede<TXiCours> Cours = CreerPossede<TXiCours>(Alternances.get(), Calendriers.get(), Libelles.get(), Matieres.get(),
                                                   Modalites.get(), Ponderations.get(), Sites.get());
  Cardinal MatiereVide = 0, Maths = 0, AlternanceVide = 0, CG = 0, Unite = 0;
};

TEST_F(CoursTest, UnNouveauCoursPointeVersLesArticlesPredefinis) {
  const TypeCours c = Cours->NouvelArticle();
  EXPECT_EQ(c.NumeroMatiere, MatiereVide);
  EXPECT_EQ(c.NumeroPonderation, Unite);
  EXPECT_EQ(c.NumeroAlternance, AlternanceVide);
  EXPECT_EQ(c.NumeroModalite, CG);
  EXPECT_EQ(c.NumeroLibelle, 0u);
  EXPECT_EQ(c.NumeroSite, 0u);
  EXPECT_EQ(c.StatusExportationVerdane, TypeStatusExportationVerdane::SVD_ExporterNotation);
  EXPECT_EQ(c.ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Aucun);
  TypeCours copie = c;
  EXPECT_NE(Cours->Creer(copie), 0u);
  const TypeAlternance a = Alternances->NouvelArticle();
  EXPECT_TRUE(a.ChoixFrequence.Contains(TypeFrequencePlace::H));
  EXPECT_TRUE(a.DomaineAlternance.EstVide());
}

TEST_F(CoursTest, LesQuatreReferencesObligatoiresRefusentZero) {
  for (Cardinal TypeCours::*champ : {&TypeCours::NumeroAlternance, &TypeCours::NumeroMatiere,
                                     &TypeCours::NumeroModalite, &TypeCours::NumeroPonderation}) {
    TypeCours c = Cours->NouvelArticle();
    c.*champ = 0;
    EXPECT_THROW(Cours->Creer(c), EExceptionReferencementInvalide);
  }
}

TEST_F(CoursTest, PlaceEffectiveDUnCoursFils) {
  struct Cas {
    TypeEtatCours EtatPere;
    Cardinal Attendu;
  };
  for (const Cas& cas : {Cas{TypeEtatCours::Pose, 12}, Cas{TypeEtatCours::Impose, 12}, Cas{TypeEtatCours::APoser, 10},
                         Cas{TypeEtatCours::EnEchec, 10}}) {
    const Cardinal pere = AjouterCours(10, TypeParenteCours::CoursPere, 0, cas.EtatPere);
    const Cardinal fils = AjouterCours(2, TypeParenteCours::CoursFils, pere);
    EXPECT_EQ(Cours->PlaceEffectiveDuCours(fils), cas.Attendu);
    EXPECT_EQ(Cours->PlaceEtDureeDuCours(fils).Place, cas.Attendu);
    EXPECT_EQ(Cours->PlaceEffectiveDuCours(pere), 10u);
  }
  EXPECT_EQ(Cours->PlaceEffectiveDuCours(999), 0u);
  TypeCours orphelin = Cours->NouvelArticle();
  orphelin.Parente = TypeParenteCours::CoursFils;
  orphelin.NumeroCoursPere = 999;
  EXPECT_THROW(Cours->PlaceEffective(orphelin), EExceptionArticleInexistant);
  TypeCours pere;
  EXPECT_THROW(Cours->LireCoursPere(AjouterCours(4), pere), EExceptionArticleInexistant);
  const TypePlaceEtDuree absent = Cours->PlaceEtDureeDuCours(999);
  EXPECT_EQ(absent.Place, 0u);
  EXPECT_EQ(absent.Duree, 0u);
  EXPECT_EQ(absent.Periode, TypeGenrePeriode::SemaineAB);
  EXPECT_TRUE(absent.Domaine.EstVide());
}

TEST_F(CoursTest, Recherches) {
  const Cardinal pere = AjouterCours(5, TypeParenteCours::CoursPere);
  const Cardinal fils1 = AjouterCours(1, TypeParenteCours::CoursFils, pere);
  const Cardinal fils2 = AjouterCours(0, TypeParenteCours::CoursFils, pere);
  const Cardinal autre = AjouterCours(9);
  EXPECT_EQ(Cours->ListeParMatiere(Maths), (std::vector<Cardinal>{autre, pere, fils1, fils2}));
  EXPECT_EQ(Cours->ListeParStatutCoursParenteCoursPere(pere), (std::vector<Cardinal>{fils1, fils2}));
  EXPECT_TRUE(Cours->ListeParStatutCoursParenteCoursPere(autre).empty());
  EXPECT_EQ(Cours->ListeParAlternance(AlternanceVide).size(), 4u);
  EXPECT_TRUE(Cours->ListeParSite(0).size() == 4u && Cours->ListeParLibelle(1).empty());
  TypeCours c;
  Cours->Lire(autre, c);
  c.StatutCours = TypeStatutCours::EnseignementAnnule;
  c.IdentifiantCours = 3;
  Cours->Modifier(autre, c);
  EXPECT_EQ(Cours->ListeParStatutCours().size(), 3u);
  EXPECT_EQ(Cours->ListeParIdentifiantCours(3), std::vector<Cardinal>{autre});
  EXPECT_EQ(Cours->StatutCoursDe(autre), TypeStatutCours::EnseignementAnnule);
  EXPECT_EQ(Cours->NumeroCoursPereDe(fils1), pere);
  // Kept as built: every existing course answers true.
  for (Cardinal n : {pere, fils1, fils2, autre}) EXPECT_TRUE(Cours->SelectionParIdentifiantCours(n));
  EXPECT_THROW(Cours->SelectionParIdentifiantCours(999), EExceptionArticleInexistant);
}

TEST_F(CoursTest, CompteurDIdentifiantsDeCours) {
  for (int i = 0; i < 7; ++i) Cours->ProchainIdentifiantCours();
  Cours->SignalerIdentifiantCours(5);
  EXPECT_EQ(Cours->ProchainIdentifiantCours(), 8u);
  Cours->SignalerIdentifiantCours(12);
  Cours->Vider();
  EXPECT_EQ(Cours->ProchainIdentifiantCours(), 13u);
}

TEST_F(CoursTest, Ponderations) {
  const Cardinal troisDemis = AjouterPonderation(3, 2);
  const Cardinal sansDenominateur = AjouterPonderation(4, 0);
  const Cardinal deuxDeux = AjouterPonderation(2, 2);
  EXPECT_DOUBLE_EQ(Ponderations->ValeurPonderation(troisDemis), 1.5);
  EXPECT_DOUBLE_EQ(Ponderations->ValeurPonderation(sansDenominateur), 0.0);
  EXPECT_DOUBLE_EQ(Ponderations->ValeurPonderation(999), 1.0);
  EXPECT_DOUBLE_EQ(Ponderations->DureePonderee(TypeDuree{2.0}, troisDemis).FValeur, 3.0);
  EXPECT_DOUBLE_EQ(Ponderations->DureePonderee(TypeDuree{2.0}, 999).FValeur, 2.0);
  EXPECT_THROW(AjouterPonderation(3, 2), EExceptionCreationImpossible);
  // 1/1 and 2/2 are two records of one value.
  EXPECT_NE(deuxDeux, Unite);
  struct Cas {
    Double N1, D1, N2, D2;
    Integer Attendu;
  };
  for (const Cas& cas : {Cas{1, 1, 2, 2, 0}, Cas{1, 3, 2, 6, 0}, Cas{1, 0, 0, 1, 0}, Cas{1, 2, 1, 1, -1},
                         Cas{3, 2, 1, 1, 1}, Cas{1e6, 1, 1e6 + 1e-7, 1, 0}, Cas{1e6, 1, 1e6 + 1e-3, 1, -1},
                         Cas{0, 1, 5e-13, 1, 0}, Cas{0, 1, 2e-12, 1, -1}}) {
    TypePonderation a{}, b{};
    a.Numerateur = cas.N1;
    a.Denominateur = cas.D1;
    b.Numerateur = cas.N2;
    b.Denominateur = cas.D2;
    EXPECT_EQ(TXiPonderation::ComparerValeurs(&a, &b, 1), cas.Attendu) << cas.N1 << "/" << cas.D1 << " " << cas.N2;
  }
}

TEST_F(CoursTest, ProtectionsDesArticlesPredefinis) {
  // Sites: the main site is renamed but never deleted.
  TypeSite s = Sites->NouvelArticle();
  s.Nom = u"Principal";
  s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
  const Cardinal principal = Sites->Creer(s);
  Sites->FixerSitePrincipal(principal);
  s = Sites->NouvelArticle();
  s.Nom = u"Annexe";
  const Cardinal annexe = Sites->Creer(s);
  EXPECT_EQ(Sites->ChercherParOrigineCreation(TypeOrigineCreationSite::OCS_Pre_Principal), principal);
  // Labels: decided by the record's origin.
  TypeLibelleCours l = Libelles->NouvelArticle();
  l.Libelle = u"TD";
  l.OrigineCreation = TypeOrigineCreationLibelleCours::OCLC_Pre_TD;
  const Cardinal td = Libelles->Creer(l);
  l = Libelles->NouvelArticle();
  l.Libelle = u"Atelier";
  const Cardinal atelier = Libelles->Creer(l);
  // Weightings: the default one is fixed; a predefined one may change but not go.
  const Cardinal predefinie = AjouterPonderation(1, 2);
  Ponderations->AjouterPonderationPredefinie(predefinie);
  const Cardinal libre = AjouterPonderation(1, 3);
  const Cardinal hebdo = AjouterAlternance(u"H", OA::OCA_Pre_H);
  Alternances->FixerAlternancePredefinie(OA::OCA_Pre_H, hebdo);
  const Cardinal alternanceLibre = AjouterAlternance(u"X");
  const Cardinal modaliteLibre = AjouterModalite(u"AP");
  struct Cas {
    TXiClientServeur_* Table;
    Cardinal Numero;
    bool Modifiable, Supprimable;
  };
  for (const Cas& cas : {Cas{Sites.get(), principal, true, false}, Cas{Sites.get(), annexe, true, true},
                         Cas{Libelles.get(), td, false, false}, Cas{Libelles.get(), atelier, true, true},
                         Cas{Ponderations.get(), Unite, false, false}, Cas{Ponderations.get(), predefinie, true, false},
                         Cas{Ponderations.get(), libre, true, true}, Cas{Alternances.get(), hebdo, false, false},
                         Cas{Alternances.get(), AlternanceVide, false, false},
                         Cas{Alternances.get(), alternanceLibre, true, true}, Cas{Modalites.get(), CG, false, false},
                         Cas{Modalites.get(), modaliteLibre, true, true}}) {
    EXPECT_EQ(cas.Table->EstModifiable(cas.Numero), cas.Modifiable) << StringToUtf8(cas.Table->ClassName());
    EXPECT_EQ(cas.Table->EstSupprimable(cas.Numero), cas.Supprimable) << StringToUtf8(cas.Table->ClassName());
  }
  EXPECT_TRUE(Alternances->EstAlternancePredefinie(hebdo));
  EXPECT_FALSE(Alternances->EstAlternancePredefinie(alternanceLibre));
  // A rolled-back transaction puts the remembered numbers back.
  Ponderations->DebuterTransaction();
  Ponderations->AjouterPonderationPredefinie(libre);
  Ponderations->FixerPonderationParDefaut(libre);
  Ponderations->AnnulerTransaction();
  EXPECT_FALSE(Ponderations->EstPonderationPredefinie(libre));
  EXPECT_EQ(Ponderations->NumeroPonderationParDefaut(), Unite);
  // Vider forgets every remembered number.
  for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Sites.get(), Ponderations.get(),
                                                                        Alternances.get(), Modalites.get()})
    t->Vider();
  EXPECT_EQ(Sites->NumeroSitePrincipal(), 0u);
  EXPECT_EQ(Ponderations->NumeroPonderationParDefaut(), 0u);
  EXPECT_FALSE(Ponderations->EstPonderationPredefinie(predefinie));
  EXPECT_EQ(Alternances->NumeroAlternancePredefinie(OA::OCA_Pre_H), 0u);
  EXPECT_EQ(Modalites->NumeroModalitePredefinie(OM::OCMod_Pre_CG), 0u);
}

TEST_F(CoursTest, RecherchesParOrigineEtParCode) {
  AjouterModalite(u"AP");
  EXPECT_EQ(Modalites->ChercherParOrigineCreation(OM::OCMod_Utilisateur), 0u);
  EXPECT_EQ(Modalites->ChercherParOrigineCreation(OM::OCMod_Pre_CG), CG);
  EXPECT_EQ(Modalites->LireParCode(u"CG"), CG);
  EXPECT_THROW(AjouterModalite(u"CG"), EExceptionCreationImpossible);
  TypeModaliteGEP g = ModalitesGEP->NouvelArticle();
  g.Code = u"S";
  const Cardinal gep = ModalitesGEP->Creer(g);
  EXPECT_EQ(ModalitesGEP->LireParCode(u"S"), gep);
  TypeModalite m = Modalites->NouvelArticle();
  m.Code = u"CO";
  m.NumeroModaliteGEP = gep;
  const Cardinal co = Modalites->Creer(m);
  EXPECT_EQ(Modalites->ListeParModaliteGEP(gep), std::vector<Cardinal>{co});
  // Several weekly examples may coexist; a second predefined alternation of one origin may not.
  const Cardinal hebdo1 = AjouterAlternance(u"E1", OA::OCA_Expl_Hebdo);
  AjouterAlternance(u"E2", OA::OCA_Expl_Hebdo);
  EXPECT_EQ(Alternances->ChercherParOrigineCreation(OA::OCA_Expl_Hebdo), hebdo1);
  AjouterAlternance(u"Q", OA::OCA_Pre_Q);
  EXPECT_THROW(AjouterAlternance(u"Q bis", OA::OCA_Pre_Q), EExceptionCreationImpossible);
  Cardinal n = 0;
  EXPECT_TRUE(Alternances->TrouverParCode(u"E1", n));
  EXPECT_EQ(n, hebdo1);
  EXPECT_FALSE(Alternances->TrouverParOrigineCreation(OA::OCA_Utilisateur, n));
  EXPECT_EQ(n, 0u);
}

TEST(Type_EtatCours, CoursSimpleEnCoEnseignement) {
  TypeCours c{};
  c.CoEnseignement = true;
  EXPECT_TRUE(EstCoursSimpleEnCoEnseignement(c));
  c.Parente = TypeParenteCours::CoursPere;
  EXPECT_FALSE(EstCoursSimpleEnCoEnseignement(c));
}

}  // namespace TableKel_CoursTest
}  // namespace ql
