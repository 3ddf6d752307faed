#include "engine/base/NetDatabaseFormatter.h"

#include <gtest/gtest.h>

#include "engine/versions/NetDatabaseFormatterTestOutils.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace NetDatabaseFormatterTests {
using namespace ql::essai_mono;
namespace {

class NetDatabaseFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // Declares the order class and links its alias, as a first write would.
      TVerrouMetaInfo verrou;
      TSingletonMetaInfo::GetMetaInfoClasse(TCommandeNombreEssai::ClassInfo());
    }
    base.reset(Construire<TNetBase>(0));
    // A new data version empties the base's units: set before the unit is registered.
    base->SetVersionDonnees(TypeVersion{{11, 0, 2, 5}, u"Quillary"}, false);
    notes = Construire<TDonneeNombreEssai>(base.get(), u"Notes");
    base->EnregistrerDonnee(notes);
    base->SetIdentifiantBase(u"BASE-42");
    contexte = IPtr<TContexteMonoEssai>(Construire<TContexteMonoEssai>());
    contexte->SetObjet(u"NetBase", base.get());
    contexte->SetObjet(u"Notes", notes);
    Nouveau();
  }

  // A new formatter over the stream, as a data file makes one per read or write.
  void Nouveau() {
    binaire = IPtr<IBinaryFormatter>(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    formatter = Construire<TFormatMonoEssai>(binaire.get());
    tenu = IPtr<INetFormatter>(formatter);
    formatter->SetContexte(static_cast<IContexteSerialisation*>(contexte.get()));
  }
  void Charger(const Octets& octets) {
    Remplir(flux, octets);
    Nouveau();
  }
  Octets Golden(Integer valeur, Integer parametre, Integer ordre) const {
    return EnteteFichier(0x0B50, 1, 1, "Quillary", 11, 0, 2, 5) + EnteteBase(1, "BASE-42") +
           Parametres(Entier(parametre)) + Bloc("Notes", "TDonneeNombreEssai", Entier(valeur)) +
           Ordre(Chaine("NB") + Chaine("Notes") + Entier(ordre));
  }
  // Reads the headers and every block; the unknown units' warnings are gathered.
  std::vector<String> ToutLire() {
    std::vector<String> avertissements;
    IPtr<IErreur> erreur;
    formatter->LireEnteteFichier(erreur);
    if (erreur) avertissements.push_back(erreur->GetMessage());
    while (formatter->EstNetDonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      formatter->LireNetDonnee(donnee, erreur);
      if (erreur) avertissements.push_back(erreur->GetMessage());
    }
    return avertissements;
  }

  Possede<TNetBase> base;
  TDonneeNombreEssai* notes = nullptr;  // owned by the base
  IPtr<TContexteMonoEssai> contexte;
  TMemoryStream flux;
  IPtr<IBinaryFormatter> binaire;
  TFormatMonoEssai* formatter = nullptr;
  IPtr<INetFormatter> tenu;
};

// Runs the statement and answers the message of the base-file exception it raises.
template <typename F>
String MessageLecture(F&& f) {
  try {
    f();
  } catch (EExceptionLectureStream& e) {
    return e.Message();
  }
  return u"<rien>";
}

}  // namespace

TEST_F(NetDatabaseFormatterTest, WritesTheLayoutByteForByteAndReadsItBack) {
  contexte->Parametre = 0x11223344;
  notes->Valeur() = 7;
  IPtr<IErreur> erreur;
  formatter->EcrireEnteteFichier(erreur);
  EXPECT_FALSE(erreur);
  formatter->EcrireNetDonnee(notes, erreur);
  EXPECT_FALSE(erreur);
  Possede<TCommandeNombreEssai> ordre(Construire<TCommandeNombreEssai>(notes, 5));
  formatter->GetFlux()->SetPosition(0);  // orders go to the end whatever the position
  formatter->EcrireCommande(ordre.get(), erreur);
  EXPECT_FALSE(erreur);
  const Octets attendu = Golden(7, 0x11223344, 5);
  ASSERT_EQ(Contenu(flux).size(), attendu.size());
  EXPECT_EQ(Contenu(flux), attendu);
  EXPECT_EQ(attendu.substr(320, 9), Chaine("PARAM"));  // after the 276 + 44 bytes of headers

  // Read back into a changed base.
  notes->Valeur() = 0;
  contexte->Parametre = 0;
  base->SetIdentifiantBase(u"");
  Charger(attendu);
  EXPECT_TRUE(ToutLire().empty());
  EXPECT_EQ(notes->Valeur(), 7);
  EXPECT_EQ(contexte->Parametre, 0x11223344);
  EXPECT_EQ(base->GetIdentifiantBase(), u"BASE-42");
  EXPECT_EQ(base->GetVersionFichier().Numeros, (std::vector<Byte>{11, 0, 2, 5}));
  EXPECT_EQ(base->GetVersionFichier().NomApplication, u"Quillary");
  ASSERT_TRUE(formatter->EstCommandeSuivante());
  TCommandeModification* lue = nullptr;
  formatter->LireCommande(lue, erreur);
  Possede<TCommandeModification> commande(lue);
  auto* entier = dynamic_cast<TCommandeNombreEssai*>(commande.get());
  ASSERT_NE(entier, nullptr);  // the alias "NB" stands for the order's class
  EXPECT_EQ(entier->Valeur, 5);
  EXPECT_FALSE(formatter->EstCommandeSuivante());
}

TEST_F(NetDatabaseFormatterTest, Layout10HasAFourByteBaseHeaderAndParametersAt280) {
  notes->Valeur() = 0;
  const Octets fichier = EnteteFichier(0x0B50, 1, 0, "Quillary", 10, 0, 0, 0) + Entier(1) +
                         Parametres(Entier(99)) + Bloc("Notes", "TDonneeNombreEssai", Entier(3));
  ASSERT_EQ(fichier.substr(280, 9), Chaine("PARAM"));
  Charger(fichier);
  EXPECT_TRUE(ToutLire().empty());
  EXPECT_EQ(contexte->Parametre, 99);
  EXPECT_EQ(notes->Valeur(), 3);
  EXPECT_EQ(formatter->GetEnteteNetBase().NombreNetDonnees, 1);
  EXPECT_EQ(base->GetIdentifiantBase(), u"");
}

TEST_F(NetDatabaseFormatterTest, BlockCountMustMatchTheBaseHeader) {
  const Octets debut = EnteteFichier(0x0B50, 1, 1, "Q", 11, 0, 0, 0);
  const Octets bloc = Bloc("Notes", "TDonneeNombreEssai", Entier(3));
  for (const auto& [annonce, blocs] : {std::pair{2, 1}, std::pair{0, 1}, std::pair{1, 2}}) {
    Octets fichier = debut + EnteteBase(annonce, "") + Parametres(Entier(0));
    for (int i = 0; i < blocs; ++i) fichier += bloc;
    Charger(fichier);
    EXPECT_EQ(MessageLecture([&] { ToutLire(); }),
              u"Nombre de tables lues inférieur au nombre de tables écrites")
        << annonce << " " << blocs;
  }
}

TEST_F(NetDatabaseFormatterTest, UnknownBlockIsSkippedCountedAndReported) {
  Charger(EnteteFichier(0x0B50, 1, 1, "Q", 11, 0, 0, 0) + EnteteBase(2, "") + Parametres(Entier(0)) +
          Bloc("Absente", "TDisparue", "abcdef") + Bloc("Notes", "TDonneeNombreEssai", Entier(8)));
  const std::vector<String> avertissements = ToutLire();
  ASSERT_EQ(avertissements.size(), 1u);
  EXPECT_EQ(avertissements[0],
            u"La netdonnee Absente est écrite dans le fichier mais n'est plus connue (peut-être normal)");
  EXPECT_EQ(notes->Valeur(), 8);
  EXPECT_EQ(formatter->GetNombreNetDonneesLues(), 2);
}

TEST_F(NetDatabaseFormatterTest, ContentReadingOtherThanItsSizeFails) {
  // The unit reads 4 bytes: a size of 6 or of 2 disagrees with it.
  for (const Octets& contenu : {Entier(3) + "xy", Entier(3).substr(0, 2)}) {
    Octets bloc = Chaine("DATA") + Chaine("Notes") + Chaine("TDonneeNombreEssai") +
                  Entier(static_cast<std::int64_t>(contenu.size())) + contenu;
    if (contenu.size() == 2) bloc += Entier(0);  // bytes the unit reads beyond its block
    Charger(EnteteFichier(0x0B50, 1, 1, "Q", 11, 0, 0, 0) + EnteteBase(1, "") + Parametres(Entier(0)) +
            bloc);
    EXPECT_EQ(MessageLecture([&] { ToutLire(); }),
              u"Différence de taille écrite et lue de la netdonnee Notes");
  }
}

TEST_F(NetDatabaseFormatterTest, IdentifierIsCutTo38Characters) {
  const std::string long40 = "0123456789012345678901234567890123456789";
  base->SetIdentifiantBase(Utf8ToString(long40));
  IPtr<IErreur> erreur;
  formatter->EcrireEnteteFichier(erreur);
  EXPECT_EQ(Contenu(flux).substr(276, 44), EnteteBase(1, long40.substr(0, 38)));
}

TEST_F(NetDatabaseFormatterTest, SizeIsPatchedWhenTheContentWriterRaises) {
  notes->Valeur() = 9;
  notes->LeverEcriture = true;
  IPtr<IErreur> erreur;
  EXPECT_THROW(formatter->EcrireNetDonnee(notes, erreur), EWriteError);
  EXPECT_EQ(Contenu(flux), Bloc("Notes", "TDonneeNombreEssai", Entier(9)));

  Charger("");
  contexte->Parametre = 1;
  contexte->LeverEcriture = true;
  EXPECT_THROW(formatter->EcrireEnteteFichier(erreur), EWriteError);
  EXPECT_EQ(Contenu(flux).substr(320), Parametres(Entier(1)));

  // An order that cannot be written is always EExceptionEcritureCommande.
  Charger("");
  Possede<TCommandeNombreEssai> ordre(Construire<TCommandeNombreEssai>(notes, 5));
  struct TFluxPlein : TMemoryStream {
    Int64 Write(const void*, Int64) override { return 0; }
  };
  TFluxPlein plein;
  IPtr<IBinaryFormatter> surPlein(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &plein, false));
  auto* f = Construire<TFormatMonoEssai>(surPlein.get());
  IPtr<INetFormatter> tenuPlein(f);
  f->SetContexte(static_cast<IContexteSerialisation*>(contexte.get()));
  EXPECT_THROW(f->EcrireCommande(ordre.get(), erreur), EExceptionEcritureCommande);
  EXPECT_THROW(f->EcrireEnteteFichier(erreur), EExceptionEcritureFichier);
}

TEST_F(NetDatabaseFormatterTest, VersionAndKindAreReadWithoutMovingTheStream) {
  Charger(Golden(1, 2, 3));
  flux.SetPosition(17);
  TypeVersion version;
  Byte genre = 0;
  EXPECT_EQ(formatter->LireVersionFichier(version, genre), 1);
  EXPECT_EQ(version.Numeros, (std::vector<Byte>{11, 0, 2, 5}));
  EXPECT_EQ(version.NomApplication, u"Quillary");
  EXPECT_EQ(genre, 3);
  EXPECT_EQ(flux.GetPosition(), 17);

  Charger(Golden(1, 2, 3).substr(0, 200));
  flux.SetPosition(5);
  EXPECT_EQ(formatter->LireVersionFichier(version, genre), -1);
  EXPECT_TRUE(version.Numeros.empty());
  EXPECT_EQ(flux.GetPosition(), 5);

  const TClasseNetFormatter classe = TFormatMonoEssai::ClasseNetFormatter();
  EXPECT_TRUE(classe->ReconnaitFichier(0x0B50, u".vxb", nullptr));
  EXPECT_FALSE(classe->ReconnaitFichier(0x0B46, u".vxb", nullptr));
}

// Sizes and counts read from a damaged file give the read error: no backwards skip, no loop, no
// allocation beyond the file.
TEST_F(NetDatabaseFormatterTest, DamagedSizesAndCountsGiveTheReadError) {
  const Octets entete = EnteteFichier(0x0B50, 1, 1, "Q", 11, 0, 0, 0);
  const Octets sain = entete + EnteteBase(1, "") + Parametres(Entier(0));
  const Octets nomsBloc = Chaine("DATA") + Chaine("Notes") + Chaine("TDonneeNombreEssai");
  const struct {
    const char* cas;
    Octets octets;
  } cas[] = {
      {"short file header", entete.substr(0, 100)},
      {"short base header", entete + EnteteBase(1, "").substr(0, 10)},
      {"negative count", entete + EnteteBase(-1, "") + Parametres(Entier(0))},
      {"count beyond the file", entete + EnteteBase(0x7FFFFFFF, "") + Parametres(Entier(0))},
      {"missing PARAM", entete + EnteteBase(0, "") + Chaine("PARAX") + Entier(0)},
      {"PARAM string length negative", entete + EnteteBase(0, "") + Entier(-5) + "PARAM"},
      {"PARAM string length huge", entete + EnteteBase(0, "") + Entier(0x7FFFFFF0) + "PARAM"},
      {"negative PARAM size", entete + EnteteBase(0, "") + Chaine("PARAM") + Entier(-8) + "abcdefgh"},
      {"oversized PARAM size", entete + EnteteBase(0, "") + Chaine("PARAM") + Entier(1000)},
      {"negative block size", sain + nomsBloc + Entier(-24) + Entier(1)},
      {"oversized block size", sain + nomsBloc + Entier(0x7FFFFFFF) + Entier(1)},
      {"block name length huge", sain + Chaine("DATA") + Entier(0x40000000) + "Notes"},
      {"block name length negative", sain + Chaine("DATA") + Entier(-1)},
      {"truncated block size", sain + nomsBloc + "\x04"},
  };
  for (const auto& c : cas) {
    Charger(c.octets);
    bool erreurLecture = false;
    try {
      ToutLire();
    } catch (EExceptionLectureStream&) {
      erreurLecture = true;
    } catch (EReadError&) {
      erreurLecture = true;
    }
    EXPECT_TRUE(erreurLecture) << c.cas;
  }

  const Octets ordres = sain + Bloc("Notes", "TDonneeNombreEssai", Entier(1));
  for (const Octets& ordre : {Chaine("CMD") + Entier(-12) + Entier(0), Chaine("CMD") + Entier(500),
                              Chaine("CMD") + "\x01"}) {
    Charger(ordres + ordre);
    ToutLire();
    ASSERT_TRUE(formatter->EstCommandeSuivante());
    TCommandeModification* lue = nullptr;
    IPtr<IErreur> erreur;
    EXPECT_EQ(MessageLecture([&] { formatter->LireCommande(lue, erreur); }),
              u"LireCommande  : Erreur chargement");
    EXPECT_EQ(lue, nullptr);
  }
}

TEST_F(NetDatabaseFormatterTest, OrderOfAnotherClassIsRefusedWithoutLeak) {
  // A unit's class name where an order's alias should be: the object read is not an order.
  const std::size_t finDonnees = 276 + 44 + 13 + 4 + 8 + 9 + Chaine("TDonneeNombreEssai").size() + 4 + 4;
  Charger(Golden(1, 2, 3).substr(0, finDonnees) + Ordre(Chaine("TDonneeNombreEssai")));
  ToutLire();
  ASSERT_TRUE(formatter->EstCommandeSuivante());
  TCommandeModification* lue = nullptr;
  IPtr<IErreur> erreur;
  EXPECT_ANY_THROW(formatter->LireCommande(lue, erreur));
  EXPECT_EQ(lue, nullptr);
}

}  // namespace NetDatabaseFormatterTests
