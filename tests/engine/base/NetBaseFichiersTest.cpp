// The base object on disk: creating, writing, reading back, the journal, versions, open modes,
// save-as, copies, the aggregated stream and the user-parameter files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/NetBaseEssai.h"

using namespace ql;
namespace fs = std::filesystem;

namespace NetBaseFichiersTests {
using namespace essai_netbase;

TEST_F(NetBaseFichiersTest, CreatedBaseReadsBackWithItsJournalReplayed) {
  Creer();
  // Main file: "NB", the data version, then the unit.
  EXPECT_EQ(SurDisque("ecole.nb").substr(0, 6), Octets("NB\x03\x01\x02\x00", 6));
  ASSERT_TRUE(fs::exists(dossier / "ecole.nb2"));

  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_FALSE(base->ErreurLecture);
  EXPECT_EQ(base->Notes(), 7);
  EXPECT_EQ(base->Absences(), 3);
  EXPECT_EQ(Valeurs(tables.get()), (std::vector<Integer>{100, 200}));
  EXPECT_EQ(base->GetNombreFichiers(), 2);
  EXPECT_EQ(base->GetNombreTables(), 1);
  EXPECT_NE(base->ChercherTable(u"Essai"), nullptr);
  EXPECT_EQ(base->GetModeOuverture(), TypeModeOuvertureFichier::GOF_LectureEcriture);

  // Orders appended to the main file are replayed at the next reading.
  {
    TypeListeObjet liste;
    Possede<TCommandeNombreEssai> a(Construire<TCommandeNombreEssai>(base->GetDonnee(u"Notes"), 5));
    Possede<TCommandeNombreEssai> b(Construire<TCommandeNombreEssai>(base->GetDonnee(u"Notes"), 2));
    liste.Ajouter(a.get());
    liste.Ajouter(b.get());
    IPtr<IErreur> erreur;
    base->GetFichierPrincipal()->EcrireCommandes(liste, erreur);
    ASSERT_FALSE(erreur);
  }
  base.reset();
  Lire(tables, base);
  EXPECT_EQ(base->Notes(), 14);
  // A full write drops the journal.
  IPtr<IResultat> resultat;
  base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
  EXPECT_EQ(SurDisque("ecole.nb").find('C'), Octets::npos);
  base.reset();
  Lire(tables, base);
  EXPECT_EQ(base->Notes(), 14);
}

TEST_F(NetBaseFichiersTest, VersionsOfTheFileDecideWhetherItIsRead) {
  Creer();
  const Octets original = SurDisque("ecole.nb");
  struct Cas {
    Octets Version;
    bool Lisible;
  };
  const Cas cas[] = {
      {Octets("\x03\x01\x03\x00", 4), false},      // later third number
      {Octets("\x04\x01\x02\x00\x09", 5), true},   // later fourth number only
      {Octets("\x03\x02\x00\x00", 4), false},      // later major number
  };
  for (const Cas& c : cas) {
    Ecrire("ecole.nb", Octets("NB", 2) + c.Version + original.substr(6));
    auto tables = NouvellesTables();
    auto base = NouvelleBase(tables.get());
    IPtr<IResultat> resultat;
    if (c.Lisible) {
      EXPECT_NO_THROW(base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr));
      EXPECT_EQ(base->Notes(), 7);
    } else {
      try {
        base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
        ADD_FAILURE() << "a later version was read";
      } catch (EExceptionNet& e) {
        EXPECT_TRUE(Contient(Messages(e.GetResultat().get()), u"Lecture de base ultérieure impossible"));
      }
      EXPECT_FALSE(base->EstChargee());
    }
  }
}

TEST_F(NetBaseFichiersTest, OlderBaseIsConvertedAndATableItsVersionLacksIsNotRead) {
  Creer();
  // A file of data version 1.0: the table "Essai" (from 1.1) is not in it.
  const Octets original = SurDisque("ecole.nb");
  Ecrire("ecole.nb", Octets("NB\x02\x01\x00", 5) + original.substr(6));
  Ecrire("ecole.nb2", Octets("NB\x02\x01\x00", 5) + "D" + Octets("\x08\0\0\0", 4) + "Absences" +
                          Octets("\x04\0\0\0", 4));
  // The conversion state holds while the data are read.
  struct TEcoute {
    TNetBase* Base = nullptr;
    Cardinal Options = 0;
    void Surveiller(TNetBase* base, TypeEvenementNetBase evenement) {
      if (evenement == TypeEvenementNetBase::evt_FinLectureDonnees) Options = base->GetOptions();
    }
  } ecoute;
  auto tables = NouvellesTables();
  auto base = NouvelleBase(tables.get());
  base->EvenementNetBase().Add(TEvenementNetBase(&ecoute, &TEcoute::Surveiller));
  IPtr<IResultat> lu;
  base->LireBase(nom, {}, lu, nullptr, 0, 0, nullptr);
  EXPECT_TRUE(ecoute.Options & EtatsNetBase::Conversion);
  EXPECT_EQ(base->Notes(), 7);
  EXPECT_EQ(base->Absences(), 4);
  // The data are now of the program's version, the file stays what was read.
  EXPECT_EQ(base->GetVersionDonnees(), Programme);
  EXPECT_EQ(base->GetVersionFichier(), (TypeVersion{{1, 0}, {}}));
  EXPECT_EQ(base->GetConvertisseurs(), nullptr);  // freed at the end of the reading
  EXPECT_EQ(base->GetNombreTables(), 1);          // declared again for the new version
  EXPECT_FALSE(base->GetIdentifiantBase().empty());  // the minor number rose
  // The next write gives the files the program's version.
  IPtr<IResultat> resultat;
  base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
  EXPECT_FALSE(base->GetOptions() & EtatsNetBase::Conversion);
  EXPECT_EQ(SurDisque("ecole.nb").substr(0, 6), Octets("NB\x03\x01\x02\x00", 6));
}

TEST_F(NetBaseFichiersTest, OrdersStoredOnAnOldBaseGetOneNewReadingAtMost) {
  Creer();
  const Octets original = SurDisque("ecole.nb");
  // An old base whose journal cannot be replayed on converted data.
  Ecrire("ecole.nb", Octets("NB\x02\x01\x00", 5) + original.substr(6) + "C" +
                         Octets("\x05\0\0\0", 4) + "Notes" + Octets("\x01\0\0\0", 4));
  TGestionConversionEssai conversion;
  auto tables = NouvellesTables();
  auto base = NouvelleBase(tables.get());
  base->SetGestionConversion(&conversion);
  IPtr<IResultat> resultat;
  try {
    base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
    ADD_FAILURE() << "read";
  } catch (EExceptionAbandonLecture& e) {
    // The refusal says why.
    EXPECT_NE(e.Message().find(u"commandes enregistrées sur une base à convertir"), String::npos)
        << StringToUtf8(e.Message());
  }
  EXPECT_EQ(conversion.Appels, 1);
  EXPECT_FALSE(base->EstChargee());
}

TEST_F(NetBaseFichiersTest, OpenModesAreTriedInTurnAndTheHandlerHearsEach) {
  Creer();
  // Another opening reads the main file and denies writing.
  TFileStream autre(nom, fmOpenRead | fmShareDenyWrite);
  TGestionVerrouillageEssai gestion;
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base,
       {TypeModeOuvertureFichier::GOF_LectureEcriture, TypeModeOuvertureFichier::GOF_LectureSeule},
       &gestion);
  ASSERT_EQ(gestion.Echecs.size(), 1u);
  EXPECT_EQ(gestion.Echecs[0].Mode, TypeModeOuvertureFichier::GOF_LectureEcriture);
  EXPECT_EQ(gestion.Echecs[0].Fichiers, std::vector<String>{nom});
  EXPECT_EQ(gestion.Echecs[0].Suivant, TypeModeOuvertureFichier::GOF_LectureSeule);
  EXPECT_EQ(gestion.Succes, std::vector<TypeModeOuvertureFichier>{TypeModeOuvertureFichier::GOF_LectureSeule});
  EXPECT_EQ(base->GetModeOuverture(), TypeModeOuvertureFichier::GOF_LectureSeule);
  EXPECT_EQ(base->Notes(), 7);
}

TEST_F(NetBaseFichiersTest, WritingClosesTheWorkSessionUnlessItIsKept) {
  Creer();
  for (const bool maintenue : {false, true}) {
    Possede<TBaseXiNetBase> tables;
    Possede<TBaseEssaiFichiers> base;
    Lire(tables, base);
    if (maintenue) base->AjouterEtat(17);
    base->Ouvrir();
    ASSERT_TRUE(base->SessionOuverte());
    IPtr<IResultat> resultat;
    base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    EXPECT_EQ(base->SessionOuverte(), maintenue);
  }
}

TEST_F(NetBaseFichiersTest, AggregatedStreamHoldsEveryDataFileInTurn) {
  Creer();
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  TMemoryStream flux;
  {
    IPtr<IBinaryFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    base->EcrireDansFlux(f.get(), true);
  }
  // Two blocks: length then the whole file.
  const Octets principal = SurDisque("ecole.nb");
  const Octets ecrits(reinterpret_cast<const char*>(flux.Memory()), static_cast<std::size_t>(flux.GetSize()));
  ASSERT_GE(ecrits.size(), 4 + principal.size());
  EXPECT_EQ(static_cast<Byte>(ecrits[0]), principal.size());
  EXPECT_EQ(ecrits.substr(4, principal.size()), principal);
  EXPECT_EQ(ecrits.size(), 8 + principal.size() + SurDisque("ecole.nb2").size());

  auto tables2 = NouvellesTables();
  auto copie = NouvelleBase(tables2.get());
  copie->SetVersionDonnees(Programme, true);
  flux.SetPosition(0);
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  IPtr<IResultat> erreur;
  copie->LireDepuisFlux(f.get(), nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(copie->Notes(), 7);
  EXPECT_EQ(copie->Absences(), 3);
  EXPECT_EQ(Valeurs(tables2.get()), (std::vector<Integer>{100, 200}));
  EXPECT_FALSE(copie->GetOptions() & EtatsNetBase::LectureFlux);

  // A stream cut short gives the read error.
  TMemoryStream court;
  court.Write(flux.Memory(), 10);
  court.SetPosition(0);
  IPtr<IFormatter> fc(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &court, false));
  EXPECT_THROW(copie->LireDepuisFlux(fc.get(), nullptr, erreur), EExceptionNet);
}

TEST_F(NetBaseFichiersTest, SaveAsTakesOtherFilesAndUsersButNeverSideFiles) {
  Creer();
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  Ecrire("ecole.doc", "document");
  Ecrire("ecole.nb.bak", "deux extensions");
  for (const String& extension : TNetBase::GetExtensionsFichiersTechniques())
    Ecrire("ecole" + StringToUtf8(extension), "technique");
  Ecrire("ecole/UTILISATEURS/01_0000002A.util", "réglages");

  TInfosFichierEnregistrerSous demande;
  // The same name in other letters is a save in place.
  demande.InitChoixImpose(Chemin("ECOLE.NB"), false);
  IPtr<IErreur> enPlace;
  base->EnregistrerSous({}, nullptr, enPlace, nullptr, &demande, true, true, {}, 0, 0);
  EXPECT_FALSE(enPlace);
  EXPECT_EQ(base->GetNomFichier(), nom);
  EXPECT_FALSE(fs::exists(dossier / "ECOLE.NB"));

  const String nouveau = Chemin("neuve.nb");
  demande.InitChoixImpose(nouveau, false);
  base->Notes() = 9;
  IPtr<IErreur> erreur;
  base->EnregistrerSous({}, nullptr, erreur, nullptr, &demande, true, true,
                        TNetBase::GetExtensionsFichiersTechniques(), 0, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(base->GetNomFichier(), nouveau);
  EXPECT_TRUE(base->FichierPrincipalValide());
  EXPECT_EQ(SurDisque("neuve.doc"), "document");
  EXPECT_EQ(SurDisque("neuve/UTILISATEURS/01_0000002A.util"), "réglages");
  EXPECT_FALSE(fs::exists(dossier / "neuve.nb.bak"));
  for (const String& extension : TNetBase::GetExtensionsFichiersTechniques())
    EXPECT_FALSE(fs::exists(dossier / ("neuve" + StringToUtf8(extension)))) << StringToUtf8(extension);
  // The old base stays as it was.
  base.reset();
  Lire(tables, base);
  EXPECT_EQ(base->Notes(), 7);
  nom = nouveau;
  base.reset();
  Lire(tables, base);
  EXPECT_EQ(base->Notes(), 9);
}

TEST_F(NetBaseFichiersTest, CopiesAreRefusedOntoTheBaseAndReportTheirErrors) {
  Creer();
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  IPtr<IResultat> resultat;
  base->EnregistrerUneCopieSous(nom, false, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Appel EnregistrerUneCopieSous avec même fichier que la base source");

  Ecrire("ecole.doc", "document");
  Ecrire("ecole.tmp", "technique");
  base->Notes() = 11;
  const String copie = Chemin("sauvegarde.nb");
  base->EnregistrerUneCopieSous(copie, TNetBase::GetExtensionsFichiersTechniques(), resultat, true,
                                true, true);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(SurDisque("sauvegarde.doc"), "document");
  EXPECT_FALSE(fs::exists(dossier / "sauvegarde.tmp"));
  EXPECT_EQ(base->GetNomFichier(), nom);  // the base itself stays where it is
  nom = copie;
  Possede<TBaseXiNetBase> tables2;
  Possede<TBaseEssaiFichiers> relue;
  Lire(tables2, relue);
  EXPECT_EQ(relue->Notes(), 11);
  EXPECT_EQ(Valeurs(tables2.get()), (std::vector<Integer>{100, 200}));

  // An associated file that cannot be copied is reported, not dropped: a folder holds its name.
  fs::create_directories(dossier / "seconde.doc");
  base->EnregistrerUneCopieSous(Chemin("seconde.nb"), TNetBase::GetExtensionsFichiersTechniques(),
                                resultat, false, false, true);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(Contient(Messages(resultat.get()),
                       u"Erreur de copie du fichier " + Chemin("ecole.doc") + u" en " + Chemin("seconde.doc")));
  EXPECT_TRUE(fs::exists(dossier / "seconde.nb"));
}

TEST_F(NetBaseFichiersTest, ArchiveHoldsTheDataFilesAndTheFilesThatTravelWithTheBase) {
  Creer();
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  Ecrire("ecole.doc", "document");
  Ecrire("ecole.bak", "technique");
  Ecrire("ecole/UTILISATEURS/01_00000001.util", "réglages");
  TZipper zipper;
  {
    Possede<TCompresseurAbZipper> compresseur =
        CreerPossede<TCompresseurAbZipper>(Chemin("archive.zip"), &zipper);
    EXPECT_TRUE(base->AjouterAuZip(compresseur.get(), TNetBase::GetExtensionsFichiersTechniques(),
                                   true, true));
    zipper.FermerArchive();
  }
  TLecteurZip lecteur(Chemin("archive.zip"));
  std::vector<String> noms;
  for (Integer i = 0; i < lecteur.Nombre(); ++i) noms.push_back(ExtractFileName(lecteur.Element(i).Nom));
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<String>{u"01_00000001.util", u"ecole.doc", u"ecole.nb", u"ecole.nb2"}));
}

TEST_F(NetBaseFichiersTest, AssociatedFilesAndUserParameterNames) {
  Ecrire("ecole.nb", "x");
  Ecrire("ecole.doc", "x");
  Ecrire("ecole.nb.bak", "x");
  Ecrire("ecole.sem", "x");
  Ecrire("autre.doc", "x");
  Ecrire("ecole/UTILISATEURS/02_00000001.util", "x");
  const String utilisateurs = Chemin("ecole/UTILISATEURS/02_00000001.util");
  struct Cas {
    std::vector<String> Extensions;
    bool AvecUtilisateurs, Exclusion;
    std::vector<String> Attendus;
  };
  const Cas cas[] = {
      {{}, false, false, {}},
      {{}, true, false, {utilisateurs}},
      {{u".DOC"}, false, false, {Chemin("ecole.doc")}},
      {TNetBase::GetExtensionsFichiersTechniques(), true, true,
       {Chemin("ecole.doc"), Chemin("ecole.nb"), utilisateurs}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TNetBase::ListerFichiersAssocies(nom, c.Extensions, nullptr, c.AvecUtilisateurs, c.Exclusion),
              c.Attendus);

  auto tables = NouvellesTables();
  auto base = NouvelleBase(tables.get());
  base->SetNomFichier(nom, false);
  String fichier;
  base->GetNomFichierParametresUtilisateur(1, 42, fichier);
  EXPECT_EQ(fichier, Chemin("ecole/UTILISATEURS/01_0000002A.util"));
  base->GetNomFichierParametresImpression(0x1AB, 0xABCDEF12u, fichier);
  EXPECT_EQ(fichier, Chemin("ecole/UTILISATEURS/AB_ABCDEF12.imp"));
}

TEST_F(NetBaseFichiersTest, UserParametersAreWrittenInTheUsersFolderAndReadBack) {
  Creer();
  Possede<TBaseXiNetBase> tables;
  Possede<TBaseEssaiFichiers> base;
  Lire(tables, base);
  base->Reglage = 0x1234;
  base->EnregistrerParametresUtilisateur(1, 42, nullptr);
  EXPECT_EQ(SurDisque("ecole/UTILISATEURS/01_0000002A.util"), Octets("\x34\x12\0\0", 4));

  struct TEcoute {
    Integer Fins = 0;
    void Surveiller(TNetBase*, TypeEvenementNetBase evenement) {
      if (evenement == TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs) ++Fins;
    }
  } ecoute;
  base->EvenementNetBase().Add(TEvenementNetBase(&ecoute, &TEcoute::Surveiller));
  base->Reglage = 0;
  base->ChargerParametresUtilisateur(1, 42, nullptr);
  EXPECT_EQ(base->Reglage, 0x1234);
  EXPECT_EQ(ecoute.Fins, 2);  // once after the file, once at the end
  // A user without a file gets the defaults.
  base->ChargerParametresUtilisateur(1, 7, nullptr);
  EXPECT_EQ(base->Reglage, -1);
  EXPECT_EQ(ecoute.Fins, 3);
}

TEST_F(NetBaseFichiersTest, DeletingABaseWithoutDataFilesStillEmptiesTheUsersFolder) {
  Ecrire("ecole/UTILISATEURS/01_00000001.util", "x");
  auto tables = NouvellesTables();
  auto base = NouvelleBase(tables.get());
  base->SetVersionDonnees(Programme, true);
  base->SetNomFichier(nom, false);
  EXPECT_TRUE(base->SupprimerFichiers());
  EXPECT_FALSE(fs::exists(dossier / "ecole/UTILISATEURS/01_00000001.util"));
}

TEST_F(NetBaseFichiersTest, CopyKeepsNumberIdentifierAndTakesOption9) {
  auto tables = NouvellesTables();
  Possede<TBaseEssaiFichiers> base(Construire<TBaseEssaiFichiers>(2, tables.get()));
  base->SetVersionDonnees(Programme, true);
  base->NouvelIdentifiantBase();
  Possede<TNetBase> copie(base->CreerCopie());
  EXPECT_EQ(copie->GetNumeroBase(), 2);
  EXPECT_EQ(copie->GetIdentifiantBase(), base->GetIdentifiantBase());
  EXPECT_TRUE(copie->GetOptions() & EtatsNetBase::Copie);
  EXPECT_EQ(copie->GetBaseSource(), base.get());
  EXPECT_EQ(copie->GetVersionDonnees(), Programme);
  EXPECT_NE(dynamic_cast<TBaseEssaiFichiers*>(copie.get()), nullptr);
  // The copy declares the same units without taking the tables over.
  EXPECT_EQ(copie->GetNombreDonnees(), base->GetNombreDonnees());
  base->AjouterEtat(13);
  EXPECT_EQ(base->GetIdentifiantBase(), u"");
}

// A process killed while it saves a single-file base leaves the state before or after the
// interrupted operation: each operation is a snapshot or an append of two orders of +1, so the
// value read is even and never goes back. The child reports the value after each operation
// through a pipe; the parent kills it once it has seen a chosen number of them, so each round
// makes progress whatever the machine's speed, the kill lands somewhere inside the operations
// that follow, and what the child reported done is never lost. QL_CRASH_LONG=1 runs many more.
TEST_F(NetBaseFichiersTest, KilledWhileSavingTheBaseStaysReadable) {
  {
    auto tables = NouvellesTables();
    auto base = NouvelleBase(tables.get(), true);
    IPtr<IErreur> erreur;
    base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr,
                            TNetBase::TInitialisateurDonnees());
    ASSERT_FALSE(erreur);
  }
  const char* longue = std::getenv("QL_CRASH_LONG");
  const int tours = longue && std::string(longue) == "1" ? 2000 : 40;
  std::mt19937 hasard(20261217);
  Integer precedente = 0;
  for (int tour = 0; tour < tours; ++tour) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      // The child saves without end; it never returns into the test framework.
      ::close(tube[0]);
      try {
        auto tables = NouvellesTables();
        auto base = NouvelleBase(tables.get(), true);
        IPtr<IResultat> resultat;
        base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
        for (int operation = 0;; ++operation) {
          if (operation % 4 == 0) {
            base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
          } else {
            Possede<TCommandeNombreEssai> a(Construire<TCommandeNombreEssai>(base->GetDonnee(u"Notes"), 1));
            Possede<TCommandeNombreEssai> b(Construire<TCommandeNombreEssai>(base->GetDonnee(u"Notes"), 1));
            TypeListeObjet liste;
            liste.Ajouter(a.get());
            liste.Ajouter(b.get());
            IPtr<IErreur> erreur;
            base->GetFichierPrincipal()->EcrireCommandes(liste, erreur);
            base->Notes() += 2;
          }
          const Integer faite = base->Notes();
          if (::write(tube[1], &faite, sizeof faite) != sizeof faite) ::_exit(4);
        }
      } catch (...) {
        ::_exit(3);
      }
    }
    ::close(tube[1]);
    // Operations done before the kill: none some rounds (killed while reading or in the first).
    const int attendues = std::uniform_int_distribution<int>(0, 9)(hasard);
    Integer faite = precedente;
    for (int i = 0; i < attendues; ++i)
      if (::read(tube[0], &faite, sizeof faite) != static_cast<ssize_t>(sizeof faite)) break;
    ::kill(enfant, SIGKILL);
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    ASSERT_TRUE(WIFSIGNALED(statut)) << "the child stopped by itself at round " << tour;

    auto tables = NouvellesTables();
    auto base = NouvelleBase(tables.get(), true);
    IPtr<IResultat> resultat;
    ASSERT_NO_THROW(base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr)) << "round " << tour;
    EXPECT_FALSE(base->ErreurLecture) << "round " << tour;
    const Integer valeur = base->Notes();
    EXPECT_EQ(valeur % 2, 0) << "round " << tour;
    EXPECT_GE(valeur, precedente) << "round " << tour;
    EXPECT_GE(valeur, faite) << "round " << tour << ": an operation reported done was lost";
    precedente = valeur;
  }
  EXPECT_GT(precedente, 0);
}

}  // namespace NetBaseFichiersTests
