#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/NetBase.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetFichier.h"
#include "engine/base/NetFormatter.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/DonneeNombreEssai.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"

using namespace ql;
namespace fs = std::filesystem;

namespace NetFichierTests {
namespace {

using essai::TCommandeNombreEssai;
using essai::TDonneeNombreEssai;

// The test layout: "NF", a byte 1; per unit 'D', its name, its content; per order 'C', then
// the order's file form.
class TFormatNF : public TNetFormatter {
  QL_NET_FORMATTER(TFormatNF, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter*) {
    return premierMot == 0x464E && extension == u".nf";
  }
  static Byte GenreFichier() { return 7; }
  Integer LireVersionFichier(TypeVersion&, Byte&) override { return -1; }

  void LireEnteteFichier(IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    char signature[3] = {};
    Byte version = 0;
    if (GetFlux()->Read(signature, 2) != 2 || std::string(signature) != "NF" ||
        LireByte(version) < 0 || version != 1)
      erreur = IPtr<IErreur>(Construire<TErreur>(u"entête invalide"));
  }
  bool EstNetDonneeSuivante() override { return Suivant() == 'D'; }
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    Byte marque = 0;
    String nom;
    LireByte(marque);
    LireString(nom);
    const IPtr<IContexteSerialisation> contexte = QueryAs<IContexteSerialisation>(GetContexte());
    donnee = dynamic_cast<TCustomNetDonnee*>(contexte->GetObjet(nom));
    donnee->Deserialiser(this, nullptr);
  }
  bool EstCommandeSuivante() override { return Suivant() == 'C'; }
  void LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    Byte marque = 0;
    LireByte(marque);
    Possede<TCommandeNombreEssai> lue(Construire<TCommandeNombreEssai>(false));
    lue->LireDepuisFichier(this, nullptr);
    commande = lue.release();
  }
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    EcrireOctets("NF", 2);
    EcrireByte(1);
  }
  void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    EcrireByte('D');
    EcrireString(donnee->GetNom());
    donnee->Serialiser(this, nullptr);
  }
  void EcrireCommande(TCommandeModification* commande, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    EcrireByte('C');
    commande->EcrireDansFichier(this, nullptr);
  }

 private:
  Integer Suivant() {
    TStream* flux = GetFlux();
    Byte octet = 0;
    if (flux->Read(&octet, 1) != 1) return -1;
    flux->Seek(-1, TSeekOrigin::soCurrent);
    return octet;
  }
};

class TListeNF : public TListeNetFormatterClass {
  QL_CLASS(TListeNF, TListeNetFormatterClass)

 public:
  explicit TListeNF(bool avecEcriture = true) : FAvecEcriture(avecEcriture) {}

 protected:
  void EnregistrerClasses() override {
    if (FAvecEcriture) FClasseEcriture = TFormatNF::ClasseNetFormatter();
    FClassesLecture = {TFormatNF::ClasseNetFormatter()};
  }

 private:
  bool FAvecEcriture;
};

class TBaseEssai : public TNetBase, public virtual IInfosNetBase, public virtual INetBaseFichiers {
  QL_CLASS(TBaseEssai, TNetBase)

 public:
  TBaseEssai() : TNetBase(5) {}
  TypeVersion GetVersionFichier() override { return {}; }
  TypeVersion GetVersionDonnees() override { return VersionDonnees; }
  using TNetBase::GetVersionApplication;
  TypeVersion GetVersionApplication() override { return VersionApplication; }
  Cardinal GetOptions() override { return TNetBase::GetOptions(); }
  Integer GetNumeroBase() override { return TNetBase::GetNumeroBase(); }
  TypeModeOuvertureFichier GetModeOuvertureFichiers() override {
    return TypeModeOuvertureFichier::GOF_LectureEcriture;
  }
  void SetGenreFichier(Byte) override {}
  Integer GetNombreEtapesLecture() override { return 0; }
  void SetTranslateurNomNetDonnee(INetTranslateurNomNetDonnee* t) override { Translateur = t; }
  void FichierDetruit(INetFichier*) override {}

  TypeVersion VersionDonnees{{1, 0, 0}, {}};
  TypeVersion VersionApplication{{1, 0, 0}, {}};
  INetTranslateurNomNetDonnee* Translateur = nullptr;
};

using Octets = std::string;

// A stored string: its 32-bit byte count, then the UTF-8 bytes.
Octets Chaine(const std::string& s) {
  Octets r(4, '\0');
  r[0] = static_cast<char>(s.size());
  return r + s;
}
Octets Entier(Integer v) {
  Octets r(4, '\0');
  for (int i = 0; i < 4; ++i) r[i] = static_cast<char>((static_cast<Cardinal>(v) >> (8 * i)) & 0xFF);
  return r;
}
Octets Instantane(Integer valeur) { return Octets("NF\x01", 3) + "D" + Chaine("Notes") + Entier(valeur); }
Octets Ordre(Integer valeur) { return "C" + Chaine("Notes") + Entier(valeur); }

std::vector<String> Messages(IResultat* resultat) {
  std::vector<String> messages;
  if (!resultat) return messages;
  messages.push_back(resultat->GetMessage());
  for (const IPtr<IResultat>& r : resultat->GetTousLesResultats()) messages.push_back(r->GetMessage());
  return messages;
}
bool Contient(const std::vector<String>& messages, const String& message) {
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

class NetFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "netfichier" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    fichier.reset(Construire<TNetFichier>(base.get(), u".nf", ClasseFormatter<TBinaryFormatter>()));
    fichier->SetListeFormatters(Construire<TListeNF>());
    IPtr<IErreur> erreur;
    fichier->SetChemin(Utf8ToString((dossier / "base.autre").string()), false, erreur);
    notes->SetVersion({1, 0, 0});
    fichier->AjouterDonnee(notes.get());
  }
  void TearDown() override {
    fichier.reset();
    fs::remove_all(dossier);
  }
  Octets SurDisque() const {
    std::ifstream f(dossier / "base.nf", std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
  }
  void SurDisque(const Octets& octets) const {
    std::ofstream(dossier / "base.nf", std::ios::binary) << octets;
  }
  void Ouvrir() {
    IPtr<IErreur> erreur;
    fichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcriture, false, erreur);
    ASSERT_FALSE(erreur);
  }
  IPtr<IResultat> Lire() {
    IPtr<IResultat> resultat;
    fichier->Lire(nullptr, nullptr, resultat);
    return resultat;
  }
  void Ecrire(Integer valeur) {
    IPtr<IErreur> erreur;
    fichier->Creer(TypeModeOuvertureFichier::GOF_LectureEcriture, erreur);
    ASSERT_FALSE(erreur);
    notes->Valeur() = valeur;
    IPtr<IResultat> resultat;
    fichier->Ecrire(nullptr, nullptr, resultat, true);
    ASSERT_FALSE(resultat);
  }
  void AjouterOrdres(std::initializer_list<Integer> valeurs) {
    TypeListeObjet liste;
    std::vector<Possede<TCommandeNombreEssai>> commandes;
    for (Integer v : valeurs) {
      commandes.push_back(CreerPossede<TCommandeNombreEssai>(notes.get(), v));
      liste.Ajouter(commandes.back().get());
    }
    IPtr<IErreur> erreur;
    fichier->EcrireCommandes(liste, erreur);
    EXPECT_FALSE(erreur);
  }

  fs::path dossier;
  Possede<TBaseEssai> base = CreerPossede<TBaseEssai>();
  Possede<TDonneeNombreEssai> notes = CreerPossede<TDonneeNombreEssai>(nullptr, u"Notes");
  Possede<TNetFichier> fichier;
};

}  // namespace

TEST_F(NetFichierTest, SnapshotHasTheFormatterLayoutAndReadsBack) {
  EXPECT_EQ(fichier->GetNomFichier(), Utf8ToString((dossier / "base.nf").string()));
  Ecrire(7);
  EXPECT_EQ(SurDisque(), Instantane(7));
  EXPECT_FALSE(fichier->GetTamponsNonVides());

  // A file written by hand reads into its unit; the reader translates names meanwhile.
  fichier->Fermer();
  SurDisque(Instantane(42));
  Ouvrir();
  EXPECT_FALSE(Lire());
  EXPECT_EQ(notes->Valeur(), 42);
  EXPECT_EQ(base->Translateur, nullptr);  // cleared after the read

  // A damaged header is reported under the read's heading; the data still reads.
  fichier->Fermer();
  SurDisque(Octets("NF\x02", 3) + "D" + Chaine("Notes") + Entier(5));
  Ouvrir();
  const std::vector<String> messages = Messages(Lire().get());
  EXPECT_TRUE(Contient(messages, u"TNetFichier.Lire : Erreur de lecture " + fichier->GetNomFichier()));
  EXPECT_TRUE(Contient(messages, u"entête invalide"));
  EXPECT_EQ(notes->Valeur(), 5);
}

TEST_F(NetFichierTest, OrdersAreAppendedThenReplayedAndDroppedByTheNextSnapshot) {
  Ecrire(7);
  AjouterOrdres({3, 4});
  EXPECT_EQ(SurDisque(), Instantane(7) + Ordre(3) + Ordre(4));
  EXPECT_TRUE(fichier->GetTamponsNonVides());
  fichier->ViderTampons();
  EXPECT_FALSE(fichier->GetTamponsNonVides());

  notes->Valeur() = 0;
  EXPECT_FALSE(Lire());
  EXPECT_EQ(notes->Valeur(), 14);

  IPtr<IResultat> resultat;
  fichier->Ecrire(nullptr, nullptr, resultat, true);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(SurDisque(), Instantane(14));

  // An empty list appends nothing, but the file still counts as unflushed.
  fichier->ViderTampons();
  AjouterOrdres({});
  EXPECT_EQ(SurDisque(), Instantane(14));
  EXPECT_TRUE(fichier->GetTamponsNonVides());
}

TEST_F(NetFichierTest, ErrorsOfReplayedOrdersAreCollected) {
  SurDisque(Instantane(1) + Ordre(-5) + Ordre(2));
  Ouvrir();
  const IPtr<IResultat> resultat = Lire();
  EXPECT_EQ(notes->Valeur(), 3);  // the refused order does not stop the others
  const std::vector<String> messages = Messages(resultat.get());
  EXPECT_TRUE(Contient(messages, u"valeur refusée"));
  EXPECT_TRUE(Contient(messages, fichier->GetNomFichier() + u" : Erreur de lecture"));

  // An order naming no unit of the file stops the read with the file's read error.
  fichier->Fermer();
  SurDisque(Instantane(1) + "C" + Chaine("Absente") + Entier(2));
  Ouvrir();
  IPtr<IResultat> lu;
  EXPECT_THROW(fichier->Lire(nullptr, nullptr, lu), EExceptionLectureFichier);
  EXPECT_TRUE(Contient(Messages(lu.get()), u"TNetFichier.Lire : Erreur de lecture " + fichier->GetNomFichier()));

  // A journal cut in the middle of an order gives the read error, after the whole orders ran.
  fichier->Fermer();
  SurDisque(Instantane(1) + Ordre(2) + Ordre(3).substr(0, 7));
  Ouvrir();
  lu = nullptr;
  EXPECT_THROW(fichier->Lire(nullptr, nullptr, lu), EExceptionLectureFichier);
  EXPECT_EQ(notes->Valeur(), 3);
}

TEST_F(NetFichierTest, FailedSnapshotLeavesThePreviousFileIntactAndOpen) {
  Ecrire(7);
  AjouterOrdres({3});
  const Octets avant = SurDisque();

  notes->Valeur() = 99;
  notes->LeverEcriture = true;
  IPtr<IResultat> resultat;
  EXPECT_THROW(fichier->Ecrire(nullptr, nullptr, resultat, true), EExceptionEcritureFichier);
  EXPECT_TRUE(Contient(Messages(resultat.get()), u"disque plein"));
  EXPECT_EQ(SurDisque(), avant);
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);

  notes->LeverEcriture = false;
  ASSERT_TRUE(fichier->EstOuvertValide());
  notes->Valeur() = 0;
  EXPECT_FALSE(Lire());
  EXPECT_EQ(notes->Valeur(), 10);
}

TEST_F(NetFichierTest, SnapshotKeepsTheFileOpenInItsModeWithItsLocks) {
  Ecrire(7);
  Ecrire(8);  // the second replaces the file on disk
  EXPECT_EQ(SurDisque(), Instantane(8));
  ASSERT_TRUE(fichier->EstOuvertValide());
  // Read-write denying write: another writer is refused, on the new file.
  EXPECT_THROW(TFileStream(fichier->GetNomFichier(), fmOpenReadWrite | fmShareDenyNone), EFOpenError);
  // Orders go to the new file.
  AjouterOrdres({1});
  EXPECT_EQ(SurDisque(), Instantane(8) + Ordre(1));
  // No side file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
}

TEST_F(NetFichierTest, VersionsDecideWhetherAndHowAFileIsRead) {
  SurDisque(Instantane(4) + Ordre(1));
  Ouvrir();

  // Every unit later than the base's data: not read.
  notes->SetVersion({2, 0, 0, 9});
  IPtr<IResultat> resultat = Lire();
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Le fichier " + fichier->GetNomFichier() +
                                        u" n'est pas à lire dans la version 1.0.0");
  EXPECT_EQ(notes->Valeur(), 0);

  // An older base being converted cannot replay a journal.
  notes->SetVersion({1, 0, 0});
  base->VersionApplication = TypeVersion{{1, 1, 0, 4}, {}};
  IPtr<IResultat> lu;
  EXPECT_THROW(fichier->Lire(nullptr, nullptr, lu), EExceptionLectureCommandesSurConversion);
  EXPECT_EQ(notes->Valeur(), 4);  // the data was read, no order ran

  // Without orders it converts normally.
  fichier->Fermer();
  SurDisque(Instantane(6));
  Ouvrir();
  EXPECT_FALSE(Lire());
  EXPECT_EQ(notes->Valeur(), 6);
}

TEST_F(NetFichierTest, OpeningAppendingAndUnitsEdgeCases) {
  IPtr<IErreur> erreur;
  fichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcriture, false, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Le fichier " + fichier->GetNomFichier() + u" n'existe pas");
  EXPECT_FALSE(fichier->Existe());

  TypeListeObjet vide;
  EXPECT_THROW(fichier->EcrireCommandes(vide, erreur), EExceptionEcritureFichier);

  fichier->AjouterDonnee(notes.get());
  EXPECT_EQ(fichier->GetNombreDonnees(), 1);
  EXPECT_EQ(fichier->GetDonnee(1), nullptr);
  {
    auto autre = CreerPossede<TDonneeNombreEssai>(nullptr, u"Autre");
    fichier->AjouterDonnee(autre.get());
    EXPECT_EQ(fichier->GetNombreDonnees(), 2);
  }
  EXPECT_EQ(fichier->GetNombreDonnees(), 1);
  EXPECT_EQ(fichier->GetDonnee(0), notes.get());

  // Without a writing class nothing is written.
  Ecrire(3);
  fichier->SetListeFormatters(Construire<TListeNF>(false));
  IPtr<IResultat> resultat;
  fichier->Ecrire(nullptr, nullptr, resultat, true);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
  EXPECT_EQ(SurDisque(), Instantane(3));
}

}  // namespace NetFichierTests
