// Every save path driven through each of its failures in turn: the n-th write, flush, rename or
// folder sync fails, once or from then on. After each failure the error must reach the caller and
// every file of the base must read back as it was before or as it was meant to be, never a mix; a
// save that reports nothing must really have happened.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/NetBaseEssai.h"
#include "engine/tables/GestionnaireArticlesInitiaux.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;
namespace fs = std::filesystem;

namespace NetBasePannesTests {
using namespace essai_netbase;
namespace {

constexpr std::array<TypeOperationFichier, 4> Operations{
    TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage,
    TypeOperationFichier::ofRenommage, TypeOperationFichier::ofSynchronisation};

const char* NomOperation(TypeOperationFichier operation) {
  switch (operation) {
    case TypeOperationFichier::ofEcriture: return "write";
    case TypeOperationFichier::ofVidage: return "flush";
    case TypeOperationFichier::ofRenommage: return "rename";
    case TypeOperationFichier::ofSynchronisation: return "folder sync";
    case TypeOperationFichier::ofCreation: return "file creation";
  }
  return "?";
}

// What a base holds, read back from disk into new objects: the main file's unit, and the second
// file's unit with the table's records.
struct EtatBase {
  Integer Notes = 0;
  Integer Absences = 0;
  std::vector<Integer> Valeurs;
  bool operator==(const EtatBase&) const = default;
};

std::string Texte(const std::optional<EtatBase>& etat) {
  if (!etat) return "unreadable";
  std::string t = "Notes " + std::to_string(etat->Notes) + ", Absences " +
                  std::to_string(etat->Absences) + ", records";
  for (Integer v : etat->Valeurs) t += " " + std::to_string(v);
  return t;
}

const EtatBase Ancien{7, 3, {100, 200}};
const EtatBase Nouveau{9, 4, {100, 200, 300}};

class NetBasePannesTest : public NetBaseFichiersTest {
 protected:
  void SetUp() override {
    NetBaseFichiersTest::SetUp();
    Creer();
    // The files as created: every attempt starts again from them.
    for (const auto& entree : fs::directory_iterator(dossier))
      if (entree.is_regular_file()) Depart[entree.path().filename().string()] = SurDisque(entree.path().filename().string());
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    NetBaseFichiersTest::TearDown();
  }

  void Restaurer() {
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    for (const auto& [fichier, octets] : Depart) Ecrire(fichier, octets);
    if (Preparer) Preparer();
  }

  // The files of the base under another stem (same extensions), as the starting files hold them.
  void CopierDepartSous(const std::string& stem) {
    for (const auto& [fichier, octets] : Depart)
      Ecrire(stem + fs::path(fichier).extension().string(), octets);
  }
  // Whether a file of the base exists under that stem.
  bool UnFichierSous(const std::string& stem) const {
    for (const auto& [fichier, octets] : Depart)
      if (fs::exists(dossier / (stem + fs::path(fichier).extension().string()))) return true;
    return false;
  }
  // What the folder holds, for the failure messages.
  std::string Contenu() const {
    std::string t;
    for (const auto& entree : fs::directory_iterator(dossier))
      t += " " + entree.path().filename().string() + "(" + std::to_string(entree.is_regular_file() ? fs::file_size(entree.path()) : 0) + ")";
    return t;
  }

  // The base read back from disk; none when it cannot be read.
  std::optional<EtatBase> SurDisqueBase(const String& chemin) {
    PannesFichiers::Desarmer();
    auto tables = NouvellesTables();
    auto base = NouvelleBase(tables.get());
    try {
      IPtr<IResultat> resultat;
      base->LireBase(chemin, {}, resultat, nullptr, 0, 0, nullptr);
    } catch (std::exception&) {
      return std::nullopt;
    }
    if (!base->EstChargee() || base->ErreurLecture) return std::nullopt;
    return EtatBase{base->Notes(), base->Absences(), Valeurs(tables.get())};
  }

  // Each file holds its old content or its new one: the main file Notes, the second file Absences
  // with the records.
  static bool FichierParFichier(const EtatBase& lu, const EtatBase& avant, const EtatBase& apres) {
    const bool principal = lu.Notes == avant.Notes || lu.Notes == apres.Notes;
    const bool second = (lu.Absences == avant.Absences && lu.Valeurs == avant.Valeurs) ||
                        (lu.Absences == apres.Absences && lu.Valeurs == apres.Valeurs);
    return principal && second;
  }

  // Reads the base, brings it to the new state in memory.
  void Modifier(Possede<TBaseXiNetBase>& tables, Possede<TBaseEssaiFichiers>& base) {
    Lire(tables, base);
    ASSERT_TRUE(base->EstChargee());
    base->Notes() = Nouveau.Notes;
    base->Absences() = Nouveau.Absences;
    tables->Table()->AjouterArticle({13, 300});
  }

  // One save path: runs it on the loaded base and answers whether it reported an error.
  using Sauvegarde = std::function<bool(TBaseEssaiFichiers&)>;
  // What the disk must hold after an attempt: `signale` tells whether the error was reported.
  using Controle = std::function<void(bool signale, const std::string& cas)>;

  // Runs the save once to count its file operations, then once per operation and rank with that
  // operation failing (once, then from that rank on), restoring the files before each attempt.
  void ParcourirPannes(const Sauvegarde& sauvegarde, const Controle& controle) {
    std::array<Integer, Operations.size()> nombres{};
    {
      Restaurer();
      Possede<TBaseXiNetBase> tables;
      Possede<TBaseEssaiFichiers> base;
      Modifier(tables, base);
      PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 0);
      const bool signale = sauvegarde(*base);
      for (std::size_t i = 0; i < Operations.size(); ++i) nombres[i] = PannesFichiers::Nombre(Operations[i]);
      PannesFichiers::Desarmer();
      ASSERT_FALSE(signale) << "the save fails without any failure";
      base.reset();
      controle(false, "no failure");
    }
    ASSERT_GT(nombres[0], 0) << "the save writes nothing";
    ASSERT_GT(nombres[1], 0) << "the save puts nothing on disk";
    for (std::size_t i = 0; i < Operations.size(); ++i) {
      for (Integer rang = 1; rang <= nombres[i]; ++rang) {
        for (const bool persistante : {false, true}) {
          Restaurer();
          Possede<TBaseXiNetBase> tables;
          Possede<TBaseEssaiFichiers> base;
          Modifier(tables, base);
          PannesFichiers::Armer(Operations[i], rang, persistante);
          bool signale = false;
          try {
            signale = sauvegarde(*base);
          } catch (std::exception&) {
            signale = true;
          }
          const bool declenchee = PannesFichiers::Declenchee();
          PannesFichiers::Desarmer();
          const std::string cas = std::string(NomOperation(Operations[i])) + " " +
                                  std::to_string(rang) + (persistante ? " and after" : " once");
          EXPECT_TRUE(declenchee) << cas;
          // The base is freed before the files are read back: its locks go with it.
          try {
            base.reset();
          } catch (std::exception&) {
          }
          controle(signale, cas);
        }
      }
    }
  }

  std::map<std::string, Octets> Depart;
  // Run after each restore: what the folder holds besides the base before an attempt.
  std::function<void()> Preparer;
};

TEST_F(NetBasePannesTest, SaveLeavesEachFileOldOrNewAndReportsItsFailures) {
  ParcourirPannes(
      [](TBaseEssaiFichiers& base) {
        IPtr<IResultat> resultat;
        base.Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
        return resultat != nullptr;
      },
      [&](bool signale, const std::string& cas) {
        const auto lu = SurDisqueBase(nom);
        ASSERT_TRUE(lu) << cas;
        if (!signale) {
          EXPECT_EQ(*lu, Nouveau) << cas << ": " << Texte(lu);
        } else {
          EXPECT_TRUE(FichierParFichier(*lu, Ancien, Nouveau)) << cas << ": " << Texte(lu);
        }
      });
}

TEST_F(NetBasePannesTest, ParameterFileIsOldOrNewAndReportsItsFailures) {
  ParcourirPannes(
      [](TBaseEssaiFichiers& base) {
        IPtr<IResultat> resultat;
        base.GetFichierPrincipal()->Ecrire(nullptr, nullptr, resultat, true);
        return resultat != nullptr;
      },
      [&](bool signale, const std::string& cas) {
        const auto lu = SurDisqueBase(nom);
        ASSERT_TRUE(lu) << cas;
        const EtatBase avecNotes{Nouveau.Notes, Ancien.Absences, Ancien.Valeurs};
        if (!signale) {
          EXPECT_EQ(*lu, avecNotes) << cas << ": " << Texte(lu);
        } else {
          EXPECT_TRUE(*lu == Ancien || *lu == avecNotes) << cas << ": " << Texte(lu);
        }
      });
}

TEST_F(NetBasePannesTest, JournalAppendKeepsWholeOrdersAndReportsItsFailures) {
  ParcourirPannes(
      [](TBaseEssaiFichiers& base) {
        TypeListeObjet liste;
        Possede<TCommandeNombreEssai> a(Construire<TCommandeNombreEssai>(base.GetDonnee(u"Notes"), 5));
        Possede<TCommandeNombreEssai> b(Construire<TCommandeNombreEssai>(base.GetDonnee(u"Notes"), 20));
        liste.Ajouter(a.get());
        liste.Ajouter(b.get());
        IPtr<IErreur> erreur;
        base.GetFichierPrincipal()->EcrireCommandes(liste, erreur);
        return erreur != nullptr;
      },
      [&](bool signale, const std::string& cas) {
        const auto lu = SurDisqueBase(nom);
        ASSERT_TRUE(lu) << cas;
        // Both orders or none: the file's snapshot holds 7.
        if (!signale) {
          EXPECT_EQ(lu->Notes, 32) << cas;
        } else {
          EXPECT_TRUE(lu->Notes == 7 || lu->Notes == 32) << cas << ": " << Texte(lu);
        }
        EXPECT_EQ(lu->Absences, Ancien.Absences) << cas;
      });
}

TEST_F(NetBasePannesTest, SaveAsLeavesTheOldBaseAndReportsItsFailures) {
  const String neuve = Chemin("neuve.nb");
  ParcourirPannes(
      [&](TBaseEssaiFichiers& base) {
        TInfosFichierEnregistrerSous demande;
        demande.InitChoixImpose(neuve, false);
        IPtr<IErreur> erreur;
        base.EnregistrerSous({}, nullptr, erreur, nullptr, &demande, true, true, {}, 0, 0);
        return erreur != nullptr;
      },
      [&](bool signale, const std::string& cas) {
        const auto ancienne = SurDisqueBase(nom);
        ASSERT_TRUE(ancienne) << cas;
        EXPECT_EQ(*ancienne, Ancien) << cas << ": " << Texte(ancienne);
        const auto copie = SurDisqueBase(neuve);
        if (!signale) {
          EXPECT_EQ(copie, Nouveau) << cas << ": " << Texte(copie);
        } else {
          // A failed save-as leaves under the new name the whole new base or no file at all
          // (never an empty or partial one that the next opening would stumble on).
          EXPECT_TRUE(copie ? *copie == Nouveau : !UnFichierSous("neuve")) << cas << ": " << Texte(copie) << Contenu();
        }
      });
}

TEST_F(NetBasePannesTest, CopyLeavesTheBaseAndReportsItsFailures) {
  const String copie = Chemin("sauvegarde.nb");
  ParcourirPannes(
      [&](TBaseEssaiFichiers& base) {
        IPtr<IResultat> resultat;
        base.EnregistrerUneCopieSous(copie, false, resultat);
        return resultat != nullptr;
      },
      [&](bool signale, const std::string& cas) {
        EXPECT_EQ(SurDisqueBase(nom), Ancien) << cas;
        const auto lu = SurDisqueBase(copie);
        if (!signale) {
          EXPECT_EQ(lu, Nouveau) << cas << ": " << Texte(lu);
        } else {
          EXPECT_TRUE(lu ? *lu == Nouveau : !UnFichierSous("sauvegarde")) << cas << ": " << Texte(lu);
        }
      });
}

TEST_F(NetBasePannesTest, CopyOverAnExistingBaseKeepsEachOfItsFilesWholeUntilReplaced) {
  // The destination holds an earlier copy (the old state): a copy failing at any step must leave
  // each of its files old or new, never emptied.
  const String copie = Chemin("sauvegarde.nb");
  Preparer = [&] { CopierDepartSous("sauvegarde"); };
  ParcourirPannes(
      [&](TBaseEssaiFichiers& base) {
        IPtr<IResultat> resultat;
        base.EnregistrerUneCopieSous(copie, false, resultat);
        return resultat != nullptr;
      },
      [&](bool signale, const std::string& cas) {
        EXPECT_EQ(SurDisqueBase(nom), Ancien) << cas;
        const auto lu = SurDisqueBase(copie);
        ASSERT_TRUE(lu) << cas;
        if (!signale) {
          EXPECT_EQ(*lu, Nouveau) << cas << ": " << Texte(lu);
        } else {
          EXPECT_TRUE(FichierParFichier(*lu, Ancien, Nouveau)) << cas << ": " << Texte(lu);
        }
      });
}

TEST_F(NetBasePannesTest, AFailureTheRetryMendsIsNotReportedBySaveSaveAsOrCopy) {
  // One rule for every save path: a single failure that the retry mends leaves the new content
  // on disk, so nothing is reported.
  const String neuve = Chemin("neuve.nb");
  const std::vector<std::pair<std::string, Sauvegarde>> chemins{
      {"save", [](TBaseEssaiFichiers& base) {
         IPtr<IResultat> resultat;
         base.Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
         return resultat != nullptr;
       }},
      {"save-as", [&](TBaseEssaiFichiers& base) {
         TInfosFichierEnregistrerSous demande;
         demande.InitChoixImpose(neuve, false);
         IPtr<IErreur> erreur;
         base.EnregistrerSous({}, nullptr, erreur, nullptr, &demande, true, true, {}, 0, 0);
         return erreur != nullptr;
       }},
      {"copy", [&](TBaseEssaiFichiers& base) {
         IPtr<IResultat> resultat;
         base.EnregistrerUneCopieSous(neuve, false, resultat);
         return resultat != nullptr;
       }}};
  for (const auto& [quoi, sauvegarde] : chemins) {
    for (const TypeOperationFichier operation : {TypeOperationFichier::ofRenommage, TypeOperationFichier::ofVidage}) {
      Restaurer();
      Possede<TBaseXiNetBase> tables;
      Possede<TBaseEssaiFichiers> base;
      Modifier(tables, base);
      PannesFichiers::Armer(operation, 1);
      bool signale = false;
      try {
        signale = sauvegarde(*base);
      } catch (std::exception&) {
        signale = true;
      }
      EXPECT_TRUE(PannesFichiers::Declenchee()) << quoi;
      PannesFichiers::Desarmer();
      base.reset();
      const std::string cas = quoi + " " + NomOperation(operation);
      EXPECT_FALSE(signale) << cas << Contenu();
      EXPECT_EQ(SurDisqueBase(quoi == "save" ? nom : neuve), Nouveau) << cas;
    }
  }
}

TEST_F(NetBasePannesTest, UserParameterFileIsOldOrNewAndReportsItsFailures) {
  // A first file with the old setting.
  {
    Possede<TBaseXiNetBase> tables;
    Possede<TBaseEssaiFichiers> base;
    Lire(tables, base);
    base->Reglage = 1;
    base->EnregistrerParametresUtilisateur(1, 42, nullptr);
    Depart.clear();
    for (const auto& entree : fs::recursive_directory_iterator(dossier))
      if (entree.is_regular_file()) {
        const std::string relatif = fs::relative(entree.path(), dossier).string();
        Depart[relatif] = SurDisque(relatif);
      }
  }
  ParcourirPannes(
      [](TBaseEssaiFichiers& base) {
        base.Reglage = 2;
        base.EnregistrerParametresUtilisateur(1, 42, nullptr);
        return false;
      },
      [&](bool signale, const std::string& cas) {
        const Octets lu = SurDisque("ecole/UTILISATEURS/01_0000002A.util");
        const Octets nouveau("\x02\0\0\0", 4);
        if (!signale) {
          EXPECT_EQ(lu, nouveau) << cas;
        } else {
          EXPECT_TRUE(lu == nouveau || lu == Octets("\x01\0\0\0", 4)) << cas;
        }
        // No temporary file is left beside it.
        std::size_t fichiers = 0;
        for ([[maybe_unused]] const auto& f : fs::directory_iterator(dossier / "ecole/UTILISATEURS")) ++fichiers;
        EXPECT_EQ(fichiers, 1u) << cas;
      });
}

// ---- The physical write's retry, the disk flush and the end of a processing ----

TEST_F(NetBasePannesTest, PhysicalWriteIsRetriedOnceThenReportedWithItsMessageOnly) {
  struct Cas {
    bool Persistante;
    bool Reessayer;
    bool Leve;
  };
  for (const Cas& c : {Cas{false, true, false}, Cas{true, true, true}, Cas{false, false, true}}) {
    Restaurer();
    Possede<TBaseXiNetBase> tables;
    Possede<TBaseEssaiFichiers> base;
    Modifier(tables, base);
    PannesFichiers::Armer(TypeOperationFichier::ofRenommage, 1, c.Persistante);
    IPtr<IResultat> resultat;
    bool leve = false;
    try {
      base->GetFichierPrincipal()->Ecrire(nullptr, nullptr, resultat, c.Reessayer);
    } catch (EExceptionEcritureFichierPhysique& e) {
      leve = true;
      // The result holds the exception's message and nothing else.
      ASSERT_TRUE(resultat);
      EXPECT_EQ(resultat->GetMessage(), e.Message());
      EXPECT_TRUE(resultat->GetTousLesResultats().empty());
    }
    PannesFichiers::Desarmer();
    EXPECT_EQ(leve, c.Leve) << c.Persistante << c.Reessayer;
    // The file stays open and valid either way: later orders go to the live file.
    EXPECT_TRUE(base->GetFichierPrincipal()->EstOuvertValide());
    base.reset();
    EXPECT_EQ(SurDisqueBase(nom)->Notes, c.Leve ? Ancien.Notes : Nouveau.Notes);
  }
}

TEST_F(NetBasePannesTest, RefusedDiskFlushRaisesThePhysicalWriteError) {
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  TNetFichier* fichier = base->GetFichierPrincipal();
  PannesFichiers::Armer(TypeOperationFichier::ofVidage, 1);
  try {
    fichier->ViderTampons();
    ADD_FAILURE() << "the refusal was not reported";
  } catch (EExceptionEcritureFichierPhysique& e) {
    EXPECT_EQ(e.Message(), u"Erreur écriture fichier : Flush " + fichier->GetNomFichier());
  }
  EXPECT_FALSE(fichier->GetTamponsNonVides());
}

std::vector<std::vector<String>> gJournal;

TEST_F(NetBasePannesTest, FailedFlushAtTheEndOfAProcessingClosesTheBase) {
  gJournal.clear();
  NetBase::DefinirJournalEvenements(+[](const String& source, const String& titre, Integer niveau,
                                        const std::vector<String>& textes) {
    std::vector<String> ligne{source, titre, IntToStr(niveau)};
    ligne.insert(ligne.end(), textes.begin(), textes.end());
    gJournal.push_back(ligne);
  });
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  ASSERT_TRUE(base->DebuterTraitement());
  TypeListeObjet liste;
  Possede<TCommandeNombreEssai> ordre(Construire<TCommandeNombreEssai>(base->GetDonnee(u"Notes"), 5));
  liste.Ajouter(ordre.get());
  IPtr<IErreur> erreur;
  base->GetFichierPrincipal()->EcrireCommandes(liste, erreur);
  ASSERT_FALSE(erreur);
  ASSERT_TRUE(base->GetFichierPrincipal()->GetTamponsNonVides());
  PannesFichiers::Armer(TypeOperationFichier::ofVidage, 1);
  try {
    base->TerminerTraitement();
    ADD_FAILURE() << "the failed flush was not reported";
  } catch (EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(), u"Erreur écriture fichier : Flush");
  }
  NetBase::DefinirJournalEvenements(nullptr);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_TRUE(base->GetNomFichier().empty());
  EXPECT_TRUE(Valeurs(tables.get()).empty());
  ASSERT_EQ(gJournal.size(), 1u);
  EXPECT_EQ(gJournal[0], (std::vector<String>{u"Base", u"Anomalie", u"1", u"Flush en erreur",
                                              u"Erreur écriture fichier : fermeture base"}));
  // A processing whose flush succeeds leaves the base as it was.
  PannesFichiers::Desarmer();
  ordre.reset();
  base.reset();
  Lire(tables, base);
  ASSERT_TRUE(base->DebuterTraitement());
  TypeListeObjet autre;
  Possede<TCommandeNombreEssai> second(Construire<TCommandeNombreEssai>(base->GetDonnee(u"Notes"), 5));
  autre.Ajouter(second.get());
  base->GetFichierPrincipal()->EcrireCommandes(autre, erreur);
  base->TerminerTraitement();
  EXPECT_TRUE(base->EstChargee());
  EXPECT_FALSE(base->GetFichierPrincipal()->GetTamponsNonVides());
}

TEST_F(NetBasePannesTest, FilesCreatedByAFailedOpeningAreDeleted) {
  // A save-as onto a base whose main file another opening holds, denying everything: the second
  // file, missing, is created by the attempt, then deleted when the attempt fails.
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  const String neuve = Chemin("neuve.nb");
  Ecrire("neuve.nb", "occupé");
  TFileStream tenu(neuve, fmOpenReadWrite | fmShareExclusive);
  TGestionVerrouillageEssai gestion;
  TInfosFichierEnregistrerSous demande;
  demande.InitChoixImpose(neuve, false);
  IPtr<IErreur> erreur;
  EXPECT_THROW(base->EnregistrerSous({TypeModeOuvertureFichier::GOF_LectureEcriture}, nullptr, erreur,
                                     &gestion, &demande, true, true, {}, 0, 0),
               EExceptionVerrouillageFichier);
  ASSERT_EQ(gestion.Echecs.size(), 1u);
  EXPECT_EQ(gestion.Echecs[0].Fichiers, std::vector<String>{neuve});
  EXPECT_FALSE(fs::exists(dossier / "neuve.nb2"));
  EXPECT_EQ(SurDisque("neuve.nb"), "occupé");
  EXPECT_EQ(base->GetNomFichier(), nom);
}

// The table's default record, made only in an empty table (a table read keeps its records).
class TInitialesEssai : public TGestionnaireArticlesInitiaux {
  QL_CLASS(TInitialesEssai, TGestionnaireArticlesInitiaux)

 public:
  explicit TInitialesEssai(TXiNetBaseEssai* table) : FTable(table) {}
  void CreerArticlesParDefaut(Integer nombreAvant) override {
    if (nombreAvant == 0) FTable->AjouterArticle({1, 55});
  }

 private:
  TXiNetBaseEssai* FTable;
};

TEST_F(NetBasePannesTest, TablesAbsentFromTheFilesGetTheirInitialRecordsAfterAReading) {
  // The second file as an older version wrote it: its unit, without the table.
  struct Cas {
    bool SansTable;
    std::vector<Integer> Valeurs;
  };
  for (const Cas& c : {Cas{true, {55}}, Cas{false, {100, 200}}}) {
    Restaurer();
    if (c.SansTable)
      Ecrire("ecole.nb2", Depart["ecole.nb2"].substr(0, 6) + "D" + Octets("\x08\0\0\0", 4) +
                              "Absences" + Octets("\x03\0\0\0", 4));
    auto tables = NouvellesTables();
    tables->AjouterGestionnaireArticlesInitiaux(
        TXiNetBaseEssai::ClassInfo(),
        IPtr<IGestionnaireArticlesInitiaux>(Construire<TInitialesEssai>(tables->Table())).get());
    auto base = NouvelleBase(tables.get());
    IPtr<IResultat> resultat;
    base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
    ASSERT_TRUE(base->EstChargee());
    EXPECT_EQ(base->Absences(), 3);
    EXPECT_EQ(Valeurs(tables.get()), c.Valeurs) << c.SansTable;
  }
}

}  // namespace

}  // namespace NetBasePannesTests
