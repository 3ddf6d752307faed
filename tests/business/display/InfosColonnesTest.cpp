// The column model: the table's keys (case ignored within a kind), attribute changes, and the
// column block of the preferences stream, written and read against bytes written out here by
// hand, in both layouts, with the faults mended (a base's block applied over the defaults, a
// count the bytes left cannot hold).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/display/InfosColonnes.h"
#include "foundation/core/Type_Version.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace ql {
namespace InfosColonnesTests {

using L = TypeEnumereListe;
using A = TypeAttributColonne;
namespace IC = InfosColonnes;

TypeVersion Version(std::vector<Byte> ANumeros) {
  TypeVersion v;
  v.Numeros = std::move(ANumeros);
  return v;
}

void Ajouter(std::vector<Byte>& o, std::initializer_list<Byte> b) { o.insert(o.end(), b); }
void AjouterLE(std::vector<Byte>& o, Cardinal v) {
  Ajouter(o, {Byte(v), Byte(v >> 8), Byte(v >> 16), Byte(v >> 24)});
}
void AjouterChaine(std::vector<Byte>& o, const std::string& s) {
  AjouterLE(o, Cardinal(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}

void Charger(const std::vector<Byte>& AOctets, const TypeVersion& AVersion) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), Int64(AOctets.size()));
  flux.SetPosition(0);
  IC::ChargerInfosColonnes(flux, AVersion);
}

class ModeleColonnes : public ::testing::Test {
 protected:
  void SetUp() override { IC::InitialiserPreferences(); }
  void TearDown() override { IC::InitialiserPreferences(); }
  static TypeInfosColonne Colonne(L AListe, const String& ANom) {
    EXPECT_TRUE(IC::AccederInfosColonne(AListe, ANom));
    return IC::Courant();
  }
};

TEST_F(ModeleColonnes, ClesParGenreSansTenirCompteDeLaCasse) {
  const TypeInfosColonne code = Colonne(L::ListeAffichageMatiere, u"colmatierecode");
  EXPECT_EQ(code.NomColonne, u"ColMatiereCode");
  EXPECT_EQ(code.LibelleCourt, u"Code");
  const Cardinal affichage = IC::NumeroCourant();
  ASSERT_TRUE(IC::AccederInfosColonne(L::ListeImpressionMatiere, u"ColMatiereCode"));
  EXPECT_NE(IC::NumeroCourant(), affichage);
  EXPECT_FALSE(IC::AccederInfosColonne(L::ListeAffichageGroupe, u"ColMatiereCode"));
  // Rank 0 of every kind is its placeholder, forbidden and hidden.
  for (L l : {L::ListeAffichageMatiere, L::ListeImpressionMatiere, L::ListeAffichageGroupe, L::ListeImpressionGroupe}) {
    const IC::TFamilleColonnes* f = IC::FamilleDuGenre(l);
    ASSERT_NE(f, nullptr);
    const TypeInfosColonne b = Colonne(l, f->Noms[0]);
    EXPECT_EQ(b.Rang, 0u);
    EXPECT_FALSE(b.Attributs.Contains(A::ColAutorise));
    EXPECT_FALSE(b.Attributs.Contains(A::ColVisible));
  }
  // The speciality column is not offered in the display list, but is in the print list.
  EXPECT_FALSE(Colonne(L::ListeAffichageMatiere, u"ColMatiereSpecialite").Attributs.Contains(A::ColAutorise));
  EXPECT_TRUE(Colonne(L::ListeImpressionMatiere, u"ColMatiereSpecialite").Attributs.Contains(A::ColVisible));
  EXPECT_EQ(IC::IndiceColonne(*IC::FamilleDuGenre(L::ListeAffichageGroupe), u"ColClasseNom"), 0);
  // Classes: the orientation is offered in neither list, the absence rate only on screen; the
  // family column while nobody is connected through the users base.
  EXPECT_FALSE(Colonne(L::ListeAffichageClasse, u"ColClasseOrientation").Attributs.Contains(A::ColAutorise));
  EXPECT_TRUE(Colonne(L::ListeAffichageClasse, u"ColClasseTauxAbs").Attributs.Contains(A::ColVisible));
  EXPECT_FALSE(Colonne(L::ListeImpressionClasse, u"ColClasseTauxAbs").Attributs.Contains(A::ColAutorise));
  EXPECT_TRUE(Colonne(L::ListeAffichageClasse, u"ColClasseFamille").Attributs.Contains(A::ColVisible));
  EXPECT_EQ(Colonne(L::ListeAffichageClasse, u"ColClasseDateConseil").LibelleLong, u"Date du conseil");
  EXPECT_EQ(IC::IndiceColonne(*IC::FamilleDuGenre(L::ListeAffichageGroupe), u"ColGroupeEffectif"), 3);
}

TEST_F(ModeleColonnes, ModifierAttributGardeLesAutres) {
  const TypeAttributsColonne masque{A::ColAutorise, A::ColVisible};
  EXPECT_TRUE(IC::ModifierAttributColonne(L::ListeAffichageGroupe, u"ColGroupeNom", false, masque));
  const TypeAttributsColonne a = Colonne(L::ListeAffichageGroupe, u"ColGroupeNom").Attributs;
  EXPECT_EQ(a, (TypeAttributsColonne{A::ColEditable, A::ColSupprimable}));
  EXPECT_FALSE(IC::ModifierAttributColonne(L::ListeAffichageGroupe, u"ColInconnue", true, masque));
  // The cursor's position saved and restored around a walk.
  ASSERT_TRUE(IC::AccederInfosColonne(L::ListeImpressionGroupe, u"ColGroupeClasse"));
  const Cardinal avant = IC::NumeroCourant();
  IC::SauverPositionInfosColonnes();
  IC::AccederInfosColonne(L::ListeAffichageMatiere, u"ColMatiereLVE");
  IC::RestaurerPositionInfosColonnes();
  EXPECT_EQ(IC::NumeroCourant(), avant);
}

TEST_F(ModeleColonnes, BlocEcritOctetParOctet) {
  TMemoryStream flux;
  IC::SauverInfosColonnes(flux);
  const std::vector<Byte> ecrit(flux.Memory(), flux.Memory() + flux.GetSize());
  // 60 records (subjects, groups and classes, display and print), the first the subjects' display
  // placeholder: file kind CFG, kind 0, its key, editable and removable only, two empty
  // captions, rank 0, widths all 0 but the print width 60.
  std::vector<Byte> attendu;
  AjouterLE(attendu, 60);
  Ajouter(attendu, {0x00, 0x00});
  AjouterChaine(attendu, "ColMatiereBidon");
  Ajouter(attendu, {0x0C});
  AjouterLE(attendu, 0);
  AjouterLE(attendu, 0);
  AjouterLE(attendu, 0);
  for (int k = 0; k < 9; ++k) AjouterLE(attendu, 0);
  AjouterLE(attendu, 60);
  ASSERT_GE(ecrit.size(), attendu.size());
  EXPECT_EQ(std::vector<Byte>(ecrit.begin(), ecrit.begin() + std::ptrdiff_t(attendu.size())), attendu);
}

// One stored record, new layout.
std::vector<Byte> Enregistrement(Byte AListe, const std::string& ANom, Byte AAttributs, Cardinal ARang,
                                 std::vector<Integer> ATailles) {
  std::vector<Byte> o;
  Ajouter(o, {Byte(AListe % 2), AListe});
  AjouterChaine(o, ANom);
  Ajouter(o, {AAttributs});
  AjouterChaine(o, "X");
  AjouterChaine(o, "Stocké");
  AjouterLE(o, ARang);
  for (Integer t : ATailles) AjouterLE(o, Cardinal(t));
  return o;
}

TEST_F(ModeleColonnes, BlocLuSurLesValeursParDefaut) {
  std::vector<Byte> bloc;
  AjouterLE(bloc, 3);
  // The code column hidden (visible bit clear), moved to rank 5, its 1280 width 0.
  for (Byte b : Enregistrement(0, "COLMATIERECODE", 0x00, 5, {1, 2, 3, 4, 0, 6, 7, 8, 9, 10})) bloc.push_back(b);
  for (Byte b : Enregistrement(4, "ColGroupeNom", 0x0F, 2, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20})) bloc.push_back(b);
  for (Byte b : Enregistrement(0, "ColDisparue", 0x0F, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) bloc.push_back(b);
  Charger(bloc, Version({21, 0, 0, 15}));
  const TypeInfosColonne code = Colonne(L::ListeAffichageMatiere, u"ColMatiereCode");
  // Only the visible bit comes from the stream; the captions stay the table's.
  EXPECT_EQ(code.Attributs, (TypeAttributsColonne{A::ColAutorise, A::ColEditable, A::ColSupprimable}));
  EXPECT_EQ(code.LibelleCourt, u"Code");
  EXPECT_EQ(code.Rang, 5u);
  // The 1152 width copied into the 1280 and 1600 ones.
  EXPECT_EQ(code.Taille, (TypeTableauTailleColonne{1, 2, 3, 4, 4, 4, 7, 8, 9, 10}));
  EXPECT_EQ(Colonne(L::ListeAffichageGroupe, u"ColGroupeNom").Taille[9], 20);

  // A second base without these columns in its block starts from the defaults, not from the
  // first base's settings.
  std::vector<Byte> vide;
  AjouterLE(vide, 0);
  Charger(vide, Version({21, 0, 0, 15}));
  const TypeInfosColonne defaut = Colonne(L::ListeAffichageMatiere, u"ColMatiereCode");
  EXPECT_TRUE(defaut.Attributs.Contains(A::ColVisible));
  EXPECT_EQ(defaut.Rang, 1u);
  EXPECT_EQ(defaut.Taille[9], 150);
}

TEST_F(ModeleColonnes, EcritPuisReluRendLesReglages) {
  ASSERT_TRUE(IC::AccederInfosColonne(L::ListeImpressionGroupe, u"ColGroupeEffectif"));
  TypeInfosColonne c = IC::Courant();
  c.Attributs.Exclude(A::ColVisible);
  c.Rang = 4;
  c.Taille[2] = 77;
  IC::EnregistrerInfosColonne(IC::NumeroCourant(), c);
  TMemoryStream flux;
  IC::SauverInfosColonnes(flux);
  IC::InitialiserPreferences();
  flux.SetPosition(0);
  IC::ChargerInfosColonnes(flux, Version({21, 0, 0, 15}));
  const TypeInfosColonne relu = Colonne(L::ListeImpressionGroupe, u"ColGroupeEffectif");
  EXPECT_FALSE(relu.Attributs.Contains(A::ColVisible));
  EXPECT_EQ(relu.Rang, 4u);
  EXPECT_EQ(relu.Taille[2], 77);
}

// One record of the old layout: 108 bytes.
std::vector<Byte> AncienEnregistrement(Byte AListe, const std::string& ANom, Byte AAttributs, Cardinal ARang,
                                       Integer ALargeur) {
  std::vector<Byte> o(108, 0);
  o[0] = Byte(AListe % 2);
  o[1] = AListe;
  o[2] = Byte(ANom.size());
  std::copy(ANom.begin(), ANom.end(), o.begin() + 3);
  o[33] = AAttributs;
  o[34] = 3;
  o[35] = 'A', o[36] = 'b', o[37] = 'c';
  o[64] = Byte(ARang);
  for (int k = 0; k < 10; ++k) o[std::size_t(68 + 4 * k)] = Byte(ALargeur);
  return o;
}

TEST_F(ModeleColonnes, AncienneDisposition) {
  std::vector<Byte> bloc;
  AjouterLE(bloc, 2);
  AjouterLE(bloc, 108);
  for (Byte b : AncienEnregistrement(1, "ColMatiereCode", 0x0F, 3, 33)) bloc.push_back(b);
  for (Byte b : AncienEnregistrement(0, "ColMatiereCode", 0x0D, 2, 44)) bloc.push_back(b);
  Charger(bloc, Version({10}));
  // The print kind's print width is the family's default; the display kind's stays as stored.
  const TypeInfosColonne impression = Colonne(L::ListeImpressionMatiere, u"ColMatiereCode");
  EXPECT_EQ(impression.Rang, 3u);
  EXPECT_EQ(impression.Taille[0], 33);
  EXPECT_EQ(impression.Taille[9], 150);
  const TypeInfosColonne affichage = Colonne(L::ListeAffichageMatiere, u"ColMatiereCode");
  EXPECT_EQ(affichage.Taille[9], 44);
  EXPECT_FALSE(affichage.Attributs.Contains(A::ColVisible));

  // A wrong marker, and a count the bytes left cannot hold: the read error, nothing allocated.
  for (const auto& [marque, nombre] : {std::pair<Cardinal, Cardinal>{107, 1}, {108, 1000000}}) {
    std::vector<Byte> faux;
    AjouterLE(faux, nombre);
    AjouterLE(faux, marque);
    for (Byte b : AncienEnregistrement(1, "ColMatiereCode", 0x0F, 3, 33)) faux.push_back(b);
    try {
      Charger(faux, Version({10}));
      ADD_FAILURE() << marque;
    } catch (const EReadError& e) {
      EXPECT_EQ(String(e.Message()), u"Erreur de lecture du flux");
    }
  }
  std::vector<Byte> trop;
  AjouterLE(trop, 0x7FFFFFFF);
  EXPECT_THROW(Charger(trop, Version({21, 0, 0, 15})), EReadError);
}

}  // namespace InfosColonnesTests
}  // namespace ql
