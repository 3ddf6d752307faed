#include <gtest/gtest.h>

#include <vector>

#include "engine/tables/CustomNetDonnee.h"
#include "engine/tables/CustomNetTable.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {
// The stored form of the test table's records.
struct TypeArticleFichierDonnee {
  Cardinal Ident = 0;
  Word Code = 0;
};
QL_RECORD(TypeArticleFichierDonnee, Ident, Code)
}  // namespace ql

using namespace ql;

namespace CustomNetDonneeTests {
namespace {

using Octets = std::vector<Byte>;

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

IPtr<IErreur> NouvelleErreur(const String& message) {
  return IPtr<IErreur>(Construire<TErreur>(message));
}

// A unit that records its steps, writes a byte per header and content step, and fails the steps
// named in Echecs (by returning an error) or in Levees (by raising).
class TDonneeEssai : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TDonneeEssai, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;

  void ActiverEnvoiPartiel() override { Etapes.push_back(u"Activer"); }
  void DesactiverEnvoiPartiel() override { Etapes.push_back(u"Desactiver"); }

  std::vector<String> Etapes;
  std::vector<String> Echecs;
  String Levee;

 protected:
  void AvantEcriture(IPtr<IErreur>& e) override { Etape(u"AvantEcriture", e); }
  void EcrireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    f->EcrireByte(0xE1);
    Etape(u"EcrireEntete", e);
  }
  void EcrireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    f->EcrireByte(0xC0);
    Etape(u"EcrireContenu", e);
  }
  void ApresEcriture(IPtr<IErreur>& e) override { Etape(u"ApresEcriture", e); }
  void AvantLecture(IPtr<IErreur>& e) override { Etape(u"AvantLecture", e); }
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { Etape(u"LireEntete", e); }
  void LireContenu(IFormatter*, IPtr<IErreur>& e) override { Etape(u"LireContenu", e); }
  void ApresLecture(IPtr<IErreur>& e) override { Etape(u"ApresLecture", e); }

 private:
  void Etape(const String& nom, IPtr<IErreur>& e) {
    Etapes.push_back(nom);
    if (nom == Levee) throw EReadError(u"levée dans " + nom);
    for (const String& echec : Echecs)
      if (echec == nom) e = NouvelleErreur(u"échec " + nom);
  }
};

// A base object that answers IInfosNetBase; owned, as the base objects are.
class TBaseEssai : public TObjetInterfacable, public virtual IInfosNetBase {
  QL_CLASS(TBaseEssai, TObjetInterfacable)

 public:
  TBaseEssai() : TObjetInterfacable(false) {}
  TypeVersion GetVersionFichier() override { return {}; }
  TypeVersion GetVersionDonnees() override { return {}; }
  TypeVersion GetVersionApplication() override { return {}; }
  Cardinal GetOptions() override { return 0; }
  Integer GetNumeroBase() override { return 3; }
};

// The memory form of the test table's records.
struct ArticleMemoire {
  Cardinal Ident = 0;
  Integer Code = 0;
};

// A table unit over TypeArticleFichierDonnee; the options can be replaced before construction.
class TTableEssai : public TCustomNetTable {
  QL_OBJET_SERIALISABLE(TTableEssai, TCustomNetTable)

 public:
  TTableEssai(TObject* proprietaire, const TypeOptionsFormat* options = nullptr,
              bool echecSerialisateur = false)
      : TCustomNetTable(proprietaire, {12, 3}, u"Table"),
        FOptionsImposees(options),
        FEchecSerialisateur(echecSerialisateur) {}

  Cardinal NombreArticles() override { return 0; }

  TypeOptionsFormat OptionsRecues;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void LireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void GetOptionsFormat(TypeOptionsFormat& options) override {
    TCustomNetTable::GetOptionsFormat(options);
    if (FOptionsImposees) options = *FOptionsImposees;
  }
  void CreerSerialisateur(const TypeOptionsFormat& options,
                          IPtr<ISerialisateurParametre>& serialisateur) override {
    OptionsRecues = options;
    if (FEchecSerialisateur) throw Exception(u"pas de sérialiseur");
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeArticleFichierDonnee>(),
                            Integer(sizeof(TypeArticleFichierDonnee)), serialisateur);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    const auto& f = *static_cast<const TypeArticleFichierDonnee*>(fichier);
    auto& a = *static_cast<ArticleMemoire*>(article);
    a.Ident = f.Ident;
    a.Code = f.Code;
    erreur = f.Code == 0 ? NouvelleErreur(u"code nul") : nullptr;
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    const auto& a = *static_cast<const ArticleMemoire*>(article);
    auto& f = *static_cast<TypeArticleFichierDonnee*>(fichier);
    if (a.Ident != 0) f.Ident = a.Ident;  // a zero identifier leaves the emptied value
    f.Code = Word(a.Code);
  }

 private:
  const TypeOptionsFormat* FOptionsImposees;
  bool FEchecSerialisateur;
};

Possede<TDonneeEssai> NouvelleDonnee(TObject* proprietaire = nullptr) {
  return CreerPossede<TDonneeEssai>(proprietaire, u"Eleves");
}

}  // namespace

TEST(CustomNetDonneeTest, StepsWithoutErrorRunInOrderWithoutRaising) {
  auto donnee = NouvelleDonnee();
  Banc b;
  donnee->Serialiser(b.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(b.Ecrits(), (Octets{0xE1, 0xC0}));
  donnee->Deserialiser(b.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(donnee->Etapes,
            (std::vector<String>{u"AvantEcriture", u"EcrireEntete", u"EcrireContenu",
                                 u"ApresEcriture", u"AvantLecture", u"LireEntete", u"LireContenu",
                                 u"ApresLecture"}));
}

TEST(CustomNetDonneeTest, FailedStepsAreGatheredUnderOneErrorAndEveryStepRuns) {
  struct Cas {
    bool Ecriture;
    std::vector<String> Echecs;
    String Message;
  };
  Integer numero = 0;
  const Cas cas[] = {
      {true, {u"EcrireEntete", u"EcrireContenu"}, u"Erreur de sérialisation NetDonnee Eleves"},
      {true, {u"AvantEcriture", u"ApresEcriture"}, u"Erreur de sérialisation NetDonnee Eleves"},
      {false, {u"LireEntete", u"LireContenu"}, u"Erreur de désérialisation NetDonnee Eleves"},
      {false, {u"AvantLecture", u"ApresLecture"}, u"Erreur de désérialisation NetDonnee Eleves"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(++numero);
    auto donnee = NouvelleDonnee();
    donnee->Echecs = c.Echecs;
    Banc b;
    IPtr<IResultat> resultat;
    try {
      if (c.Ecriture)
        donnee->Serialiser(b.Formateur.get(), TFSComplet::Format());
      else
        donnee->Deserialiser(b.Formateur.get(), TFSComplet::Format());
      ADD_FAILURE() << "no exception";
    } catch (EExceptionSerializationNetDonnee& e) {
      EXPECT_TRUE(c.Ecriture);
      resultat = e.GetResultat();
      EXPECT_EQ(e.Message(), c.Message);
    } catch (EExceptionDeserializationNetDonnee& e) {
      EXPECT_FALSE(c.Ecriture);
      resultat = e.GetResultat();
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(donnee->Etapes.size(), 4u);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), c.Message);
    const TTableauResultats sous = resultat->GetResultats();
    ASSERT_EQ(sous.Length(), 2);
    EXPECT_EQ(sous[0]->GetMessage(), u"échec " + c.Echecs[0]);
    EXPECT_EQ(sous[1]->GetMessage(), u"échec " + c.Echecs[1]);
  }
}

TEST(CustomNetDonneeTest, AnExceptionInsideAStepStopsTheSequence) {
  auto donnee = NouvelleDonnee();
  donnee->Echecs = {u"AvantEcriture"};
  donnee->Levee = u"EcrireEntete";
  Banc b;
  EXPECT_THROW(donnee->Serialiser(b.Formateur.get(), TFSComplet::Format()), EReadError);
  EXPECT_EQ(donnee->Etapes, (std::vector<String>{u"AvantEcriture", u"EcrireEntete"}));
}

TEST(CustomNetDonneeTest, PartialSendingSwitchesOnlyOnChange) {
  auto donnee = NouvelleDonnee();
  donnee->SetEnvoiPartiel(false);
  donnee->SetEnvoiPartiel(true);
  donnee->SetEnvoiPartiel(true);
  EXPECT_TRUE(donnee->GetEnvoiPartiel());
  const IPtr<INetEnvoiPartiel> envoi =
      QueryAs<INetEnvoiPartiel>(static_cast<IInterface*>(donnee.get()));
  ASSERT_TRUE(envoi);
  envoi->SetEnvoiPartiel(false);
  envoi->SetEnvoiPartiel(false);
  EXPECT_EQ(donnee->Etapes, (std::vector<String>{u"Activer", u"Desactiver"}));
}

TEST(CustomNetDonneeTest, DestructionTellsEverySubscriberFirst) {
  auto base = CreerPossede<TBaseEssai>();
  struct Abonne {
    std::vector<String> Vus;
    void Supprime(TCustomNetDonnee* d) {
      // The whole unit is still there: its name and, for a table, its record buffer.
      auto* table = dynamic_cast<TCustomNetTable*>(d);
      Vus.push_back(d->GetNom() + (table && table->GetTampon() ? u"+tampon" : u""));
    }
  } a, b;
  {
    auto table = CreerPossede<TTableEssai>(base.get());
    table->OnDelete().Add(TOnDeleteCustomNetDonnee(&a, &Abonne::Supprime));
    table->OnDelete().Add(TOnDeleteCustomNetDonnee(&b, &Abonne::Supprime));
  }
  EXPECT_EQ(a.Vus, (std::vector<String>{u"Table+tampon"}));
  EXPECT_EQ(b.Vus, (std::vector<String>{u"Table+tampon"}));
  // The owned base object was not released away.
  EXPECT_EQ(base->CompteurReferences(), 0);
}

TEST(CustomNetDonneeTest, OwnerAndVersion) {
  auto base = CreerPossede<TBaseEssai>();
  auto avecInfos = NouvelleDonnee(base.get());
  ASSERT_NE(avecInfos->GetInfosNetBase(), nullptr);
  EXPECT_EQ(avecInfos->GetInfosNetBase()->GetNumeroBase(), 3);
  EXPECT_EQ(avecInfos->GetProprietaire(), base.get());
  EXPECT_TRUE(avecInfos->GetVersion().Numeros.empty());
  avecInfos->SetVersion({11, 0, 2});
  EXPECT_EQ(avecInfos->GetVersion().Numeros, (std::vector<Byte>{11, 0, 2}));

  TMemoryStream pasUneBase;
  EXPECT_EQ(NouvelleDonnee(&pasUneBase)->GetInfosNetBase(), nullptr);
  EXPECT_EQ(NouvelleDonnee()->GetInfosNetBase(), nullptr);
  EXPECT_EQ(NouvelleDonnee()->NomAffiche(), u"");
}

TEST(CustomNetDonneeTest, AjouterErreurAuResultatCreatesTheHeadingOnTheFirstError) {
  using CustomNetDonnee::AjouterErreurAuResultat;
  IPtr<IErreur> accumule;
  AjouterErreurAuResultat(static_cast<IResultat*>(nullptr), accumule, u"titre");
  EXPECT_FALSE(accumule);

  const IPtr<IErreur> e1 = NouvelleErreur(u"un");
  AjouterErreurAuResultat(e1.get(), accumule, String(u"titre"));
  ASSERT_TRUE(accumule);
  EXPECT_EQ(accumule->GetMessage(), u"titre");
  const IPtr<IErreur> e2 = NouvelleErreur(u"deux");
  AjouterErreurAuResultat(static_cast<IInterface*>(e2.get()), accumule, u"autre titre");
  EXPECT_EQ(accumule->GetMessage(), u"titre");
  EXPECT_EQ(accumule->NombreResultats(), 2);

  IPtr<IResultat> resultat;
  AjouterErreurAuResultat(e1.get(), resultat, u"Table %s : %d", {String(u"Eleves"), 4});
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Table Eleves : 4");
  EXPECT_EQ(resultat->NombreResultats(), 1);

  const IPtr<IInterface> objet(Construire<TObjetInterfacable>(true));
  EXPECT_THROW(AjouterErreurAuResultat(objet.get(), resultat, u"x"), EIntfCastError);
}

TEST(CustomNetDonneeTest, AnExceptionsResultAsAnError) {
  // A carried error is the error itself.
  const IPtr<IErreur> portee = NouvelleErreur(u"portée");
  EExceptionDeserializationNetDonnee avecErreur;
  avecErreur.AjouterResultatParent(portee.get());
  EXPECT_EQ(CustomNetDonnee::ErreurDeLException(avecErreur).get(), portee.get());
  // A result that is not an error is held by an error of the exception's message.
  const IPtr<IResultat> simple(Construire<TResultat>());
  EExceptionDeserializationNetDonnee avecResultat(simple.get());
  avecResultat.SetMessage(u"lecture");
  const IPtr<IErreur> tenante = CustomNetDonnee::ErreurDeLException(avecResultat);
  ASSERT_TRUE(tenante);
  EXPECT_EQ(tenante->GetMessage(), u"lecture");
  ASSERT_EQ(tenante->NombreResultats(), 1);
  // Nothing carried: an error of the message alone.
  EExceptionSerializationNetDonnee seule;
  seule.SetMessage(u"écriture");
  const IPtr<IErreur> erreur = CustomNetDonnee::ErreurDeLException(seule);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"écriture");
  EXPECT_EQ(erreur->NombreResultats(), 0);
}

TEST(CustomNetTableTest, DefaultOptionsAndTheRecordBuffer) {
  auto table = CreerPossede<TTableEssai>(nullptr);
  const TypeOptionsFormat& o = table->OptionsRecues;
  EXPECT_FALSE(o.ArticlesBruts);
  EXPECT_TRUE(o.MarqueursArticles);
  EXPECT_TRUE(o.SerialisateurType);
  EXPECT_FALSE(o.IgnorerArticlesVides);
  EXPECT_EQ(table->GetVersion().Numeros, (std::vector<Byte>{12, 3}));
  ASSERT_NE(table->GetTampon(), nullptr);
  EXPECT_EQ(table->GetTampon()->GetNom(), u"TTableEssai");
  EXPECT_EQ(table->TailleArticleFichier(), Integer(sizeof(TypeArticleFichierDonnee)));

  TypeOptionsFormat autres;
  autres.ArticlesBruts = true;
  autres.IgnorerArticlesVides = true;
  auto autre = CreerPossede<TTableEssai>(nullptr, &autres);
  EXPECT_TRUE(autre->OptionsRecues.ArticlesBruts);
  EXPECT_TRUE(autre->OptionsRecues.IgnorerArticlesVides);
  EXPECT_TRUE(autre->GetOptions().ArticlesBruts);
}

TEST(CustomNetTableTest, RecordsPassThroughTheBufferInTheirStoredForm) {
  auto table = CreerPossede<TTableEssai>(nullptr);
  TConteneurParametre* tampon = table->GetTampon();
  ArticleMemoire article{0x01020304, 0x0506};
  table->EcrireArticle(&article, tampon, nullptr, u"", false);

  // The stored record's fields, one after the other without padding.
  Banc b;
  table->GetSerialisateur()->SerialiserValeur(tampon, b.Formateur.get(), true);
  EXPECT_EQ(b.Ecrits(), (Octets{0x04, 0x03, 0x02, 0x01, 0x06, 0x05}));

  // Writing again empties the buffer first.
  ArticleMemoire sansIdent{0, 7};
  table->EcrireArticle(&sansIdent, tampon, nullptr, u"", false);
  const auto& fichier = *static_cast<const TypeArticleFichierDonnee*>(tampon->GetAdresseValeur());
  EXPECT_EQ(fichier.Ident, 0u);
  EXPECT_EQ(fichier.Code, 7);

  ArticleMemoire lu;
  IPtr<IErreur> erreur;
  table->LireArticle(tampon, &lu, erreur, false);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lu.Code, 7);
  table->EcrireArticle(&article, tampon, nullptr, u"", false);
  auto& modifiable = *static_cast<TypeArticleFichierDonnee*>(tampon->GetAdresseValeur());
  modifiable.Code = 0;
  table->LireArticle(tampon, &lu, erreur, false);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"code nul");
  EXPECT_EQ(lu.Ident, 0x01020304u);
}

TEST(CustomNetTableTest, FieldSerializersByTypeOrRawBySize) {
  IPtr<ISerialisateurParametre> s;
  TCustomNetTable::CreerSerialisateurChamp(u"Nom", TypeInfoOf<String>(), 8, s);
  EXPECT_NE(dynamic_cast<TSerialisateurParametreString*>(s.get()), nullptr);
  TCustomNetTable::CreerSerialisateurChamp(u"Bloc", nullptr, 13, s);
  ASSERT_NE(dynamic_cast<TSerialisateurParametreRaw*>(s.get()), nullptr);
  EXPECT_EQ(s->GetTaille(), 13);
  // A kind without serializer falls back to the raw bytes too.
  TCustomNetTable::CreerSerialisateurChamp(u"Classe", TypeInfoOf<TClass>(), 8, s);
  ASSERT_NE(dynamic_cast<TSerialisateurParametreRaw*>(s.get()), nullptr);
  EXPECT_EQ(s->GetTaille(), 8);

  TCustomNetTable::CreerSerialisateurTableauOuvert(u"Notes", TypeInfoOf<Integer>(), false, s,
                                                   nullptr);
  auto* tableau = dynamic_cast<TSerialisateurParametreTableauOuvert*>(s.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetElement()->GetNomComplet(), u"Notes.Elements");
}

TEST(CustomNetTableTest, AFailedSerializerFailsTheConstruction) {
  EXPECT_THROW(CreerPossede<TTableEssai>(nullptr, nullptr, true), Exception);
}

}  // namespace CustomNetDonneeTests
