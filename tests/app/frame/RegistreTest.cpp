// The settings store under key paths (both scopes), the session routines and the names of the
// per-user files of a base.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/frame/ObjRegistre.h"
#include "app/frame/OvRegistre.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace RegistreTests {

namespace fs = std::filesystem;
using OvRegistre::TypeRuche;

class Registre : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = Utf8ToString(::testing::TempDir()) + u"registre-" +
              Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name()) + u"/";
    fs::remove_all(CheminSysteme(dossier));
    ForceDirectories(dossier);
    OvRegistre::DefinirFichiers(dossier + u"utilisateur/Registre.ini", dossier + u"machine.ini");
  }
  void TearDown() override {
    ObjRegistre::LibererRegistre();
    ObjRegistre::DefinirRepertoireExecutable(nullptr);
    ObjRegistre::DefinirEcrans(nullptr);
    OvRegistre::DefinirFichiers(String(), String());
    fs::remove_all(CheminSysteme(dossier));
  }
  // The machine's scope is read only: tests write its file by hand.
  void EcrireMachine(const char* texte) { std::ofstream(CheminSysteme(dossier + u"machine.ini")) << texte; }
  String dossier;
};

TEST_F(Registre, ValeursTexteEntierEtListeDansLaPorteeUtilisateur) {
  OvRegistre::TRegistre r;
  r.Path = u"Software\\Orvalis\\Essai";
  r.EcrireUserClefStr(u"Nom", u"Lycée Hugo");
  EXPECT_FALSE(r.WasError());
  r.EcrireUserClefInt(u"Nombre", -42);
  r.EcrireUserClefMultiStr(u"Liste", {u"a", u"", u"b, c", u""});
  String s;
  r.LireUserClefStr(u"Nom", u"défaut", s);
  EXPECT_EQ(s, u"Lycée Hugo");
  EXPECT_EQ(r.LireUserClefInt(u"Nombre", 7), -42);
  std::vector<String> l;
  r.LireUserClefMultiStr(u"Liste", l);
  // Empty strings between the separators are left out.
  EXPECT_EQ(l, (std::vector<String>{u"a", u"b, c"}));
  String explicite;
  r.LireUserClef(u"Software/Orvalis/Essai", u"Nom", explicite);
  EXPECT_EQ(explicite, u"Lycée Hugo");
  EXPECT_TRUE(FileExists(dossier + u"utilisateur/Registre.ini"));
}

// Never raises: a failure gives the default, the flag and the message.
TEST_F(Registre, EchecsPositionnentLeDrapeauEtLeMessage) {
  OvRegistre::TRegistre r;
  r.Path = u"Software\\Absent";
  String s = u"x";
  r.LireUserClefStr(u"Nom", u"défaut", s);
  EXPECT_EQ(s, u"défaut");
  EXPECT_TRUE(r.WasError());
  EXPECT_EQ(r.ErrorMessage(), u"Échec à l'ouverture de la clé de registre \"Software\\Absent\". Erreur #2");
  EXPECT_EQ(r.LireUserClefInt(u"N", 5), 5);

  r.Path = u"Software\\Present";
  r.EcrireUserClefStr(u"Texte", u"douze");
  EXPECT_FALSE(r.WasError());
  EXPECT_EQ(r.LireUserClefInt(u"Texte", 5), 5);
  EXPECT_EQ(r.ErrorMessage(), u"Key \"Texte\" not found in path \"Software\\Present\"");
  r.LireUserClefStr(u"Manque", u"d", s);
  EXPECT_EQ(r.ErrorMessage(), u"Impossible de lire la valeur chaîne de la clé \"Software\\Present\\\\Manque\". Erreur #2");
  std::vector<String> l{u"garde"};
  r.LireUserClefMultiStr(u"Manque", l);
  EXPECT_TRUE(r.WasError());
  EXPECT_EQ(l, std::vector<String>{u"garde"});

  // Values over 255 characters are neither read nor written.
  r.EcrireUserClefStr(u"Long", String(300, u'a'));
  EXPECT_TRUE(r.WasError());
  EXPECT_EQ(r.ErrorMessage(), u"RegSetValueEx failed for path \"Software\\Present\" key \"Long\"");
  OvRegistre::EcrireTexte(TypeRuche::Utilisateur, r.Path, u"Long", String(256, u'b'));
  r.LireUserClefStr(u"Long", u"d", s);
  EXPECT_EQ(s, u"d");
  EXPECT_TRUE(r.WasError());
  // A success clears the previous error.
  r.LireUserClefStr(u"Texte", u"d", s);
  EXPECT_FALSE(r.WasError());
  EXPECT_TRUE(r.ErrorMessage().empty());
}

TEST_F(Registre, LaPorteeMachineEstEnLectureSeule) {
  EcrireMachine("[Software]\nOrvalis\\Essai\\Nom=machine\nOrvalis\\Essai\\N=3\n");
  OvRegistre::TRegistre r;
  r.Path = u"Software\\Orvalis\\Essai";
  String s;
  r.LireMachineClefStr(u"Nom", u"d", s);
  EXPECT_EQ(s, u"machine");
  EXPECT_EQ(r.LireMachineClefInt(u"N", 0), 3);
  r.EcrireMachineClefStr(u"Nom", u"autre");
  EXPECT_TRUE(r.WasError());
  EXPECT_EQ(r.ErrorMessage(), u"Échec de création de la clé de registre \"Software\\Orvalis\\Essai\". Erreur #13");
  r.LireMachineClefStr(u"Nom", u"d", s);
  EXPECT_EQ(s, u"machine");
  r.DetruireMachineClef(u"Essai");
  EXPECT_TRUE(r.WasError());
}

TEST_F(Registre, LecturesCombineesSelonLOrdre) {
  EcrireMachine("[Software]\nEssai\\Nom=machine\nEssai\\N=1\n");
  OvRegistre::TRegistre r;
  r.Path = u"Software\\Essai";
  String s;
  r.LireClefsStr(u"Nom", u"d", s, false, TypeOrdreLectureClefs::OLC_MachineUser);
  EXPECT_EQ(s, u"machine");
  EXPECT_FALSE(r.WasError());
  r.EcrireUserClefStr(u"Nom", u"utilisateur");
  r.EcrireUserClefInt(u"N", 2);
  r.LireClefsStr(u"Nom", u"d", s, false, TypeOrdreLectureClefs::OLC_MachineUser);
  EXPECT_EQ(s, u"utilisateur");
  r.LireClefsStr(u"Nom", u"d", s, false, TypeOrdreLectureClefs::OLC_UserMachine);
  EXPECT_EQ(s, u"machine");
  EXPECT_EQ(r.LireClefsInt(u"N", 0, false, TypeOrdreLectureClefs::OLC_MachineUser), 2);
  EXPECT_EQ(r.LireClefsInt(u"N", 0, false, TypeOrdreLectureClefs::OLC_UserMachine), 1);
  r.LireClefsStr(u"Absent", u"d", s, false, TypeOrdreLectureClefs::OLC_UserMachine);
  EXPECT_EQ(s, u"d");
  EXPECT_TRUE(r.WasError());
  // Both scopes are written: the machine's refusal is what the flag reports.
  r.EcrireClefsStr(u"Deux", u"v");
  EXPECT_TRUE(r.WasError());
  r.LireUserClefStr(u"Deux", u"d", s);
  EXPECT_EQ(s, u"v");
}

TEST_F(Registre, DestructionDUneSousClef) {
  OvRegistre::TRegistre r;
  r.Path = u"Software\\Orvalis\\A\\B";
  r.EcrireUserClefStr(u"V", u"1");
  r.Path = u"Software\\Orvalis\\A\\C";
  r.EcrireUserClefStr(u"V", u"2");
  r.Path = u"Software\\Orvalis\\A";
  r.DetruireUserClef(u"B");
  EXPECT_FALSE(r.WasError());
  EXPECT_EQ(OvRegistre::ClefExiste(TypeRuche::Utilisateur, u"Software\\Orvalis\\A\\B"), ENOENT);
  EXPECT_EQ(OvRegistre::ClefExiste(TypeRuche::Utilisateur, u"Software\\Orvalis\\A\\C"), 0);
  r.DetruireUserClef(u"Software\\Absent", u"X", TypeRegistreAlternatif::RA_Registre64);
  EXPECT_TRUE(r.WasError());
}

TEST_F(Registre, RegistreDeSession) {
  ObjRegistre::TRegistre r;
  r.EcrireUserClef(u"Software\\Orvalis\\Q", u"Nom", u"valeur");
  EXPECT_FALSE(r.WasError());
  String s = u"x";
  r.LireUserClef(u"Software\\Orvalis\\Q", u"Nom", s);
  EXPECT_EQ(s, u"valeur");
  r.LireUserClef(u"Software\\Orvalis\\Absent", u"Nom", s);
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(r.ErrorMessage(), u"OpenKey failed for path \"Software\\Orvalis\\Absent\"");
  r.LireUserClef(u"Software\\Orvalis\\Q", u"Manque", s);
  EXPECT_EQ(r.ErrorMessage(), u"Key \"Manque\" not found in path \"Software\\Orvalis\\Q\"");
  r.EcrireClef(u"Software\\Orvalis\\Q", u"Nom", u"machine");
  EXPECT_EQ(r.ErrorMessage(), u"CreateKey failed for path \"Software\\Orvalis\\Q\"");
  // Values up to 16383 characters.
  r.EcrireUserClef(u"Software\\Orvalis\\Q", u"Long", String(16383, u'x'));
  r.LireUserClef(u"Software\\Orvalis\\Q", u"Long", s);
  EXPECT_EQ(s.size(), 16383u);
  EXPECT_FALSE(r.WasError());
}

TEST_F(Registre, PremierDemarrageEcritLeNombreDeBasesEtLaRacine) {
  EXPECT_TRUE(ObjRegistre::LireValeurSession(u"X").empty());
  ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0, 0, 15}, u"Quillary"), 10);
  EXPECT_EQ(ObjRegistre::RacineSession(), u"Software\\Orvalis\\Quillary\\21.0\\");
  EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 5);
  EXPECT_EQ(ObjRegistre::LireValeurSession(u"NombreBasesMemorisees"), u"5");
  ObjRegistre::EcrireValeurSession(u"NombreBasesMemorisees", u"8");
  ObjRegistre::LireNombreBasesMemorisees(10);
  EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 8);
  ObjRegistre::EcrireValeurSession(u"NombreBasesMemorisees", u"huit");
  ObjRegistre::LireNombreBasesMemorisees(10);
  EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 5);
  String s;
  OvRegistre::LireTexte(TypeRuche::Utilisateur, u"Software/Orvalis/Quillary/21.0/Session", u"NombreBasesMemorisees", s);
  EXPECT_EQ(s, u"5");
}

TEST_F(Registre, BasesMemorisees) {
  ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
  const auto liste = [] {
    std::vector<String> l;
    for (Integer n = 1; n <= 21; ++n)
      if (String b = ObjRegistre::LireBaseMemorisee(n); !b.empty()) l.push_back(b);
    return l;
  };
  for (const Char* b : {u"/b/a.ver", u"/b/b.ver", u"/b/c.ver", u"/b/d.ver"}) ObjRegistre::AjouterBaseMemorisee(b);
  EXPECT_EQ(liste(), (std::vector<String>{u"/b/d.ver", u"/b/c.ver", u"/b/b.ver", u"/b/a.ver"}));
  // An already remembered base moves to the top; only the entries above its old place shift.
  ObjRegistre::AjouterBaseMemorisee(u"/B/B.VER");
  EXPECT_EQ(liste(), (std::vector<String>{u"/B/B.VER", u"/b/d.ver", u"/b/c.ver", u"/b/a.ver"}));
  ObjRegistre::AjouterBaseMemorisee(u"/B/B.VER");
  EXPECT_EQ(liste().size(), 4u);
  // With 20 remembered, a new one pushes the twentieth out.
  for (Integer n = 1; n <= 20; ++n) ObjRegistre::AjouterBaseMemorisee(Format(u"/n/%d.ver", {n}));
  auto l = liste();
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l.front(), u"/n/20.ver");
  EXPECT_EQ(l.back(), u"/n/1.ver");
  ObjRegistre::AjouterBaseMemorisee(u"/n/nouvelle.ver");
  l = liste();
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l.front(), u"/n/nouvelle.ver");
  EXPECT_EQ(l.back(), u"/n/2.ver");
}

TEST_F(Registre, FichiersDeBaseParDefaut) {
  ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
  ObjRegistre::DefinirRepertoireExecutable([this] { return dossier; });
  String r;
  ObjRegistre::FichierBaseParDefaut(u"ver", u"Bases/", false, r);
  // The executable's folder holds no "Bases" folder: the bare pattern.
  EXPECT_EQ(r, u"*.ver");
  ForceDirectories(dossier + u"Bases");
  ObjRegistre::FichierBaseParDefaut(u"ver", u"Bases/", false, r);
  EXPECT_EQ(r, dossier + u"Bases/*.ver");
  ObjRegistre::FichierBaseParDefaut(u".ver", u"Bases/", true, r);
  EXPECT_TRUE(r.empty());
  ObjRegistre::AjouterBaseMemorisee(dossier + u"Bases/absente.ver");
  ObjRegistre::FichierBaseParDefaut(u".ver", u"", true, r);
  EXPECT_EQ(r, dossier + u"Bases/absente.ver");
  ObjRegistre::FichierBaseParDefaut(u".vqx", u"", false, r);
  EXPECT_EQ(r, dossier + u"Bases/*.vqx");
  ObjRegistre::FichierBaseParDefaut(u".vqx", u"", true, r);
  EXPECT_TRUE(r.empty());

  ObjRegistre::FichierBaseProfesseurSurDisquette(u"vqx", u"Profs/", r);
  EXPECT_EQ(r, dossier + u"Profs/*.vqx");
  EXPECT_TRUE(DirectoryExists(dossier + u"Profs"));
  ObjRegistre::EcrireValeurSession(u"BaseProfesseurSurDisquette", u"/absent/dossier/p.vqx");
  ObjRegistre::FichierBaseProfesseurSurDisquette(u"vqx", u"Profs/", r);
  EXPECT_EQ(r, dossier + u"Profs/*.vqx");
  ObjRegistre::EcrireValeurSession(u"BaseProfesseurSurDisquette", dossier + u"Bases/p.vqx");
  ObjRegistre::FichierBaseProfesseurSurDisquette(u"vqx", u"Profs/", r);
  EXPECT_EQ(r, dossier + u"Bases/p.vqx");
}

TEST(RegistrePlacements, TexteEtApplicabilite) {
  ObjRegistre::TPlacementFiche p{false, Rect(10, 20, 410, 320)};
  EXPECT_EQ(ObjRegistre::TextePlacement(p), u"0;20;10;320;410");
  ObjRegistre::TPlacementFiche lu;
  ASSERT_TRUE(ObjRegistre::LirePlacement(u"0;20;10;320;410", lu));
  EXPECT_EQ(lu.Normal, p.Normal);
  EXPECT_FALSE(lu.Maximise);
  for (const Char* faux : {u"0;20;10;320", u"0;20;10;320;410;5", u"0;20;x;320;410", u"", u"0;20;10;320;410;"})
    EXPECT_FALSE(ObjRegistre::LirePlacement(faux, lu)) << StringToUtf8(faux);
  const TRect bureau = Rect(0, 0, 1920, 1080);
  EXPECT_TRUE(ObjRegistre::PlacementApplicable(p, bureau));
  const ObjRegistre::TPlacementFiche dehors{false, Rect(1800, 20, 2100, 320)};
  EXPECT_FALSE(ObjRegistre::PlacementApplicable(dehors, bureau));
  EXPECT_TRUE(ObjRegistre::PlacementApplicable({true, dehors.Normal}, bureau));
}

TEST(RegistrePlacements, PositionSelonLeMode) {
  const TRect fiche = Bounds(50, 60, 200, 100);
  const TRect bureau = Rect(0, 0, 2000, 1000);
  const TRect ecran = Rect(0, 0, 1000, 800);
  const TRect principale = Bounds(100, 100, 300, 200);
  const TRect petite = Bounds(0, 0, 100, 50);
  using P = TPosition;
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poScreenCenter, fiche, bureau, ecran, nullptr), Bounds(400, 350, 200, 100));
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poDesktopCenter, fiche, bureau, ecran, nullptr), Bounds(900, 450, 200, 100));
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poMainFormCenter, fiche, bureau, ecran, &principale), Bounds(150, 150, 200, 100));
  // Not further left or up than the desktop.
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poOwnerFormCenter, fiche, bureau, ecran, &petite), Bounds(0, 0, 200, 100));
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poMainFormCenter, fiche, bureau, ecran, nullptr), Bounds(400, 350, 200, 100));
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poDefault, fiche, bureau, ecran, nullptr), Bounds(0, 0, 200, 100));
  EXPECT_EQ(ObjRegistre::PositionSelonMode(P::poDesigned, fiche, bureau, ecran, nullptr), fiche);
}

TEST(RegistreFichiersUtilisateurs, NomsDesFichiersDUneBase) {
  EXPECT_EQ(ObjRegistre::NomSansExtension(u"/Bases/ Lycee .ver"), u"Lycee");
  EXPECT_EQ(ObjRegistre::CheminSansExtension(u"/Bases/Lycee.ver"), u"/Bases/Lycee");
  EXPECT_EQ(ObjRegistre::MasqueFichiersUtilisateurs(u"/Bases/Lycee.ver"), u"/Bases/Lycee/UTILISATEURS/*.*");
  EXPECT_EQ(ObjRegistre::FichierUtilisateur(u"/Bases/Lycee.ver", 3, 26), u"/Bases/Lycee/UTILISATEURS/03_0000001a.util");
  EXPECT_EQ(ObjRegistre::FichierImpressionUtilisateur(u"/Bases/Lycee.ver", 255, 0xFFFFFFFFu),
            u"/Bases/Lycee/UTILISATEURS/ff_ffffffff.imp");
}

}  // namespace RegistreTests
}  // namespace ql
