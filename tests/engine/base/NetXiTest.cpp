#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/NetBase.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/NetResultat.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/base/NetXi.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/GestionnaireArticlesInitiaux.h"
#include "engine/tables/Xi.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
// The memory record of the test table and its stored form.
struct TypeEssaiNetXi {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeEssaiNetXi, Ident, Valeur)
struct TypeEssaiNetXiFichier {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeEssaiNetXiFichier, Ident, Valeur)
}  // namespace ql

using namespace ql;

namespace NetXiTests {
namespace {

using Octets = std::vector<Byte>;

// Values that the test converters treat apart.
constexpr Integer ValeurAbandon = 7001;           // dropped silently on reading
constexpr Integer ValeurErreurLecture = 7002;     // conversion error, record still created
constexpr Integer ValeurExceptionLecture = 7003;  // EExceptionDeserialisationArticle
constexpr Integer ValeurRefusEcriture = 666;      // EExceptionSerialisationArticle
constexpr Integer ValeurPanneEcriture = 667;      // any other exception

// A unique index on Valeur, so that creations and modifications can be refused.
class TXiEssaiNetXi : public TXiClientServeur<TypeEssaiNetXi> {
  QL_CLASS(TXiEssaiNetXi, TXiClientServeur<TypeEssaiNetXi>)

 public:
  TXiEssaiNetXi() { ParValeur = DeclarerIndex(true, {u"Valeur"}); }
  TIndexComparaison<TypeEssaiNetXi>* ParValeur = nullptr;
};

// The options of the next table file built (they are asked during construction).
TypeOptionsFormat OptionsEssai;

// A table file whose header is the record count (32 bits) and which notes every step it is
// told of.
class TNetXiEssai : public TNetXi {
  QL_OBJET_SERIALISABLE(TNetXiEssai, TNetXi)

 public:
  TNetXiEssai(TNetBase* base, TOpenArray<Byte> version, const String& nom, TXiClientServeur_* table,
              TBaseXi* tables)
      : TNetXi(base, version, nom, table, tables) {}

  std::vector<String> Journal;
  bool LeverAvant = false;
  bool EnBloc = true;

  TNetXi* AvantModification(TypeModificationArticle genre, Cardinal numero,
                            const void* article) override {
    Noter(u"Avant", genre, numero);
    if (LeverAvant) throw Exception(u"avant");
    return this;
  }
  void ApresModification(TypeModificationArticle genre, Cardinal numero) override {
    Noter(u"Apres", genre, numero);
  }
  void AbandonnerArticle(void* article) override {
    Journal.push_back(Format(u"Abandon %d", {static_cast<TypeEssaiNetXi*>(article)->Valeur}));
  }

 protected:
  void LireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    Integer n = 0;
    f->LireLongInt(n);
    SetNombreArticlesEntete(n);
  }
  void EcrireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->EcrireLongInt(GetNombreArticlesEntete());
  }
  void GetOptionsFormat(TypeOptionsFormat& options) override { options = OptionsEssai; }
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeEssaiNetXiFichier>(),
                            Integer(sizeof(TypeEssaiNetXiFichier)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    const auto& f = *static_cast<const TypeEssaiNetXiFichier*>(fichier);
    auto& a = *static_cast<TypeEssaiNetXi*>(article);
    erreur = nullptr;
    a.Ident = f.Ident;
    a.Valeur = f.Valeur;
    if (f.Valeur == ValeurAbandon)
      erreur = IPtr<IErreur>(Construire<TErreurAbandonLectureArticle>(u"abandon"));
    if (f.Valeur == ValeurErreurLecture)
      erreur = IPtr<IErreur>(Construire<TErreur>(u"valeur refusée"));
    if (f.Valeur == ValeurExceptionLecture) {
      EExceptionDeserialisationArticle e;
      e.SetMessage(u"article illisible");
      throw e;
    }
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    const auto& a = *static_cast<const TypeEssaiNetXi*>(article);
    if (a.Valeur == ValeurRefusEcriture) {
      EExceptionSerialisationArticle e;
      e.SetMessage(u"valeur interdite");
      throw e;
    }
    if (a.Valeur == ValeurPanneEcriture) throw Exception(u"panne");
    auto& f = *static_cast<TypeEssaiNetXiFichier*>(fichier);
    f.Ident = a.Ident;
    f.Valeur = a.Valeur;
  }
  void NotifierModification(TypeModificationArticle genre, Cardinal numero) override {
    Noter(u"Notifier", genre, numero);
  }
  bool LectureEnBloc() override { return EnBloc; }
  void ApresLectureArticle(const void*, Cardinal numero, IPtr<IErreur>& erreur, void*) override {
    erreur = nullptr;
    Journal.push_back(Format(u"ApresLecture %d", {numero}));
  }
  void AvantAppliquerModification(TypeModificationArticle genre, Cardinal numero) override {
    Noter(u"AvantAppliquer", genre, numero);
    throw Exception(u"ignorée");
  }
  void ApresAppliquerModification(TypeModificationArticle genre, Cardinal numero) override {
    Noter(u"ApresAppliquer", genre, numero);
  }

 private:
  void Noter(const String& etape, TypeModificationArticle genre, Cardinal numero) {
    Journal.push_back(Format(u"%s %d %d", {etape, Integer(genre), numero}));
  }
};

// A work session that opens at the first change.
class TSessionEssaiNetXi : public TNetSessionDeTravail {
  QL_CLASS(TSessionEssaiNetXi, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// Bytes of a little-endian 32-bit value.
Octets Mot(Cardinal v) { return {Byte(v), Byte(v >> 8), Byte(v >> 16), Byte(v >> 24)}; }
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const Octets ArTi{'A', 'r', 'T', 'i'};
const Octets AnEc{'A', 'n', 'E', 'c'};
Octets Article(Cardinal ident, Integer valeur) { return Mot(ident) + Mot(Cardinal(valeur)); }

// Every message of a result tree, the result's own first.
std::vector<String> Messages(IResultat* r) {
  std::vector<String> m;
  if (!r) return m;
  m.push_back(r->GetMessage());
  for (const IPtr<IResultat>& s : r->GetTousLesResultats()) m.push_back(s->GetMessage());
  return m;
}
bool Contient(const std::vector<String>& m, const String& texte) {
  return std::find(m.begin(), m.end(), texte) != m.end();
}
bool ContientDebut(const std::vector<String>& m, const String& debut) {
  return std::any_of(m.begin(), m.end(), [&](const String& s) { return s.starts_with(debut); });
}

struct NetXiTest : ::testing::Test {
  NetXiTest() { OptionsEssai = TypeOptionsFormat(); }

  Possede<TNetXiEssai> NouveauNetXi(TXiClientServeur_* table, TNetBase* base = nullptr,
                                    TBaseXi* tables = nullptr) {
    return Possede<TNetXiEssai>(static_cast<TNetXiEssai*>(
        TNetXi::Instancier<TNetXiEssai>(base, {1}, u"Essai", table, tables)));
  }
  TypeEssaiNetXi Creer(Integer valeur) {
    TypeEssaiNetXi a;
    a.Valeur = valeur;
    Table->Creer(a);
    return a;
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
  void Remplir(const Octets& octets) {
    Flux.Clear();
    Flux.Write(octets.data(), Int64(octets.size()));
    Flux.SetPosition(0);
  }
  // Reads the bytes into the table file; the result carried by the exception, nil without one.
  IPtr<IResultat> Lire(TNetXi* netXi, const Octets& octets) {
    Remplir(octets);
    try {
      netXi->Deserialiser(Formateur.get(), TFSComplet::Format());
    } catch (EExceptionDeserializationNetDonnee& e) {
      return e.GetResultat();
    }
    return nullptr;
  }
  IPtr<IResultat> Ecrire(TNetXi* netXi) {
    Flux.Clear();
    try {
      netXi->Serialiser(Formateur.get(), TFSComplet::Format());
    } catch (EExceptionSerializationNetDonnee& e) {
      return e.GetResultat();
    }
    return nullptr;
  }

  TMemoryStream Flux;
  IPtr<IFormatter> Formateur{Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)};
  Possede<TXiEssaiNetXi> Table{Construire<TXiEssaiNetXi>()};
};

TEST_F(NetXiTest, WritesMarkersAndRecordsAndAnEcForAFailedConversion) {
  auto netXi = NouveauNetXi(Table.get());
  Creer(10);
  Creer(ValeurRefusEcriture);
  Creer(30);
  Creer(ValeurPanneEcriture);
  const IPtr<IResultat> erreur = Ecrire(netXi.get());
  // Header (count 4), then the records in identifier order.
  EXPECT_EQ(Ecrits(), Mot(4) + ArTi + Article(1, 10) + AnEc + ArTi + Article(3, 30) + AnEc);
  ASSERT_TRUE(erreur);
  const auto m = Messages(erreur.get());
  EXPECT_EQ(m[0], u"Erreur de sérialisation NetDonnee Essai");
  EXPECT_TRUE(Contient(m, u"Erreur écriture données de la table Essai"));
  EXPECT_TRUE(Contient(m, u"valeur interdite"));
  EXPECT_TRUE(Contient(m, u"Exception = panne"));

  // Read back: the unwritten records are reported and the others read.
  Possede<TXiEssaiNetXi> autre(Construire<TXiEssaiNetXi>());
  auto lecteur = NouveauNetXi(autre.get());
  const IPtr<IResultat> lu = Lire(lecteur.get(), Ecrits());
  ASSERT_TRUE(lu);
  const auto ml = Messages(lu.get());
  EXPECT_TRUE(Contient(ml, u"LireDonnee Essai : Erreur chargement"));
  EXPECT_EQ(std::count(ml.begin(), ml.end(), u"Essai - Article non écrit"), 2);
  EXPECT_EQ(autre->NombreArticles(), 2);
  EXPECT_EQ(autre->NumeroDepuisIdent(1), 1u);
  EXPECT_NE(autre->NumeroDepuisIdent(3), 0u);
  EXPECT_EQ(autre->DernierIdent(), 3u);
}

TEST_F(NetXiTest, WithoutMarkersOrInPartialSendingOnlyTheRecordsAnnounced) {
  OptionsEssai.MarqueursArticles = false;
  auto netXi = NouveauNetXi(Table.get());
  Creer(10);
  Creer(20);
  Creer(30);
  EXPECT_FALSE(Ecrire(netXi.get()));
  EXPECT_EQ(Ecrits(), Mot(3) + Article(1, 10) + Article(2, 20) + Article(3, 30));

  // Partial sending writes the identifiers of the set that still have a record, in set order;
  // the header counts exactly those.
  netXi->AjouterIdentEnvoi(3);
  netXi->SetEnvoiPartiel(true);
  EXPECT_EQ(netXi->NombreIdentsEnvoi(), 0);  // switching on empties the set
  netXi->AjouterIdentEnvoi(3);
  netXi->AjouterIdentEnvoi(99);
  netXi->AjouterIdentEnvoi(1);
  EXPECT_TRUE(netXi->ContientIdentEnvoi(99));
  EXPECT_EQ(netXi->GetIdentEnvoi(0), 1u);
  EXPECT_FALSE(Ecrire(netXi.get()));
  EXPECT_EQ(Ecrits(), Mot(2) + Article(1, 10) + Article(3, 30));
  netXi->SetEnvoiPartiel(false);
  EXPECT_EQ(netXi->NombreIdentsEnvoi(), 0);

  // Without markers a record that fails to convert is written empty, so that the count holds;
  // the reader drops it as identifier 0.
  Creer(ValeurRefusEcriture);
  EXPECT_TRUE(Ecrire(netXi.get()));
  const Octets attendus = Mot(4) + Article(1, 10) + Article(2, 20) + Article(3, 30) + Article(0, 0);
  EXPECT_EQ(Ecrits(), attendus);
  Possede<TXiEssaiNetXi> autre(Construire<TXiEssaiNetXi>());
  auto lecteur = NouveauNetXi(autre.get());
  EXPECT_TRUE(
      Contient(Messages(Lire(lecteur.get(), attendus).get()), u"LireArticle Essai : Ident = 0"));
  EXPECT_EQ(autre->NombreArticles(), 3);
}

TEST_F(NetXiTest, BrokenMarkersAndImpossibleCountsStopTheRead) {
  struct Cas {
    const char* Nom;
    Octets Octets_;
    String Message;
  };
  const String canary = u"Essai - Canary article non vérifié (décalage ?)";
  const String flux = u"Essai - Erreur de lecture du flux";
  const Cas cas[] = {
      {"four other bytes", Mot(1) + Octets{'A', 'r', 'T', 'x'} + Article(1, 1), canary},
      {"short marker", Mot(2) + ArTi + Article(1, 1) + Octets{'A', 'r', 'T'}, canary},
      {"count beyond the bytes left", Mot(1000) + ArTi + Article(1, 1), flux},
      {"huge count", Mot(0x7FFFFFFF) + ArTi + Article(1, 1), flux},
      {"negative count", Mot(0xFFFFFFFF) + ArTi + Article(1, 1), flux},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Possede<TXiEssaiNetXi> table(Construire<TXiEssaiNetXi>());
    auto netXi = NouveauNetXi(table.get());
    Remplir(c.Octets_);
    try {
      netXi->Deserialiser(Formateur.get(), TFSComplet::Format());
      ADD_FAILURE() << "no exception";
    } catch (EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST_F(NetXiTest, RecordsReadOneByOneWithTheirErrors) {
  Table->FixerDernierIdent(2);
  auto netXi = NouveauNetXi(Table.get());
  const IPtr<IResultat> erreur =
      Lire(netXi.get(), Mot(7) + ArTi + Article(5, 50)                // created, last identifier 5
                            + ArTi + Article(0, 60)                   // identifier 0
                            + ArTi + Article(8, ValeurAbandon)        // dropped silently
                            + ArTi + Article(9, ValeurErreurLecture)  // reported but created
                            + ArTi + Article(10, 50)                  // refused by the unique index
                            + ArTi + Article(11, ValeurExceptionLecture) + ArTi + Article(4, 40));
  ASSERT_TRUE(erreur);
  const auto m = Messages(erreur.get());
  EXPECT_TRUE(Contient(m, u"LireArticle Essai : Ident = 0"));
  EXPECT_TRUE(Contient(m, u"LireArticle Essai : Erreur de convertion"));
  EXPECT_TRUE(Contient(m, u"valeur refusée"));
  EXPECT_TRUE(ContientDebut(m, u"LireArticle Essai : Erreur de création - "));
  EXPECT_TRUE(Contient(m, u"article illisible"));
  EXPECT_FALSE(ContientDebut(m, u"abandon"));

  std::vector<Integer> valeurs;
  for (Cardinal n : *Table)
    valeurs.push_back(static_cast<const TypeEssaiNetXi*>(Table->ContenuDe(n))->Valeur);
  EXPECT_EQ(valeurs, (std::vector<Integer>{50, ValeurErreurLecture, 40}));
  // Raised to the highest identifier read, the refused record's included (it was raised before
  // the creation was tried).
  EXPECT_EQ(Table->DernierIdent(), 10u);
  EXPECT_EQ(netXi->Journal,
            (std::vector<String>{u"ApresLecture 1", u"Abandon 60", u"ApresLecture 2", u"Abandon 50",
                                 u"ApresLecture 3"}));
}

// One of the engine's file formatters: raw bytes as they are, records moved in one step.
class TFormatNetXiEssai : public TNetFormatter {
  QL_NET_FORMATTER(TFormatNetXiEssai, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;
  static Byte GenreFichier() { return 1; }
  Integer LireVersionFichier(TypeVersion&, Byte&) override { return -1; }
};

struct Observateur {
  std::vector<Cardinal> Vus;
  void Noter(TXiClientServeur_*, Cardinal numero, Int64 position) {
    Vus.push_back(numero);
    Vus.push_back(Cardinal(position));
  }
};

TEST_F(NetXiTest, StoredRecordOfRawBytesIsOneRun) {
  auto netXi = NouveauNetXi(Table.get());
  ASSERT_EQ(netXi->GetTronconsBruts().size(), 1u);
  EXPECT_EQ(netXi->GetTronconsBruts()[0].Position, 0);
  EXPECT_EQ(netXi->GetTronconsBruts()[0].Taille, 8);
  EXPECT_EQ(netXi->GetTailleTronconsBruts(), 8);
}

// The records read all, then created in one step, give what reading them one by one gives, with
// the generic formatter and with the engine's formatter over memory alike.
TEST_F(NetXiTest, ReadInOneStepAsOneByOne) {
  const Octets octets = Mot(7) + ArTi + Article(5, 50) + ArTi + Article(0, 60) + AnEc +
                        ArTi + Article(8, ValeurAbandon) + ArTi + Article(9, ValeurErreurLecture) +
                        ArTi + Article(11, ValeurExceptionLecture) + ArTi + Article(4, 40);
  struct Lu {
    std::map<Cardinal, Integer> Valeurs;
    std::vector<String> Journal, Messages;
    std::vector<Cardinal> Vus;
    Cardinal DernierIdent;
  };
  const auto lire = [&](bool enBloc, bool formatterNet) {
    Possede<TXiEssaiNetXi> table(Construire<TXiEssaiNetXi>());
    auto netXi = NouveauNetXi(table.get());
    netXi->EnBloc = enBloc;
    Observateur observateur;
    netXi->SetObservateurLecture(TObservateurLectureArticle(&observateur, &Observateur::Noter));
    Remplir(octets);
    IPtr<IResultat> erreur;
    IPtr<IFormatter> formateur =
        formatterNet ? IPtr<IFormatter>(Construire<TFormatNetXiEssai>(static_cast<IBinaryFormatter*>(
                           QueryAs<IBinaryFormatter>(Formateur.get()).get())))
                     : Formateur;
    try {
      netXi->Deserialiser(formateur.get(), TFSComplet::Format());
    } catch (EExceptionDeserializationNetDonnee& e) {
      erreur = e.GetResultat();
    }
    EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
    Lu r{{}, netXi->Journal, Messages(erreur.get()), observateur.Vus, table->DernierIdent()};
    for (Cardinal n : *table) {
      const auto* c = static_cast<const TypeEssaiNetXi*>(table->ContenuDe(n));
      r.Valeurs[c->Ident] = c->Valeur;
    }
    return r;
  };
  const Lu attendu = lire(false, false);
  EXPECT_EQ(attendu.Valeurs, (std::map<Cardinal, Integer>{{5, 50}, {9, ValeurErreurLecture}, {4, 40}}));
  EXPECT_EQ(attendu.Journal,
            (std::vector<String>{u"ApresLecture 1", u"Abandon 60", u"ApresLecture 2", u"ApresLecture 3"}));
  EXPECT_EQ(attendu.Vus, (std::vector<Cardinal>{1, 4, 2, 44, 3, 68}));
  for (const auto& [enBloc, net] : {std::pair{true, false}, std::pair{true, true}, std::pair{false, true}}) {
    SCOPED_TRACE(testing::Message() << "en bloc " << enBloc << ", formatter net " << net);
    const Lu lu = lire(enBloc, net);
    EXPECT_EQ(lu.Valeurs, attendu.Valeurs);
    EXPECT_EQ(lu.Journal, attendu.Journal);
    EXPECT_EQ(lu.Messages, attendu.Messages);
    EXPECT_EQ(lu.Vus, attendu.Vus);
    EXPECT_EQ(lu.DernierIdent, attendu.DernierIdent);
  }
}

// Through the engine's formatter over memory the records are encoded in place: the bytes and
// the errors are those of the generic path, with markers and without.
TEST_F(NetXiTest, EngineFormatterWritesTheSameBytes) {
  struct Cas {
    bool Marqueurs;
    Octets Attendus;
  };
  const Cas cas[] = {
      {true, Mot(4) + ArTi + Article(1, 10) + AnEc + ArTi + Article(3, 30) + AnEc},
      {false, Mot(4) + Article(1, 10) + Article(0, 0) + Article(3, 30) + Article(0, 0)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Marqueurs);
    OptionsEssai.MarqueursArticles = c.Marqueurs;
    Possede<TXiEssaiNetXi> table(Construire<TXiEssaiNetXi>());
    Table.swap(table);
    auto netXi = NouveauNetXi(Table.get());
    Creer(10);
    Creer(ValeurRefusEcriture);
    Creer(30);
    Creer(ValeurPanneEcriture);
    const IPtr<IResultat> generique = Ecrire(netXi.get());
    EXPECT_EQ(Ecrits(), c.Attendus);

    Flux.Clear();
    IPtr<IFormatter> formateur(Construire<TFormatNetXiEssai>(QueryAs<IBinaryFormatter>(Formateur.get()).get()));
    IPtr<IResultat> net;
    try {
      netXi->Serialiser(formateur.get(), TFSComplet::Format());
    } catch (EExceptionSerializationNetDonnee& e) {
      net = e.GetResultat();
    }
    EXPECT_EQ(Ecrits(), c.Attendus);
    EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
    ASSERT_TRUE(net);
    EXPECT_EQ(Messages(net.get()), Messages(generique.get()));
    EXPECT_TRUE(Contient(Messages(net.get()), u"valeur interdite"));
    EXPECT_TRUE(Contient(Messages(net.get()), u"Exception = panne"));
  }

  // Many records, a refused one among the later ones: the bytes of the generic path.
  OptionsEssai.MarqueursArticles = true;
  Possede<TXiEssaiNetXi> table(Construire<TXiEssaiNetXi>());
  Table.swap(table);
  auto netXi = NouveauNetXi(Table.get());
  for (Integer i = 1; i <= 9000; ++i) Creer(i == 5000 ? ValeurRefusEcriture : 10000 + i);
  EXPECT_TRUE(Ecrire(netXi.get()));
  const Octets generiques = Ecrits();
  Flux.Clear();
  IPtr<IFormatter> formateur(Construire<TFormatNetXiEssai>(QueryAs<IBinaryFormatter>(Formateur.get()).get()));
  EXPECT_THROW(netXi->Serialiser(formateur.get(), TFSComplet::Format()), EExceptionSerializationNetDonnee);
  EXPECT_EQ(Ecrits().size(), 4 + 8999 * 12 + 4u);
  EXPECT_EQ(Ecrits(), generiques);
}

TEST_F(NetXiTest, BlankRecordsAreSkippedOnlyWithTheOption) {
  const Octets blanc(8, 0xFF);
  for (const bool ignorer : {true, false}) {
    SCOPED_TRACE(ignorer);
    OptionsEssai.IgnorerArticlesVides = ignorer;
    Possede<TXiEssaiNetXi> table(Construire<TXiEssaiNetXi>());
    auto netXi = NouveauNetXi(table.get());
    Observateur observateur;
    netXi->SetObservateurLecture(TObservateurLectureArticle(&observateur, &Observateur::Noter));
    EXPECT_FALSE(Lire(netXi.get(), Mot(2) + ArTi + blanc + ArTi + Article(3, 30)));
    EXPECT_EQ(table->NombreArticles(), ignorer ? 1 : 2);
    // The observer is told the number and where the record began (its marker).
    if (ignorer) {
      EXPECT_EQ(observateur.Vus, (std::vector<Cardinal>{1, 16}));
    }
  }
}

TEST_F(NetXiTest, ChangesThroughTheTableGoThroughTheHandler) {
  Possede<TNetBase> base(Construire<TNetBase>(1, ClasseSessionDeTravail<TSessionEssaiNetXi>()));
  auto netXi = NouveauNetXi(Table.get(), base.get());
  IPtr<IPersistanceXi> gestionnaire;
  Table->GetGestionnaireCS(gestionnaire);
  ASSERT_TRUE(gestionnaire);
  EXPECT_EQ(gestionnaire->GetNom(), u"Essai");
  EXPECT_FALSE(base->EstOuverte());

  TypeEssaiNetXi a = Creer(10);
  EXPECT_EQ(a.Ident, 1u);  // the caller's record is refreshed from the table
  EXPECT_EQ(Table->DernierIdent(), 1u);
  EXPECT_TRUE(base->EstOuverte());
  Creer(20);

  // Refused by the unique index: the result is raised, the identifier is not used.
  TypeEssaiNetXi doublon;
  doublon.Valeur = 10;
  try {
    Table->Creer(doublon);
    ADD_FAILURE() << "no exception";
  } catch (EResultat& e) {
    EXPECT_TRUE(e.Message().starts_with(u"Cet article existe déjà: "));
    EXPECT_TRUE(e.Message().ends_with(u" (Essai)"));
  }
  EXPECT_EQ(Table->DernierIdent(), 2u);

  a.Valeur = 11;
  Table->Modifier(1, a);
  a.Valeur = 20;
  EXPECT_THROW(Table->Modifier(1, a), EResultat);
  Table->Supprimer(2);
  EXPECT_EQ(netXi->Journal,
            (std::vector<String>{u"Avant 0 0", u"Notifier 0 1", u"Apres 0 1", u"Avant 0 0",
                                 u"Notifier 0 2", u"Apres 0 2", u"Avant 0 0", u"Avant 1 1",
                                 u"Notifier 1 1", u"Apres 1 1", u"Avant 1 1", u"Avant 2 2",
                                 u"Notifier 2 2", u"Apres 2 2"}));

  // A deletion goes on when the hook before it raises; the exception passes on afterwards.
  netXi->LeverAvant = true;
  netXi->Journal.clear();
  EXPECT_THROW(Table->Supprimer(1), Exception);
  EXPECT_EQ(Table->NombreArticles(), 0);
  EXPECT_EQ(netXi->Journal, (std::vector<String>{u"Avant 2 1", u"Notifier 2 1", u"Apres 2 1"}));
  netXi->LeverAvant = false;
  try {
    Table->Supprimer(7);
    ADD_FAILURE() << "no exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Suppression impossible");
  }

  // Freed, the table file leaves the table.
  gestionnaire = nullptr;
  netXi.reset();
  Table->GetGestionnaireCS(gestionnaire);
  EXPECT_FALSE(gestionnaire);
}

TEST_F(NetXiTest, ACopyOfABaseDoesNotTakeTheTablesOver) {
  Possede<TNetBase> base(Construire<TNetBase>(1));
  base->AjouterEtat(9);
  auto netXi = NouveauNetXi(Table.get(), base.get());
  IPtr<IPersistanceXi> gestionnaire;
  Table->GetGestionnaireCS(gestionnaire);
  EXPECT_FALSE(gestionnaire);
}

TEST_F(NetXiTest, ReplayedCommandsApplyToTheTable) {
  Possede<TNetBase> base(Construire<TNetBase>(1));
  auto netXi = NouveauNetXi(Table.get(), base.get());
  Creer(10);
  Creer(20);
  netXi->Journal.clear();
  TConteneurParametre* conteneur = netXi->GetTampon();
  auto& fichier = *static_cast<TypeEssaiNetXiFichier*>(conteneur->GetAdresseValeur());
  IPtr<IErreur> erreur;

  Cardinal ident = 0;
  netXi->CapturerArticle(2, ident, conteneur);
  EXPECT_EQ(ident, 2u);
  EXPECT_EQ(fichier.Valeur, 20);
  netXi->CapturerArticle(9, ident, conteneur);
  EXPECT_EQ(ident, 0u);

  // Modification, outside a reading: every step.
  fichier = {2, 25};
  netXi->AppliquerModification(conteneur, TypeModificationArticle::Modification, erreur, 2);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(static_cast<const TypeEssaiNetXi*>(Table->ContenuDe(2))->Valeur, 25);
  EXPECT_EQ(netXi->Journal, (std::vector<String>{u"AvantAppliquer 1 2", u"Avant 1 2", u"Apres 1 2",
                                                 u"ApresAppliquer 1 2"}));

  // An identifier that no longer exists: nothing at all.
  netXi->Journal.clear();
  for (const auto genre :
       {TypeModificationArticle::Modification, TypeModificationArticle::Suppression}) {
    netXi->AppliquerModification(conteneur, genre, erreur, 99);
    EXPECT_FALSE(erreur);
  }
  EXPECT_TRUE(netXi->Journal.empty());
  EXPECT_EQ(Table->NombreArticles(), 2);

  // While reading: creations raise the last identifier, the after-reading step runs.
  base->AjouterEtat(0);
  fichier = {7, 70};
  netXi->AppliquerModification(conteneur, TypeModificationArticle::Creation, erreur, 7);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Table->DernierIdent(), 7u);
  EXPECT_EQ(netXi->Journal, (std::vector<String>{u"ApresLecture 3"}));

  struct Cas {
    TypeModificationArticle Genre;
    Cardinal Ident;
    TypeEssaiNetXiFichier Fichier;
    String Message;
  };
  const Cas refus[] = {
      {TypeModificationArticle::Creation,
       8,
       {8, 70},
       u"Impossible de créer un article (Essai) - Erreur = 2"},
      {TypeModificationArticle::Modification,
       1,
       {1, 70},
       u"Impossible de modifier unarticle (Essai) - Erreur = 5"},
  };
  for (const Cas& c : refus) {
    SCOPED_TRACE(StringToUtf8(c.Message));
    fichier = c.Fichier;
    netXi->AppliquerModification(conteneur, c.Genre, erreur, c.Ident);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), c.Message);
  }

  netXi->Journal.clear();
  netXi->AppliquerModification(conteneur, TypeModificationArticle::Suppression, erreur, 1);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Table->NumeroDepuisIdent(1), 0u);
  EXPECT_EQ(netXi->Journal, (std::vector<String>{u"Abandon 10"}));
  base->RetirerEtat(0);
  netXi->Journal.clear();
  netXi->AppliquerModification(conteneur, TypeModificationArticle::Suppression, erreur, 7);
  EXPECT_EQ(netXi->Journal, (std::vector<String>{u"AvantAppliquer 2 3", u"Avant 2 3", u"Apres 2 0",
                                                 u"ApresAppliquer 2 3"}));
}

TEST_F(NetXiTest, OneRecordInStoredFormThroughAFormatter) {
  auto netXi = NouveauNetXi(Table.get());
  const TypeEssaiNetXi a{4, 40};
  netXi->EcrireArticleFormatter(&a, Formateur.get());
  EXPECT_EQ(Ecrits(), Article(4, 40));
  Flux.SetPosition(0);
  TypeEssaiNetXi lu;
  netXi->LireArticleFormatter(&lu, Formateur.get());
  EXPECT_EQ(lu.Valeur, 40);
  Remplir(Article(5, ValeurErreurLecture));
  EXPECT_THROW(netXi->LireArticleFormatter(&lu, Formateur.get()), EResultat);
  Remplir(Octets{1, 2});
  EXPECT_THROW(netXi->LireArticleFormatter(&lu, Formateur.get()), EExceptionLectureFichier);

  String texte;
  netXi->TexteArticleInexistant(texte);
  EXPECT_EQ(texte, u"Article inexistant Essai (TNetXiEssai)");
  EXPECT_EQ(netXi->NomAffiche(), u"TXiEssaiNetXi");
  auto sansTable = NouveauNetXi(nullptr);
  EXPECT_EQ(sansTable->NomAffiche(), u"");
  EXPECT_EQ(sansTable->NombreArticles(), 0u);
}

// The tables object of the reading test, with its one table.
class TBaseXiEssaiNetXi : public TBaseXi {
  QL_CLASS(TBaseXiEssaiNetXi, TBaseXi)

 public:
  TBaseXiEssaiNetXi() : TBaseXi(0) {}
  void CreerTables() override {
    Table = Construire<TXiEssaiNetXi>();
    AjouterTable(Table);
  }
  TXiEssaiNetXi* Table = nullptr;
};

class TGestionnaireEssaiNetXi : public TGestionnaireArticlesInitiaux {
  QL_CLASS(TGestionnaireEssaiNetXi, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireEssaiNetXi(std::vector<bool>* drapeaux) : FDrapeaux(drapeaux) {}
  void CreerArticlesReserves(bool drapeau) override { FDrapeaux->push_back(drapeau); }

 private:
  std::vector<bool>* FDrapeaux;
};

TEST_F(NetXiTest, AfterReadingTheInitialRecordsManagerRuns) {
  Possede<TBaseXiEssaiNetXi> tables(Construire<TBaseXiEssaiNetXi>());
  std::vector<bool> drapeaux;
  tables->AjouterGestionnaireArticlesInitiaux(
      TXiEssaiNetXi::ClassInfo(),
      IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireEssaiNetXi>(&drapeaux)).get());
  Possede<TNetBase> base(Construire<TNetBase>(1));
  auto netXi = NouveauNetXi(tables->Table, base.get(), tables.get());
  struct Cas {
    std::vector<Integer> Etats;
    bool Drapeau;
  };
  const Cas cas[] = {{{}, false}, {{11}, true}, {{11, 12}, false}};
  for (const Cas& c : cas) {
    for (const Integer bit : c.Etats) base->AjouterEtat(bit);
    drapeaux.clear();
    EXPECT_FALSE(Lire(netXi.get(), Mot(0)));
    EXPECT_EQ(drapeaux, std::vector<bool>{c.Drapeau});
    for (const Integer bit : c.Etats) base->RetirerEtat(bit);
  }
}

TEST(PersistanceBidonPourIdentsAutoTest, ConsecutiveIdentifiersAndOneTakenBackOnFailure) {
  Possede<TXiEssaiNetXi> table(Construire<TXiEssaiNetXi>());
  table->SetGestionnaireCS(Construire<TPersistanceBidonPourIdentsAuto>(table.get()));
  IPtr<IPersistanceXi> gestionnaire;
  table->GetGestionnaireCS(gestionnaire);
  EXPECT_EQ(gestionnaire->GetNom(), u"TXiEssaiNetXi_tmp");
  gestionnaire = nullptr;

  TypeEssaiNetXi a{0, 10}, b{0, 20}, doublon{0, 10};
  const Cardinal na = table->Creer(a);
  table->Creer(b);
  EXPECT_EQ(a.Ident, 1u);
  EXPECT_EQ(b.Ident, 2u);
  EXPECT_THROW(table->Creer(doublon), EExceptionCreationImpossible);
  EXPECT_EQ(table->DernierIdent(), 2u);
  TypeEssaiNetXi c{0, 30};
  table->Creer(c);
  EXPECT_EQ(c.Ident, 3u);

  a.Valeur = 20;
  EXPECT_THROW(table->Modifier(na, a), EExceptionModificationImpossible);
  EXPECT_THROW(table->Supprimer(99), EExceptionArticleInexistant);
  EXPECT_TRUE(table->Supprimer(na));
}

}  // namespace

}  // namespace NetXiTests

// ---- Records with strings and fixed arrays ----------------------------------------------------

namespace ql {
struct TypeEssaiNetXiTexte {
  Cardinal Ident = 0;
  Integer Valeur = 0;
  String Nom;
  std::array<Byte, 3> Code{};
  String Note;
};
QL_RECORD(TypeEssaiNetXiTexte, Ident, Valeur, Nom, Code, Note)
}  // namespace ql

namespace NetXiTests {
namespace {

class TXiEssaiNetXiTexte : public TXiClientServeur<TypeEssaiNetXiTexte> {
  QL_CLASS(TXiEssaiNetXiTexte, TXiClientServeur<TypeEssaiNetXiTexte>)

 public:
  TXiEssaiNetXiTexte() { ParValeur = DeclarerIndex(true, {u"Valeur"}); }
  TIndexComparaison<TypeEssaiNetXiTexte>* ParValeur = nullptr;
};

// The stored record is the memory record; the steps after reading note the stored name.
class TNetXiTexteEssai : public TNetXi {
  QL_OBJET_SERIALISABLE(TNetXiTexteEssai, TNetXi)

 public:
  TNetXiTexteEssai(TNetBase* base, TOpenArray<Byte> version, const String& nom, TXiClientServeur_* table,
                   TBaseXi* tables)
      : TNetXi(base, version, nom, table, tables) {}

  std::vector<String> Journal;
  bool EnBloc = true;

  void AbandonnerArticle(void* article) override {
    Journal.push_back(u"Abandon " + static_cast<TypeEssaiNetXiTexte*>(article)->Nom);
  }

 protected:
  void LireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    Integer n = 0;
    f->LireLongInt(n);
    SetNombreArticlesEntete(n);
  }
  void EcrireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->EcrireLongInt(GetNombreArticlesEntete());
  }
  void GetOptionsFormat(TypeOptionsFormat& options) override { options = OptionsEssai; }
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeEssaiNetXiTexte>(), Integer(sizeof(TypeEssaiNetXiTexte)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    const auto& f = *static_cast<const TypeEssaiNetXiTexte*>(fichier);
    *static_cast<TypeEssaiNetXiTexte*>(article) = f;
    erreur = nullptr;
    if (f.Valeur == ValeurAbandon) erreur = IPtr<IErreur>(Construire<TErreurAbandonLectureArticle>(u"abandon"));
    if (f.Valeur == ValeurErreurLecture) erreur = IPtr<IErreur>(Construire<TErreur>(u"valeur refusée"));
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    const auto& a = *static_cast<const TypeEssaiNetXiTexte*>(article);
    if (a.Valeur == ValeurRefusEcriture) {
      EExceptionSerialisationArticle e;
      e.SetMessage(u"valeur interdite");
      throw e;
    }
    *static_cast<TypeEssaiNetXiTexte*>(fichier) = a;
  }
  void NotifierModification(TypeModificationArticle, Cardinal) override {}
  bool LectureEnBloc() override { return EnBloc; }
  void ApresLectureArticle(const void* fichier, Cardinal numero, IPtr<IErreur>& erreur, void*) override {
    erreur = nullptr;
    const auto& f = *static_cast<const TypeEssaiNetXiTexte*>(fichier);
    Journal.push_back(Format(u"ApresLecture %d %s %s", {numero, f.Nom, f.Note}));
  }
};

// A string as the formatters store it: byte count, then the bytes.
Octets Chaine(const Octets& octets) { return Mot(Cardinal(octets.size())) + octets; }
Octets ArticleTexte(Cardinal ident, Integer valeur, const Octets& nom, Octets code, const Octets& note) {
  return Mot(ident) + Mot(Cardinal(valeur)) + Chaine(nom) + code + Chaine(note);
}

struct NetXiTexteTest : ::testing::Test {
  NetXiTexteTest() { OptionsEssai = TypeOptionsFormat(); }
  ~NetXiTexteTest() override { OptionsEssai = TypeOptionsFormat(); }

  Possede<TNetXiTexteEssai> NouveauNetXi(TXiClientServeur_* table) {
    return Possede<TNetXiTexteEssai>(
        static_cast<TNetXiTexteEssai*>(TNetXi::Instancier<TNetXiTexteEssai>(nullptr, {1}, u"Texte", table, nullptr)));
  }
  // The generic binary formatter over the stream, in that encoding, or one of the engine's over it.
  IPtr<IFormatter> Formateur(const TEncoding* encodage, bool net) {
    IPtr<IFormatter> binaire(Construire<TBinaryFormatter>(encodage, true, &Flux, false));
    if (!net) return binaire;
    return IPtr<IFormatter>(Construire<TFormatNetXiEssai>(QueryAs<IBinaryFormatter>(binaire.get()).get()));
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }

  TMemoryStream Flux;
};

TEST_F(NetXiTexteTest, StoredRecordWithStringsAndArraysIsDescribedPartByPart) {
  Possede<TXiEssaiNetXiTexte> table(Construire<TXiEssaiNetXiTexte>());
  auto netXi = NouveauNetXi(table.get());
  EXPECT_TRUE(netXi->GetTronconsBruts().empty());
  const auto& p = netXi->GetPartiesArticle();
  ASSERT_EQ(p.size(), 4u);
  const auto position = [](auto membre) {
    TypeEssaiNetXiTexte a;
    return Integer(reinterpret_cast<const Byte*>(&(a.*membre)) - reinterpret_cast<const Byte*>(&a));
  };
  EXPECT_EQ((std::tuple{p[0].Position, p[0].Taille, p[0].Chaine}), (std::tuple{0, 8, false}));
  EXPECT_EQ((std::tuple{p[1].Position, p[1].Chaine}), (std::tuple{position(&TypeEssaiNetXiTexte::Nom), true}));
  EXPECT_EQ((std::tuple{p[2].Position, p[2].Taille, p[2].Chaine}),
            (std::tuple{position(&TypeEssaiNetXiTexte::Code), 3, false}));
  EXPECT_EQ((std::tuple{p[3].Position, p[3].Chaine}), (std::tuple{position(&TypeEssaiNetXiTexte::Note), true}));
}

// Written through the engine's formatter over memory, part by part: the bytes and errors of the
// generic path, in both encodings, with markers and without; the bytes as written out by hand.
TEST_F(NetXiTexteTest, EngineFormatterWritesTheBytesOfTheGenericPath) {
  const String noms[] = {u"Zoé", u"", u"Ωmega €", u"a\U0001F600b", String(u"x\xD800y"), String(300, u'é')};
  for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::ANSI()})
    for (const bool marqueurs : {true, false}) {
      SCOPED_TRACE(testing::Message() << (encodage == TEncoding::UTF8() ? "UTF-8" : "ANSI") << " " << marqueurs);
      OptionsEssai.MarqueursArticles = marqueurs;
      Possede<TXiEssaiNetXiTexte> table(Construire<TXiEssaiNetXiTexte>());
      auto netXi = NouveauNetXi(table.get());
      Integer valeur = 0;
      for (const String& nom : noms) {
        TypeEssaiNetXiTexte a;
        a.Valeur = ++valeur == 3 ? ValeurRefusEcriture : valeur;
        a.Nom = nom;
        a.Code = {Byte(valeur), 0xFF, 7};
        a.Note = u"n" + nom;
        table->Creer(a);
      }
      for (Integer i = 0; i < 3000; ++i) {
        TypeEssaiNetXiTexte a;
        a.Valeur = 10000 + i;
        a.Nom = IntToStr(i) + u" élève";
        table->Creer(a);
      }
      const auto ecrire = [&](bool net) {
        Flux.Clear();
        IPtr<IResultat> r;
        try {
          netXi->Serialiser(Formateur(encodage, net).get(), TFSComplet::Format());
        } catch (EExceptionSerializationNetDonnee& e) {
          r = e.GetResultat();
        }
        EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
        return std::pair{Ecrits(), Messages(r.get())};
      };
      const auto generique = ecrire(false), net = ecrire(true);
      EXPECT_EQ(net.first, generique.first);
      EXPECT_EQ(net.second, generique.second);
      EXPECT_TRUE(Contient(net.second, u"valeur interdite"));
      // The first record by hand.
      const Octets zoe = encodage == TEncoding::UTF8() ? Octets{'Z', 'o', 0xC3, 0xA9} : Octets{'Z', 'o', 0xE9};
      const Octets premier =
          Mot(3006) + (marqueurs ? ArTi : Octets{}) + ArticleTexte(1, 1, zoe, {1, 0xFF, 7}, Octets{'n'} + zoe);
      ASSERT_GE(net.first.size(), premier.size());
      EXPECT_EQ(Octets(net.first.begin(), net.first.begin() + std::ptrdiff_t(premier.size())), premier);
    }
}

// Read in one step from memory, part by part, as one by one through the generic formatter: the
// same records, stored forms, steps and errors, also for a wrong string count and a record cut
// short, which the generic path reports.
TEST_F(NetXiTexteTest, ReadInOneStepAsOneByOne) {
  const Octets bons = Mot(7) + ArTi + ArticleTexte(5, 50, {'Z', 'o', 0xE9}, {1, 2, 3}, {}) + AnEc +
                      ArTi + ArticleTexte(0, 60, {'z', 'e', 'r', 'o'}, {0, 0, 0}, {'n'}) +
                      ArTi + ArticleTexte(8, ValeurAbandon, {'a', 'b'}, {4, 5, 6}, {}) +
                      ArTi + ArticleTexte(9, ValeurErreurLecture, {'e'}, {7, 8, 9}, {'x', 'y'}) +
                      ArTi + ArticleTexte(10, 50, {'d', 'o', 'u', 'b', 'l', 'e'}, {0, 0, 0}, {}) +
                      ArTi + ArticleTexte(4, 40, {0xC3, 0xA9, 0x80}, {9, 9, 9}, {'f', 'i', 'n'});
  const Octets cas[] = {
      bons,
      bons + ArTi + Mot(11) + Mot(70) + Mot(1000) + Octets{'a', 'b'},  // count beyond the bytes
      bons + ArTi + Mot(12) + Mot(80) + Mot(0xFFFFFFFF),               // negative count
      bons + ArTi + Mot(13) + Mot(90) + Chaine({'a'}) + Octets{1, 2},  // cut short
  };
  for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::ANSI()})
    for (std::size_t k = 0; k < std::size(cas); ++k) {
      SCOPED_TRACE(testing::Message() << (encodage == TEncoding::UTF8() ? "UTF-8 " : "ANSI ") << k);
      Octets octets = cas[k];
      if (k > 0) {
        const Octets huit = Mot(8);
        std::copy(huit.begin(), huit.end(), octets.begin());
      }
      struct Lu {
        std::map<Cardinal, std::tuple<Integer, String, std::array<Byte, 3>, String>> Articles;
        std::vector<String> Journal, Messages;
        String Exception;
        Cardinal DernierIdent;
        Int64 Position;
      };
      const auto lire = [&](bool enBloc, bool net) {
        Possede<TXiEssaiNetXiTexte> table(Construire<TXiEssaiNetXiTexte>());
        auto netXi = NouveauNetXi(table.get());
        netXi->EnBloc = enBloc;
        Flux.Clear();
        Flux.Write(octets.data(), Int64(octets.size()));
        Flux.SetPosition(0);
        IPtr<IResultat> erreur;
        String exception;
        try {
          netXi->Deserialiser(Formateur(encodage, net).get(), TFSComplet::Format());
        } catch (EExceptionDeserializationNetDonnee& e) {
          erreur = e.GetResultat();
        } catch (Exception& e) {
          exception = e.ClassName() + u": " + e.Message();
        }
        Lu r{{}, netXi->Journal, Messages(erreur.get()), exception, table->DernierIdent(), Flux.GetPosition()};
        for (Cardinal n : *table) {
          const auto* c = static_cast<const TypeEssaiNetXiTexte*>(table->ContenuDe(n));
          r.Articles[c->Ident] = {c->Valeur, c->Nom, c->Code, c->Note};
        }
        return r;
      };
      const Lu attendu = lire(false, false);
      if (k == 0) {
        EXPECT_EQ(attendu.Articles.size(), 3u);
        EXPECT_EQ(std::get<1>(attendu.Articles.at(5)), encodage == TEncoding::UTF8() ? u"Zo\uFFFD" : u"Zoé");
        EXPECT_EQ(std::get<1>(attendu.Articles.at(4)), encodage == TEncoding::UTF8() ? u"é\uFFFD" : u"Ã©€");
        EXPECT_TRUE(Contient(attendu.Messages, u"LireArticle Texte : Ident = 0"));
        EXPECT_TRUE(Contient(attendu.Messages, u"Texte - Article non écrit"));
      } else {
        EXPECT_TRUE(!attendu.Messages.empty() || !attendu.Exception.empty());
      }
      for (const auto& [enBloc, net] : {std::pair{true, false}, std::pair{true, true}, std::pair{false, true}}) {
        SCOPED_TRACE(testing::Message() << "en bloc " << enBloc << ", formatter net " << net);
        const Lu lu = lire(enBloc, net);
        EXPECT_EQ(lu.Articles, attendu.Articles);
        EXPECT_EQ(lu.Journal, attendu.Journal);
        EXPECT_EQ(lu.Messages, attendu.Messages);
        EXPECT_EQ(lu.Exception, attendu.Exception);
        EXPECT_EQ(lu.DernierIdent, attendu.DernierIdent);
        EXPECT_EQ(lu.Position, attendu.Position);
      }
    }
}

// The strings' codec gives the encoding object's bytes and texts.
TEST(NetXiCodeurChaines, SameBytesAndTextsAsTheEncoding) {
  String tous;
  for (Char c = 1; c < 0x300; ++c) tous += c;
  tous += u"€Ω中\U0001F600";
  tous += String(u"\xD800") + u"a" + String(u"\xDC00");
  std::string octets;
  for (int b = 1; b < 256; ++b) octets += char(b);
  for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::ANSI()}) {
    const NetXi::TCodeurChaines codeur(encodage);
    for (const String& s : {tous, String(u"Zoé"), String(), String(u"abc"), String(u"\u0080")}) {
      const std::string attendu = encodage->GetBytes(s);
      EXPECT_EQ(codeur.Taille(s), attendu.size());
      std::vector<Byte> ecrit(attendu.size() + 1, 0xAA);
      EXPECT_EQ(codeur.Ecrire(s, ecrit.data()), ecrit.data() + attendu.size());
      EXPECT_EQ(std::string(ecrit.begin(), ecrit.end() - 1), attendu);
    }
    for (const std::string& o : {octets, std::string("Zo\xE9"), std::string("abc"), std::string(), std::string("\xC3\xA9")}) {
      String lu = u"avant";
      codeur.Lire(reinterpret_cast<const Byte*>(o.data()), o.size(), lu);
      EXPECT_EQ(lu, encodage->GetString(o));
    }
  }
}

}  // namespace
}  // namespace NetXiTests
