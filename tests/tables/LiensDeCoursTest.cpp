// Links between class parts, parent-child links between courses and the labels of a course
// week by week.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_EtiquetteCours.h"
#include "tables/tables/TableKel_LibelleCours.h"
#include "tables/tables/TableKel_Modalite.h"
#include "tables/tables/TableKel_ModaliteGEP.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Partition.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_RelationCours.h"
#include "tables/tables/TableKel_RelationCoursEtiquette.h"
#include "tables/tables/TableKel_RelationPartiesDeClasse.h"
#include "tables/tables/TableKel_Site.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace LiensDeCoursTest {

class LiensDeCoursTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  LiensDeCoursTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{LiensParties.get(), LiensCours.get(),
                                                                          EtiquettesParSemaine.get()})
      t->DeclarerReferences();
    for (int i = 0; i < 4; ++i) {
      TypeCours c{};
      c.Ident = Cardinal(i + 1);
      CoursCrees.push_back(Cours->AjouterArticle(c));
    }
  }

  Possede<TXiPartition> Partitions = CreerPossede<TXiPartition>(Classes.get());
  Possede<TXiPartieDeClasse> Parties =
      CreerPossede<TXiPartieDeClasse>(Classes.get(), DivisionsGEP.get(), Matieres.get(), Partitions.get());
  Possede<TXiAlternance> Alternances = CreerPossede<TXiAlternance>();
  Possede<TXiLibelleCours> LibellesCours = CreerPossede<TXiLibelleCours>();
  Possede<TXiModaliteGEP> ModalitesGEP = CreerPossede<TXiModaliteGEP>();
  Possede<TXiModalite> Modalites = CreerPossede<TXiModalite>(ModalitesGEP.get());
  Possede<TXiPonderation> Ponderations = CreerPossede<TXiPonderation>();
  Possede<TXiSite> Sites = CreerPossede<TXiSite>();
  Possede<TXiCours> Cours = CreerPossede<TXiCours>(Alternances.get(), Calendriers.get(), LibellesCours.get(),
                                                   Matieres.get(), Modalites.get(), Ponderations.get(), Sites.get());
  Possede<TXiEtiquetteCours> Etiquettes = CreerPossede<TXiEtiquetteCours>();
  Possede<TXiRelationPartiesDeClasse> LiensParties = CreerPossede<TXiRelationPartiesDeClasse>(Parties.get());
  Possede<TXiRelationCours> LiensCours = CreerPossede<TXiRelationCours>(Cours.get());
  Possede<TXiRelationCoursEtiquette> EtiquettesParSemaine =
      CreerPossede<TXiRelationCoursEtiquette>(Cours.get(), Etiquettes.get());
  std::vector<Cardinal> CoursCrees;
};

TEST_F(LiensDeCoursTest, LiensEntrePartiesDeClasse) {
  std::vector<Cardinal> p;
  for (Cardinal i = 1; i <= 4; ++i) {
    TypePartieDeClasse partie{};
    partie.Ident = i;
    partie.Nom = u"P" + IntToStr(i);
    p.push_back(Parties->AjouterArticle(partie));
  }
  Parties->SetNumeroPartieVide(p[3]);
  auto lier = [&](Cardinal A, Cardinal B) {
    TypeRelationPartiesDeClasse r{0, A, B, true, false};
    return LiensParties->Creer(r);
  };
  const Cardinal l01 = lier(p[0], p[1]);
  const Cardinal l21 = lier(p[2], p[1]);
  const Cardinal l10 = lier(p[1], p[0]);  // the other order is another link
  const Cardinal l02 = lier(p[0], p[2]);
  EXPECT_THROW(lier(p[0], p[1]), EExceptionCreationImpossible);
  EXPECT_THROW(lier(p[0], 0), EExceptionReferencementInvalide);
  EXPECT_EQ(LiensParties->ListeParPartie1(p[0]), (std::vector<Cardinal>{l01, l02}));
  EXPECT_EQ(LiensParties->ListeParPartie2(p[1]), (std::vector<Cardinal>{l01, l21}));
  EXPECT_EQ(LiensParties->ListeParPartie(p[1]), (std::vector<Cardinal>{l10, l01, l21}));
  EXPECT_EQ(LiensParties->PartiesLiees(p[0]), (std::vector<Cardinal>{p[1], p[2]}));
  EXPECT_EQ(LiensParties->ChercherParPartie1Partie2(p[2], p[1]), l21);
  EXPECT_FALSE(LiensParties->ExisteParPartie1Partie2(p[1], p[2]));
  EXPECT_EQ(LiensParties->ListeParPartiesDansLesDeuxSens(p[1], p[2]), std::vector<Cardinal>{l21});
  EXPECT_EQ(LiensParties->ListeParPartiesDansLesDeuxSens(p[0], p[1]), (std::vector<Cardinal>{l01, l10}));
  LiensParties->ApresChargement();
  EXPECT_THROW(lier(p[3], p[0]), EExceptionReferencementInvalide);
  EXPECT_THROW(lier(p[0], p[3]), EExceptionReferencementInvalide);
}

TEST_F(LiensDeCoursTest, CoursPeresEtFils) {
  const Cardinal pere = CoursCrees[0], fils1 = CoursCrees[1], fils2 = CoursCrees[2], seul = CoursCrees[3];
  TypeRelationCours r{0, pere, fils2};
  const Cardinal l2 = LiensCours->Creer(r);
  r.NumeroCoursFils = fils1;
  const Cardinal l1 = LiensCours->Creer(r);
  r.NumeroCoursPere = seul;
  EXPECT_THROW(LiensCours->Creer(r), EExceptionCreationImpossible);  // one parent per course
  EXPECT_EQ(LiensCours->ChercherParCoursFils(fils1), l1);
  EXPECT_EQ(LiensCours->ListeParCoursFils(fils2), std::vector<Cardinal>{l2});
  EXPECT_EQ(LiensCours->CoursPereOuLuiMeme(fils1), pere);
  EXPECT_EQ(LiensCours->CoursPereOuLuiMeme(seul), seul);
  EXPECT_THROW(Cours->Supprimer(pere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(LiensDeCoursTest, EtiquettesParSemaine) {
  auto etiquette = [&](const String& ARaison) {
    TypeEtiquetteCours e = Etiquettes->NouvelArticle();
    e.Raison = ARaison;
    return Etiquettes->Creer(e);
  };
  const Cardinal annule = etiquette(u"Annulé"), deplace = etiquette(u"Déplacé");
  const Cardinal cours = CoursCrees[0];
  auto poser = [&](Cardinal AEtiquette, Cardinal ASemaine) {
    TypeRelationCoursEtiquette r{0, cours, AEtiquette, ASemaine};
    return EtiquettesParSemaine->Creer(r);
  };
  const Cardinal s5 = poser(annule, 5);
  const Cardinal s3 = poser(annule, 3);
  const Cardinal s9 = poser(deplace, 9);
  EXPECT_THROW(poser(deplace, 5), EExceptionCreationImpossible);  // one label a week
  EXPECT_EQ(EtiquettesParSemaine->ListeParCours(cours), (std::vector<Cardinal>{s3, s5, s9}));
  EXPECT_EQ(EtiquettesParSemaine->ListeParEtiquetteCours(annule), (std::vector<Cardinal>{s3, s5}));
  EXPECT_EQ(EtiquettesParSemaine->ChercherParCoursSemaine(cours, 9), s9);
  EXPECT_EQ(EtiquettesParSemaine->EtiquetteDuCoursEnSemaine(cours, 3), annule);
  EXPECT_EQ(EtiquettesParSemaine->EtiquetteDuCoursEnSemaine(cours, 4), 0u);
  EXPECT_EQ(EtiquettesParSemaine->EtiquetteDeLaRelation(0), 0u);

  auto domaine = [](std::initializer_list<Integer> ASemaines) {
    TypeDomaine d;
    for (Integer s : ASemaines) d.Inclure(s);
    return d;
  };
  struct Cas {
    TypeDomaine Domaine;
    bool Commune;
    Cardinal Etiquette;
  };
  for (const Cas& c : {Cas{domaine({3, 5}), true, annule}, Cas{domaine({3, 9}), false, 0},
                       Cas{domaine({3, 4}), false, 0}, Cas{domaine({}), false, 0}, Cas{domaine({9}), true, deplace}}) {
    Cardinal e = 99;
    EXPECT_EQ(EtiquettesParSemaine->EtiquetteCommuneSurDomaine(cours, c.Domaine, e), c.Commune)
        << StringToUtf8(c.Domaine.ToString());
    EXPECT_EQ(e, c.Etiquette);
  }
  EXPECT_THROW(Etiquettes->Supprimer(annule), EExceptionReferencementArticleSurSuppression);
}

}  // namespace LiensDeCoursTest
}  // namespace ql
