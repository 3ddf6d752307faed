// Course labels and the dated changes of the resources' timetables.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_EtiquetteCours.h"
#include "tables/tables/TableKel_ModificationRessource.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace EtiquettesEtModificationsTest {

using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;

TEST(EtiquettesCours, OriginesEtRecherches) {
  EXPECT_EQ(OriginesPredefinies().Count(), 17);
  EXPECT_FALSE(OriginesPredefinies().Contains(O::OCEC_Utilisateur));
  Possede<TXiEtiquetteCours> possede = CreerPossede<TXiEtiquetteCours>();
  TXiEtiquetteCours& etiquettes = *possede;
  auto ajouter = [&](const String& ARaison, O AOrigine) {
    TypeEtiquetteCours e = etiquettes.NouvelArticle();
    e.Raison = ARaison;
    e.OrigineCreation = AOrigine;
    e.Libelles[G::Salle] = ARaison + u" (salle)";
    return etiquettes.Creer(e);
  };
  EXPECT_EQ(etiquettes.NouvelArticle().OrigineCreation, O::OCEC_Utilisateur);
  const Cardinal annule = ajouter(u"Cours annulé", O::OCEC_Pre_Annule);
  const Cardinal perso = ajouter(u"Écriture", O::OCEC_Utilisateur);
  const Cardinal autre = ajouter(u"Autre", O::OCEC_Utilisateur);
  EXPECT_THROW(ajouter(u"Annulé bis", O::OCEC_Pre_Annule), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(u"COURS ANNULÉ", O::OCEC_Utilisateur), EExceptionCreationImpossible);

  EXPECT_EQ(etiquettes.ChercherParRaison(u"cours annulé"), annule);
  EXPECT_EQ(etiquettes.ChercherParRaisonApprochee(u"COURS ANNULE", false), 0u);
  EXPECT_EQ(etiquettes.ChercherParRaisonApprochee(u"COURS ANNULE", true), annule);
  EXPECT_EQ(etiquettes.ChercherParRaisonApprochee(u"ecriture", true), perso);
  // The approximate search trims the blanks around the reason; the exact one does not.
  EXPECT_EQ(etiquettes.ChercherParRaisonApprochee(u"  ecriture \t", true), perso);
  EXPECT_EQ(etiquettes.ChercherParRaisonApprochee(u"  Écriture ", false), 0u);
  // Only the first label at the accent-free key is looked at.
  EXPECT_EQ(etiquettes.ChercherParRaisonApprochee(u"Au", true), 0u);
  EXPECT_EQ(etiquettes.ChercherParOrigineCreation(O::OCEC_Pre_Annule), annule);
  EXPECT_EQ(etiquettes.ChercherParOrigineCreation(O::OCEC_Pre_Deplace), 0u);
  EXPECT_EQ(etiquettes.ChercherParOrigineCreationBis(O::OCEC_Utilisateur), 0u);
  EXPECT_EQ(etiquettes.ChercherParOrigineCreationBis(O::OCEC_Pre_Annule), annule);
  EXPECT_EQ(etiquettes.RaisonDeLEtiquette(autre), u"Autre");
  EXPECT_EQ(etiquettes.RaisonDeLEtiquette(99), u"");
  EXPECT_EQ(etiquettes.LibelleParGenre(annule, G::Salle), u"Cours annulé (salle)");
  EXPECT_EQ(etiquettes.LibelleParGenre(annule, G(7)), u"");
  EXPECT_EQ(etiquettes.RaisonDeOrigine(O::OCEC_Pre_Annule), u"Cours annulé");
  EXPECT_EQ(etiquettes.RaisonDeOrigine(O::OCEC_Utilisateur), u"");
  EXPECT_EQ(etiquettes.LibelleParGenreDeOrigine(O::OCEC_Pre_Annule, G::Salle), u"Cours annulé (salle)");
  EXPECT_EQ(etiquettes.LibelleParGenreDeOrigine(O::OCEC_Pre_Report, G::Salle), u"");

  for (auto [motif, origine] : {std::pair{1, O::OCEC_Pre_AbsProfMotifAdmn}, std::pair{4, O::OCEC_Pre_AbsenceClasse},
                                std::pair{0, O::OCEC_Pre_ATraiter}, std::pair{5, O::OCEC_Pre_ATraiter}})
    EXPECT_EQ(TXiEtiquetteCours::OrigineDeMotifAbsence(Byte(motif)), origine) << motif;

  EXPECT_TRUE(etiquettes.EstSupprimable(annule));
  etiquettes.DebuterTransaction();
  etiquettes.ProtegerEtiquette(annule);
  EXPECT_FALSE(etiquettes.EstSupprimable(annule));
  EXPECT_TRUE(etiquettes.EstModifiable(annule) && etiquettes.EstSupprimable(perso));
  etiquettes.AnnulerTransaction();
  EXPECT_TRUE(etiquettes.EstSupprimable(annule));
}

class ModificationsTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  ModificationsTest() {
    Associations->Declarer(TypeGenreRessourceEx::ProfesseurEx, Professeurs.get());
    Associations->Declarer(TypeGenreRessourceEx::ClasseEx, Classes.get());
    Modifications->SetAssocGenres(Associations.get());
    Modifications->DeclarerReferences();
    TypeProfesseur p = Professeurs->NouvelArticle();
    Prof = Professeurs->Creer(p);
  }
  Cardinal Ajouter(TypeGenreRessourceEx AGenre, Cardinal ARessource, TypeGenreModificationRessource AModification) {
    TypeModificationRessource m = Modifications->NouvelArticle();
    m.GenreRessourceEx = AGenre;
    m.NumeroRessource = ARessource;
    m.GenreModification = AModification;
    m.DatesModification[0] = TDateTime(46000.5);
    return Modifications->Creer(m);
  }

  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiModificationRessource> Modifications = CreerPossede<TXiModificationRessource>(
      Classes.get(), nullptr, nullptr, nullptr, nullptr, Professeurs.get(), nullptr, nullptr);
  Cardinal Prof = 0;
};

TEST_F(ModificationsTest, UnArticleParRessourceEtEvenement) {
  using M = TypeGenreModificationRessource;
  using GX = TypeGenreRessourceEx;
  const Cardinal actualise = Ajouter(GX::ProfesseurEx, Prof, M::gmrDazActualise);
  const Cardinal change = Ajouter(GX::ProfesseurEx, Prof, M::gmrDaz);
  EXPECT_THROW(Ajouter(GX::ProfesseurEx, Prof, M::gmrDaz), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(GX::ProfesseurEx, 99, M::gmrDaz), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(GX::ClasseEx, 0, M::gmrDaz), EExceptionReferencementInvalide);
  EXPECT_EQ(Modifications->ChercherParGenreRessourceExRessourceGenreModification(GX::ProfesseurEx, Prof, M::gmrDaz),
            change);
  EXPECT_EQ(Modifications->ChercherParGenreRessourceExRessourceGenreModification(GX::ClasseEx, Prof, M::gmrDaz), 0u);
  EXPECT_EQ(Modifications->ListeParGenreRessourceExRessource(Prof, GX::ProfesseurEx),
            (std::vector<Cardinal>{change, actualise}));
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);

  struct Cas {
    GX Ex;
    G Genre;
  };
  for (const Cas& c : {Cas{GX::ProfesseurEx, G::Professeur}, Cas{GX::GroupeEx, G::Groupe}, Cas{GX::ClasseEx, G::Classe},
                       Cas{GX::PartieEx, G::PartieDivision}, Cas{GX::SalleEx, G::Salle}, Cas{GX::EleveEx, G::Professeur},
                       Cas{GX::PersonnelEx, G::Professeur}, Cas{GX::InvalideEx, G::Professeur}})
    EXPECT_EQ(TXiModificationRessource::GenreRessourceDeGenreEx(c.Ex), c.Genre) << int(c.Ex);
  EXPECT_EQ(TXiModificationRessource::GenreExDeGenreRessource(G::PartieDivision), GX::PartieEx);
  EXPECT_EQ(TXiModificationRessource::GenreExDeGenreRessource(G::Salle), GX::SalleEx);
  EXPECT_EQ(TXiModificationRessource::GenreExDeGenreRessource(G(5)), GX::InvalideEx);
}

}  // namespace EtiquettesEtModificationsTest
}  // namespace ql
