#include "tables/tables/TableKel_AutorisationProfesseur.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace ql {
namespace TableKel_AutorisationProfesseurTest {

using O = TypeOrigineCreationAutorisationProfesseur;

class AutorisationProfesseurTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ALibelle, O AOrigine) {
    TypeAutorisationProfesseur a = Table->NouvelArticle();
    a.Libelle = ALibelle;
    a.OrigineCreation = AOrigine;
    return Table->Creer(a);
  }
  Possede<TXiAutorisationProfesseur> Table = CreerPossede<TXiAutorisationProfesseur>();
};

TEST_F(AutorisationProfesseurTest, DroitsDUnNouveauProfil) {
  const TypeAutorisationProfesseur a = Table->NouvelArticle();
  EXPECT_EQ(a.OrigineCreation, O::OCAPr_Utilisateur);
  // Grade entry everywhere; photographs only in the teacher mode; the spell checker here and in
  // the teacher mode, not on the web space.
  EXPECT_TRUE(a.AutQuillary.SaisieNotes && a.AutModeEnseignant.SaisieNotes && a.AutInternet.SaisieNotes);
  EXPECT_TRUE(bool(a.AutModeEnseignant.AccesPhotoEleve));
  EXPECT_FALSE(bool(a.AutInternet.AccesPhotoEleve));
  EXPECT_TRUE(a.AutQuillary.AccesCorrecteurOrthographique && a.AutModeEnseignant.AccesCorrecteurOrthographique);
  EXPECT_FALSE(bool(a.AutInternet.AccesCorrecteurOrthographique));
  EXPECT_FALSE(bool(a.AutInternet.CreationSousService));
  // Packed fields are compared by value (+): a reference to one would be misaligned.
  EXPECT_EQ(+a.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_EQ(+a.AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_TRUE(bool(a.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve));
  EXPECT_FALSE(bool(a.AutQuillary.AutProfPrincipal.ModifPhotoEleve));
  EXPECT_TRUE(a.AutInternet.AutCompetence.SaisirPilierPerso && a.AutInternet.AutCompetence.SaisirEvaluations);
  EXPECT_FALSE(bool(a.AutInternet.AutCompetence.CreerGrille));
  EXPECT_TRUE(bool(a.DeconnexionAuto));
  EXPECT_EQ(a.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(a.OngletsPublies.Empty() && a.AutTym.empty() && a.Libelle.empty());
}

// The packed layout of the teacher-mode rights, byte by byte as the stored form holds it.
TEST_F(AutorisationProfesseurTest, DispositionDesDroitsCompactes) {
  TypeAutorisationModeEnseignant d{};
  d.AutAbsence.NbSemainesAvant = 0x04030201;
  d.AutAbsence.SaisieNbJoursAvant = 7;
  d.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  d.AccesSimulation = true;
  std::array<Byte, 119> octets{};
  std::memcpy(octets.data(), &d, sizeof d);
  const std::array<Byte, 4> semaines{0x01, 0x02, 0x03, 0x04};
  EXPECT_TRUE(std::equal(semaines.begin(), semaines.end(), octets.begin() + 25));  // after 23 rights and 2 flags
  EXPECT_EQ(octets[34], 7);                                                        // SaisieNbJoursAvant
  EXPECT_EQ(octets[23 + 22 + 4 + 3 + 3], 0x88);                                    // 5000 = 0x1388
  EXPECT_EQ(octets[23 + 22 + 4 + 3 + 4], 0x13);
  EXPECT_EQ(octets[118], 1);
}

TEST_F(AutorisationProfesseurTest, ProfilsPredefinisProteges) {
  EXPECT_EQ(Table->NumeroProfil1(), 0u);
  const Cardinal profil1 = Ajouter(u"Profil 1", O::OCAPr_Pre_Profil1);
  const Cardinal profil2 = Ajouter(u"Profil 2", O::OCAPr_Pre_Profil2);
  const Cardinal perso = Ajouter(u"Remplaçants", O::OCAPr_Utilisateur);
  EXPECT_EQ(Table->NumeroProfil1(), profil1);
  EXPECT_EQ(Table->NumeroProfil2(), profil2);
  EXPECT_EQ(Table->ChercherParOrigineCreation(O::OCAPr_Utilisateur), 0u);
  EXPECT_EQ(Table->ChercherParLibelle(u"REMPLAÇANTS"), perso);
  EXPECT_THROW(Ajouter(u"Profil 1 bis", O::OCAPr_Pre_Profil1), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"profil 2", O::OCAPr_Utilisateur), EExceptionCreationImpossible);
  EXPECT_FALSE(Table->EstModifiable(profil1));
  EXPECT_FALSE(Table->EstSupprimable(profil2));
  EXPECT_TRUE(Table->EstModifiable(perso) && Table->EstSupprimable(perso));
  EXPECT_FALSE(Table->EstModifiable(77));

  std::array<ByteBool, 9> saisies;
  saisies.fill(true);
  TXiAutorisationProfesseur::SaisiesPiliersInterdites(saisies);
  for (const ByteBool s : saisies) EXPECT_FALSE(bool(s));
}

}  // namespace TableKel_AutorisationProfesseurTest
}  // namespace ql
