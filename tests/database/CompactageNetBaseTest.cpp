// Converting a compacted base through the conversion libraries beside the program. The tests
// use two libraries the project builds (one converts bases of version 5, one handles none),
// copied into a folder that stands for the program's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/base/ImplCompactageNetBase.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Systeme.h"

using namespace ql;

namespace CompactageNetBaseTests {
namespace {

std::string Lire(const String& chemin) {
  std::ifstream f(CheminSysteme(chemin), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Ecrire(const String& chemin, const std::string& contenu) {
  std::ofstream(CheminSysteme(chemin), std::ios::binary) << contenu;
}

// Records what the conversion does with the progress display.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgressionCompactage {
  QL_CLASS(TProgressionEssai, TObjetInterfacable)

 public:
  TProgressionEssai() : TObjetInterfacable(false) {}
  Byte GetModeAffichage() override { return Mode; }
  void SetModeAffichage(Byte AMode) override {
    Mode = AMode;
    Journal += "mode" + std::to_string(AMode) + " ";
  }
  void SetTexte(const String& ATexte) override { Journal += StringToUtf8(ATexte) + " "; }
  void Demarrer() override { Journal += "demarrer "; }
  void Arreter() override { Journal += "arreter "; }
  Byte Mode = 7;
  std::string Journal;
};

class Compactage : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    Racine = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"compactage/";
    std::filesystem::remove_all(CheminSysteme(Racine));
    Programme = Racine + u"programme/";
    Bases = Racine + u"bases/";
    ForceDirectories(Programme);
    ForceDirectories(Bases);
    Modules = ExtractFilePath(Systeme::FichierProgramme()) + u"convbase/";
    JournalLibs = Racine + u"journal.txt";
    setenv("QL_CONVBASE_JOURNAL", CheminSysteme(JournalLibs).c_str(), 1);
    Base = Bases + u"Notes.xyz";
    Ecrire(Base, "ANCIEN");
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    unsetenv("QL_CONVBASE_JOURNAL");
  }
  // Puts the test library `module` ("Essai" or "Refus") in the program's folder under `nom`.
  void Installer(const char* module, const char16_t* nom) {
    ASSERT_TRUE(CopyFile(Modules + u"ConvBase" + S(module) + u".dll", Programme + nom, false));
  }
  ICompactageNetBase& Compacteur(String dllConvBase = {}) {
    TEnvironnementCompactage env;
    env.RepertoireProgramme = Programme;
    env.DllConvBase = std::move(dllConvBase);
    env.LibelleProduit = [](const TypeVersion& v, Integer niveau) {
      return u"Produit " + Type_Version::VersionEnTexte(v, u".", 0) + u"/" + IntToStr(niveau);
    };
    env.VersionCourante = Type_Version::FabriqueVersion({21, 1}, u"");
    Objet = IPtr<ICompactageNetBase>(Construire<TCompactageNetBase>(std::move(env)));
    return *Objet;
  }
  // Runs the conversion of the base at that version; answers the abandon's cause (PasDErreur
  // when it converted) and keeps its message and title.
  TypeCauseAbandonLecture Convertir(ICompactageNetBase& c, std::vector<Byte> version,
                                    IProgressionCompactage* p = nullptr) {
    try {
      EXPECT_TRUE(c.ConvertirBase(Base, true, Type_Version::FabriqueVersion(version, u""), p));
      return TypeCauseAbandonLecture::PasDErreur;
    } catch (const EExceptionAbandonLecture& e) {
      Message = e.Message();
      Titre = e.Titre();
      return e.Cause();
    }
  }
  std::string Journal() { return Lire(JournalLibs); }

  String Racine, Programme, Bases, Modules, JournalLibs, Base, Message, Titre;
  IPtr<ICompactageNetBase> Objet;
};

TEST(CompactageNoms, CopiesEtBibliotheques) {
  struct CasCopie {
    const char16_t* Base;
    Integer Candidat;
    const char16_t* Copie;
  };
  for (const CasCopie& c : {CasCopie{u"/d/Notes.xyz", 0, u"/d/Notes_CMD.bak"}, CasCopie{u"/d/Notes.xyz", 1, u"/d/Notes_CMD1.bak"},
                            CasCopie{u"/d/Notes.xyz", 12, u"/d/Notes_CMD12.bak"},
                            CasCopie{u"/d/Notes.2024.xyz", 0, u"/d/Notes.2024_CMD.bak"},
                            CasCopie{u"/d.v/Notes", 0, u"/d.v/Notes_CMD.bak"}})
    EXPECT_EQ(ImplCompactageNetBase::NomCopieSauvegarde(c.Base, c.Candidat), c.Copie);
  for (const auto& [nom, oui] : {std::pair{u"ConvBase.dll", true}, std::pair{u"ConvBase2024.dll", true},
                                 std::pair{u"convbase_x.DLL", true}, std::pair{u"ConvBase.so", false},
                                 std::pair{u"XConvBase.dll", false}, std::pair{u"ConvBase.dll.bak", false},
                                 std::pair{u"Conv.dll", false}})
    EXPECT_EQ(ImplCompactageNetBase::EstBibliothequeConversion(nom), oui) << StringToUtf8(nom);
}

TEST_F(Compactage, SansBibliothequeLaLectureEstAbandonnee) {
  ForceDirectories(Programme + u"ConvBaseDossier.dll");  // a folder is no library
  Ecrire(Programme + u"ConvBaseTexte.dll", "pas une bibliothèque");
  EXPECT_EQ(Convertir(Compacteur(), {5, 2}), TypeCauseAbandonLecture::CommandeSurConversion);
  EXPECT_EQ(Message, u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la "
                     u"dernière version de Produit 5.2/1 pour pouvoir l'ouvrir dans Produit 21.1/4.");
  EXPECT_EQ(Titre, u"Ouverture impossible");
  EXPECT_EQ(Lire(Base), "ANCIEN");
  EXPECT_TRUE(Journal().empty());
}

// The first library is asked and passed over; the second converts, after a backup copy under
// the first free name; the progress display shows and gets its mode back.
TEST_F(Compactage, LaPremiereBibliothequeQuiGereLaVersionConvertit) {
  Installer("Refus", u"ConvBaseA.dll");
  Installer("Essai", u"ConvBaseB.dll");
  Ecrire(Bases + u"Notes_CMD.bak", "1");
  Ecrire(Bases + u"Notes_CMD1.bak", "2");
  TProgressionEssai p;
  EXPECT_EQ(Convertir(Compacteur(), {5, 2, 7, 9, 11}, &p), TypeCauseAbandonLecture::PasDErreur);
  EXPECT_EQ(Lire(Base), "CONVERTI:ANCIEN");
  EXPECT_EQ(Lire(Bases + u"Notes_CMD2.bak"), "ANCIEN");
  EXPECT_EQ(Lire(Bases + u"Notes_CMD.bak"), "1");
  EXPECT_EQ(Journal(),
            "ConvBaseRefus VersionEstGeree 1 5.2.7.9\n"
            "ConvBaseEssai VersionEstGeree 1 5.2.7.9\n"
            "ConvBaseEssai Convertir\n"
            "ConvBaseEssai LibererMemoire\n");
  EXPECT_EQ(p.Journal, "mode2 Compactage en cours ... demarrer arreter mode7 ");
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(Bases, entrees);
  EXPECT_EQ(entrees.size(), 4u);  // the base and three copies: no temporary file left

  // A short version is completed with zeros; a version no library handles is refused.
  std::filesystem::remove(CheminSysteme(JournalLibs));
  EXPECT_EQ(Convertir(Compacteur(), {4}), TypeCauseAbandonLecture::CommandeSurConversion);
  EXPECT_EQ(Journal(), "ConvBaseRefus VersionEstGeree 1 4.0.0.0\nConvBaseEssai VersionEstGeree 1 4.0.0.0\n");
}

// The converted base keeps the permissions the base had (its readers in a shared folder too).
TEST_F(Compactage, LaBaseConvertieGardeSesDroits) {
  Installer("Essai", u"ConvBase.dll");
  std::filesystem::permissions(CheminSysteme(Base), std::filesystem::perms(0664));
  EXPECT_EQ(Convertir(Compacteur(), {5}), TypeCauseAbandonLecture::PasDErreur);
  EXPECT_EQ(Lire(Base), "CONVERTI:ANCIEN");
  EXPECT_EQ(std::filesystem::status(CheminSysteme(Base)).permissions(), std::filesystem::perms(0664));
}

// The command line's library: a bare name is the program folder's, a path is taken as given.
TEST_F(Compactage, BibliothequeDuParametre) {
  Installer("Essai", u"convertisseur.so");
  EXPECT_EQ(Convertir(Compacteur(u"convertisseur.so"), {5}), TypeCauseAbandonLecture::PasDErreur);
  EXPECT_EQ(Lire(Base), "CONVERTI:ANCIEN");
  Ecrire(Base, "ANCIEN");
  EXPECT_EQ(Convertir(Compacteur(Modules + u"ConvBaseEssai.dll"), {5}), TypeCauseAbandonLecture::PasDErreur);
  EXPECT_EQ(Lire(Base), "CONVERTI:ANCIEN");
  // Never searched for along the system's library path.
  Ecrire(Base, "ANCIEN");
  EXPECT_EQ(Convertir(Compacteur(u"libc.so.6"), {5}), TypeCauseAbandonLecture::CommandeSurConversion);
}

// Every failure leaves the base file as it was, gives the memory back to the library and
// abandons the reading with the unknown-error cause.
TEST_F(Compactage, EchecsSansPerte) {
  Installer("Essai", u"ConvBase.dll");
  struct Cas {
    const char* Nom;
    std::string Contenu;
    TypeOperationFichier Panne;
    bool Armee;
    bool Copie;  // a backup copy stays
  };
  for (const Cas& c : {Cas{"conversion refusée", "ECHEC", TypeOperationFichier::ofEcriture, false, false},
                       Cas{"copie impossible", "ANCIEN", TypeOperationFichier::ofCreation, true, false},
                       Cas{"copie mal écrite", "ANCIEN", TypeOperationFichier::ofEcriture, true, false},
                       Cas{"fichier temporaire impossible", "ANCIEN", TypeOperationFichier::ofCreation, true, true},
                       Cas{"renommage impossible", "ANCIEN", TypeOperationFichier::ofRenommage, true, true},
                       Cas{"vidage impossible", "ANCIEN", TypeOperationFichier::ofVidage, true, false}}) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove(CheminSysteme(Bases + u"Notes_CMD.bak"));
    std::filesystem::remove(CheminSysteme(JournalLibs));
    Ecrire(Base, c.Contenu);
    // The temporary file is the second new file made (after the copy).
    const bool temporaire = std::string(c.Nom).find("temporaire") != std::string::npos;
    if (c.Armee) PannesFichiers::Armer(c.Panne, temporaire ? 2 : 1);
    TProgressionEssai p;
    EXPECT_EQ(Convertir(Compacteur(), {5}, &p), TypeCauseAbandonLecture::ErreurInconnue);
    PannesFichiers::Desarmer();
    EXPECT_EQ(Message, u"Votre installation ne vous permet pas de lire cette base !");
    EXPECT_EQ(Titre, u"Ouverture impossible");
    EXPECT_EQ(Lire(Base), c.Contenu);
    EXPECT_EQ(FileExists(Bases + u"Notes_CMD.bak"), c.Copie);
    EXPECT_NE(Journal().find("LibererMemoire"), std::string::npos);
    EXPECT_EQ(p.Mode, 7);
    std::vector<TEntreeDossier> entrees;
    Systeme::ListerDossier(Bases, entrees);
    EXPECT_EQ(entrees.size(), c.Copie ? 2u : 1u);  // no temporary file left
  }
  EXPECT_NE(Journal().find("LibererMemoire"), std::string::npos);

  // A base another opening holds cannot be opened for writing.
  Ecrire(Base, "ANCIEN");
  std::filesystem::remove(CheminSysteme(JournalLibs));
  {
    TFileStream tenue(Base, fmOpenRead | fmShareExclusive);
    EXPECT_EQ(Convertir(Compacteur(), {5}), TypeCauseAbandonLecture::ErreurInconnue);
  }
  EXPECT_EQ(Journal(), "ConvBaseEssai VersionEstGeree 1 5.0.0.0\nConvBaseEssai LibererMemoire nil\n");
  EXPECT_EQ(Lire(Base), "ANCIEN");
}

}  // namespace
}  // namespace CompactageNetBaseTests
