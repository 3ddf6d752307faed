#include "engine/base/NetXiMultiFichierFormatter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/NetBase.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FichierReseau.h"
#include "engine/base/NetFichier.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

using namespace ql;

namespace NetXiMultiFichierFormatterTests {
namespace {

using Octets = std::string;

// A table's data unit: notes where the formatter left the stream, then reads the identifier
// counter (files with header) or the first four bytes (files without).
class TDonneeTableEssai : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TDonneeTableEssai, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;

  Int64 PositionDebut = -1;
  Integer Compteur = 0;
  bool Refuser = false;

 protected:
  void LireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    PositionDebut = f->GetFlux()->GetPosition();
  }
  void LireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = Refuser ? IPtr<IErreur>(Construire<TErreur>(u"table refusée")) : nullptr;
    f->LireInteger(Compteur);
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
};

constexpr Word SignatureEssai = 0x4B58;

class TFormatTableSansEntete : public TNetXiMultiFichierSansEnteteFormatter {
  QL_NET_FORMATTER(TFormatTableSansEntete, TNetXiMultiFichierSansEnteteFormatter)

 public:
  using TNetXiMultiFichierSansEnteteFormatter::TNetXiMultiFichierSansEnteteFormatter;
  static Byte GenreFichier() { return 3; }
};

class TFormatTableAvecEntete : public TNetXiMultiFichierAvecEnteteEtCompteurFormatter {
  QL_NET_XI_MULTI_FICHIER_AVEC_ENTETE(TFormatTableAvecEntete,
                                      TNetXiMultiFichierAvecEnteteEtCompteurFormatter,
                                      SignatureEssai)

 public:
  using TNetXiMultiFichierAvecEnteteEtCompteurFormatter::
      TNetXiMultiFichierAvecEnteteEtCompteurFormatter;
  static Byte GenreFichier() { return 3; }
  TypeEnteteNetXiMultiFichier FabriquerEntete() override { return {}; }
};

Octets Entier(Integer v) {
  Octets r(4, '\0');
  for (int i = 0; i < 4; ++i)
    r[i] = static_cast<char>((static_cast<Cardinal>(v) >> (8 * i)) & 0xFF);
  return r;
}

// The 316-byte header: signature, 2, 0, the version record (its name "Ver", numbers 10, 2, 0, 0),
// then the base identifier as a short string in a 40-byte field.
Octets Entete(Byte longueurIdentifiant, const std::string& identifiant) {
  Octets r;
  r += static_cast<char>(SignatureEssai & 0xFF);
  r += static_cast<char>(SignatureEssai >> 8);
  r += '\x02';
  r += '\x00';
  Octets version(272, '\0');
  version.replace(0, 4, "\x03Ver", 4);
  version.replace(256, 16, Entier(10) + Entier(2) + Entier(0) + Entier(0));
  r += version;
  Octets ident(40, '\0');
  ident[0] = static_cast<char>(longueurIdentifiant);
  ident.replace(1, identifiant.size(), identifiant);
  r += ident.substr(0, 40);
  return r;
}

const String IdentifiantBase = u"{0B1E57A2-44C1-4F0B-9C3E-7D2A61F0E5B8}";
const std::string IdentifiantBaseOctets = "{0B1E57A2-44C1-4F0B-9C3E-7D2A61F0E5B8}";
const String NomTable = u"/bases/ECOLE.ELE";

// A data file of a base over a stream holding the bytes given, with the table's data unit.
class NetXiMultiFichierFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base->SetIdentifiantBase(IdentifiantBase);
    fichier.reset(
        Construire<TNetFichier>(base.get(), u".ELE", ClasseFormatter<TBinaryFormatter>()));
    IPtr<IErreur> erreur;
    fichier->SetChemin(u"/bases/ECOLE.VER", false, erreur);
    fichier->AjouterDonnee(table.get());
  }
  void TearDown() override {
    formatter = nullptr;
    fichier.reset();
  }
  template <typename TFormat>
  void Ouvrir(const Octets& octets) {
    formatter = nullptr;
    auto* flux = Construire<TMemoryStream>();
    flux->Write(octets.data(), static_cast<Int64>(octets.size()));
    flux->SetPosition(0);
    fichier->SetFichierReseau(
        CreerPossede<TFichierReseau>(flux, ClasseFormatter<TBinaryFormatter>(), true));
    formatter = IPtr<INetFormatter>(TFormat::ClasseNetFormatter()->CreerSurFichier(fichier.get()));
  }
  // Header, then every data unit the formatter offers: answers the header's error and checks the
  // unit's reading.
  IPtr<IErreur> LireTout() {
    IPtr<IErreur> erreurEntete;
    formatter->LireEnteteFichier(erreurEntete);
    EXPECT_TRUE(formatter->EstNetDonneeSuivante());
    TCustomNetDonnee* donnee = nullptr;
    IPtr<IErreur> erreur;
    formatter->LireNetDonnee(donnee, erreur);
    EXPECT_EQ(donnee, table.get());
    EXPECT_FALSE(erreur);
    EXPECT_FALSE(formatter->EstNetDonneeSuivante());
    EXPECT_FALSE(formatter->EstNetDonneeSuivante());
    return erreurEntete;
  }

  Possede<TNetBase> base = CreerPossede<TNetBase>(1);
  Possede<TDonneeTableEssai> table = CreerPossede<TDonneeTableEssai>(nullptr, u"ELEVE");
  Possede<TNetFichier> fichier;
  IPtr<INetFormatter> formatter;
};

}  // namespace

TEST_F(NetXiMultiFichierFormatterTest, HeaderlessFileIsRecognisedOnlyByFourFFBytes) {
  struct Cas {
    Octets octets;
    bool reconnu;
  };
  const Cas cas[] = {
      {Octets("\xFF\xFF\xFF\xFF\x01\x00", 6), true},
      {Octets("\xFF\xFF\xFF\xFF", 4), true},
      {Octets("\xFF\xFF\xFF\xFE\x01\x00", 6), false},
      {Octets("\xFF\xFF\x00\xFF", 4), false},
      {Octets("\xFF\xFF\xFF", 3), false},
      {Octets("\x58\x4B\xFF\xFF", 4), false},
  };
  for (const Cas& c : cas) {
    auto* flux = Construire<TMemoryStream>();
    flux->Write(c.octets.data(), static_cast<Int64>(c.octets.size()));
    flux->SetPosition(1);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, flux, true));
    const Word premierMot = static_cast<Word>(static_cast<Byte>(c.octets[0]) |
                                              (static_cast<Byte>(c.octets[1]) << 8));
    EXPECT_EQ(TFormatTableSansEntete::ClasseNetFormatter()->ReconnaitFichier(premierMot, u".ELE",
                                                                             f.get()),
              c.reconnu);
    EXPECT_EQ(flux->GetPosition(), 1);
  }
  // The first word decides too: a stream of 0xFF offered with another first word is refused.
  auto* flux = Construire<TMemoryStream>();
  flux->Write("\xFF\xFF\xFF\xFF", 4);
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, flux, true));
  EXPECT_FALSE(TFormatTableSansEntete::ClasseNetFormatter()->ReconnaitFichier(0, u".ELE", f.get()));
}

TEST_F(NetXiMultiFichierFormatterTest, HeaderlessFileHandsTheWholeStreamToTheUnit) {
  Ouvrir<TFormatTableSansEntete>(Octets("\xFF\xFF\xFF\xFF", 4) + Entier(77));
  EXPECT_FALSE(LireTout());
  EXPECT_EQ(table->PositionDebut, 0);
  EXPECT_EQ(table->Compteur, -1);

  // A new header reading offers the unit once more.
  formatter->GetFlux()->SetPosition(0);
  IPtr<IErreur> erreur;
  formatter->LireEnteteFichier(erreur);
  EXPECT_TRUE(formatter->EstNetDonneeSuivante());
}

TEST_F(NetXiMultiFichierFormatterTest, FormatWithHeaderClassOperations) {
  const TClasseNetFormatter classe = TFormatTableAvecEntete::ClasseNetFormatter();
  EXPECT_EQ(classe->GetCodeFormat(), 316);
  EXPECT_TRUE(classe->ReconnaitFichier(SignatureEssai, u".ELE", nullptr));
  EXPECT_FALSE(classe->ReconnaitFichier(0xFFFF, u".ELE", nullptr));
  EXPECT_EQ(TFormatTableSansEntete::ClasseNetFormatter()->GetCodeFormat(), 0);

  Ouvrir<TFormatTableAvecEntete>(Entete(38, IdentifiantBaseOctets) + Entier(5));
  EXPECT_TRUE(QueryAs<INetXiMultiFichierAvecEnteteEtCompteur>(formatter.get()));
  TypeVersion version;
  Byte genre = 0;
  EXPECT_EQ(dynamic_cast<TNetFormatter*>(formatter.get())->LireVersionFichier(version, genre), -4);
}

TEST_F(NetXiMultiFichierFormatterTest, HeaderIdentifierIsComparedWithTheBase) {
  const String differe = u"IdentifiantBase différent dans le fichier /bases/ECOLE.ELE";
  struct Cas {
    const char* nom;
    Octets entete;
    String erreur;  // empty: none
  };
  const Cas cas[] = {
      {"same base", Entete(38, IdentifiantBaseOctets), u""},
      {"other base", Entete(38, "{FFFFFFFF-44C1-4F0B-9C3E-7D2A61F0E5B8}"), differe},
      {"shorter identifier", Entete(37, IdentifiantBaseOctets), differe},
      // A damaged length byte reads no further than the field.
      {"length beyond the field", Entete(200, IdentifiantBaseOctets + "XXXXXXXX"), differe},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    table->Compteur = 0;
    Ouvrir<TFormatTableAvecEntete>(c.entete + Entier(1234) + Octets(8, '\0'));
    const IPtr<IErreur> erreur = LireTout();
    EXPECT_EQ(erreur ? erreur->GetMessage() : String(), c.erreur);
    // The table is read in every case, from just after the header.
    EXPECT_EQ(table->PositionDebut, 316);
    EXPECT_EQ(table->Compteur, 1234);
  }
}

TEST_F(NetXiMultiFichierFormatterTest, ShortHeaderRaisesTheLoadingError) {
  for (const size_t taille : {size_t{0}, size_t{4}, size_t{315}}) {
    Ouvrir<TFormatTableAvecEntete>(Entete(38, IdentifiantBaseOctets).substr(0, taille));
    IPtr<IErreur> erreur;
    try {
      formatter->LireEnteteFichier(erreur);
      ADD_FAILURE() << taille;
    } catch (EExceptionLectureStream& e) {
      EXPECT_EQ(e.Message(), u"LireEnteteFichier /bases/ECOLE.ELE : Erreur chargement");
    }
  }
}

TEST_F(NetXiMultiFichierFormatterTest, UnitErrorsAreAnsweredOtherFailuresPropagate) {
  table->Refuser = true;
  Ouvrir<TFormatTableAvecEntete>(Entete(38, IdentifiantBaseOctets) + Entier(9));
  IPtr<IErreur> erreur;
  formatter->LireEnteteFichier(erreur);
  ASSERT_TRUE(formatter->EstNetDonneeSuivante());
  TCustomNetDonnee* donnee = nullptr;
  formatter->LireNetDonnee(donnee, erreur);
  EXPECT_EQ(donnee, table.get());
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Erreur de désérialisation NetDonnee ELEVE");
  ASSERT_EQ(erreur->GetTousLesResultats().size(), 1u);
  EXPECT_EQ(erreur->GetTousLesResultats()[0]->GetMessage(), u"table refusée");

  // Nothing after the header: the unit's own read error is not the formatter's to answer.
  table->Refuser = false;
  Ouvrir<TFormatTableAvecEntete>(Entete(38, IdentifiantBaseOctets));
  formatter->LireEnteteFichier(erreur);
  ASSERT_TRUE(formatter->EstNetDonneeSuivante());
  EXPECT_THROW(formatter->LireNetDonnee(donnee, erreur), Exception);
}

TEST(NetXiMultiFichierFormatterSansFichier, ProbeFormatterReadsTheHeaderWithoutBaseOrUnit) {
  auto* flux = Construire<TMemoryStream>();
  const Octets octets = Entete(38, IdentifiantBaseOctets) + Entier(3);
  flux->Write(octets.data(), static_cast<Int64>(octets.size()));
  flux->SetPosition(0);
  const IPtr<IBinaryFormatter> binaire(Construire<TBinaryFormatter>(nullptr, true, flux, true));
  const IPtr<INetFormatter> f(
      TFormatTableAvecEntete::ClasseNetFormatter()->CreerSurFormatter(binaire.get()));
  IPtr<IErreur> erreur;
  f->LireEnteteFichier(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(f->EstNetDonneeSuivante());
  TCustomNetDonnee* donnee = nullptr;
  f->LireNetDonnee(donnee, erreur);
  EXPECT_EQ(donnee, nullptr);
  EXPECT_FALSE(erreur);

  // A base given through the context is compared with.
  const auto base = CreerPossede<TNetBase>(1);
  base->SetIdentifiantBase(u"{autre}");
  const IPtr<IContexteSerialisation> contexte(Construire<TContexteSerialisation>());
  contexte->SetObjet(u"NetBase", base.get());
  f->SetContexte(contexte.get());
  flux->SetPosition(0);
  f->LireEnteteFichier(erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"IdentifiantBase différent dans le fichier ");
  f->SetContexte(nullptr);
}

}  // namespace NetXiMultiFichierFormatterTests
