// The single-file base and the chain of table file objects above the generic table file: header
// bytes, format options, identifier conversions, record commands and record notifications.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/CommandeModificationArticle.h"
#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/tables/Xi.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace ql {
struct TypeArticleMono {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeArticleMono, Ident, Valeur)
// The stored form: 8 bytes.
struct TypeNetArticleMono {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeNetArticleMono, Ident, Valeur)
}  // namespace ql

using namespace ql;

namespace NetXiKelTests {
namespace {

using Octets = std::vector<Byte>;

class TXiMono : public TXiClientServeur<TypeArticleMono> {
  QL_CLASS(TXiMono, TXiClientServeur<TypeArticleMono>)
};

class TBaseXiMono : public TBaseXiKel {
  QL_CLASS(TBaseXiMono, TBaseXiKel)

 public:
  TBaseXiMono() : TBaseXiKel(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiMono>()); }
  TXiMono* Table() const { return GetTable<TXiMono>(); }
};

// A transactional base that records orders whenever asked to, and keeps them.
class TNetBaseMonoEssai : public TNetBaseMonoFichier, public virtual IEnregistrementCommandes {
  QL_CLASS(TNetBaseMonoEssai, TNetBaseMonoFichier)

 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;

  bool EnregistreModifications() override { return Enregistre; }
  void AjouterCommande(TCommandeModification* commande) override {
    Commandes.emplace_back(commande);
  }

  bool Enregistre = true;
  std::vector<Possede<TCommandeModification>> Commandes;
};

class TNetXiMonoEssai : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiMonoEssai, TNetXiKel)

 public:
  using TNetXiKel::EcrireEntete;
  using TNetXiKel::LireEntete;
  using TNetXiKel::TNetXiKel;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeNetArticleMono>(),
                            Integer(sizeof(TypeNetArticleMono)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    const auto& f = *static_cast<const TypeNetArticleMono*>(fichier);
    auto& a = *static_cast<TypeArticleMono*>(article);
    a.Ident = f.Ident;
    a.Valeur = f.Valeur;
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    const auto& a = *static_cast<const TypeArticleMono*>(article);
    auto& f = *static_cast<TypeNetArticleMono*>(fichier);
    f.Ident = a.Ident;
    f.Valeur = a.Valeur;
  }
};

// An order that is not a record command.
class TCommandeAutreMono : public TCommandeModification {
  QL_COMMANDE_MODIFICATION(TCommandeAutreMono, TCommandeModification)

 public:
  using TCommandeModification::TCommandeModification;
};

IPtr<IMetaInfo> TCommandeAutreMono::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{6F0C2A71-93B4-4E5D-8A16-D27E4B905C38}"),
                                         u"AUTREMONO");
}

// The old teachers' file as the table file sees it: a count per tag.
class TFormatterAncienEssai : public TBinaryFormatter, public virtual IFormatterQuillaryAncien {
  QL_CLASS(TFormatterAncienEssai, TBinaryFormatter)

 public:
  using TBinaryFormatter::TBinaryFormatter;
  void SetEnteteNombres(const TypeEnteteNombres&) override {}
  void GetEnteteNombres(TypeEnteteNombres& entete) override { entete = {}; }
  Cardinal GetNombre(const String& nom) override { return nom == u"TST" ? Nombre : 0; }
  void LireParametresAnciens(TNetBase*, std::vector<TypeEnteteNombres>&) override {}
  Cardinal Nombre = 0;
};

// Counts seen by a table subscriber, with the table's size at each notification.
struct Abonne {
  std::vector<String> Chemins;
  std::vector<Integer> Valeurs;  // -1 without argument
  TXiMono* Table = nullptr;
  void Recevoir(TPublisher*, TypeCheminEvenement chemin, void* argument) {
    String texte;
    for (const String& e : chemin) texte += (texte.empty() ? u"" : u"/") + e;
    texte += u" n=" + IntToStr(Table->NombreArticles());
    Chemins.push_back(texte);
    Valeurs.push_back(argument ? static_cast<TypeArticleMono*>(argument)->Valeur : -1);
  }
};

// The transaction manager of the tables: only its blocking answer matters here.
class TGestionnaireBloquant : public TObjetInterfacable, public virtual IBaseTrans {
  QL_CLASS(TGestionnaireBloquant, TObjetInterfacable)

 public:
  TGestionnaireBloquant() : TObjetInterfacable(true) {}
  IPtr<ITransactionBase> OuvrirTransaction(bool) override { return nullptr; }
  IPtr<ITransactionBase> GetTransactionCourante() override { return nullptr; }
  void SetTransactionCourante(ITransactionBase*) override {}
  bool ExecutionLocale() override { return true; }
};

struct Banc {
  Possede<TBaseXiMono> Tables{Construire<TBaseXiMono>()};
  Possede<TNetBaseMonoEssai> Base{Construire<TNetBaseMonoEssai>(1, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr, 0, Tables.get())};
  Possede<TNetXiMonoEssai> NetXi;

  Banc() { NetXi.reset(Nouveau()); }
  TNetXiMonoEssai* Nouveau() {
    return Construire<TNetXiMonoEssai>(Base.get(), TOpenArray<Byte>{}, String(u"TST"),
                                       static_cast<TXiClientServeur_*>(Tables->Table()),
                                       static_cast<TBaseXi*>(Tables.get()));
  }
  TXiMono* Table() const { return Tables->Table(); }
  Cardinal Creer(Integer valeur) {
    TypeArticleMono a;
    a.Valeur = valeur;
    return Table()->Creer(&a);
  }
  void Modifier(Cardinal numero, Integer valeur) {
    TypeArticleMono a = *static_cast<const TypeArticleMono*>(Table()->ContenuDe(numero));
    a.Valeur = valeur;
    Table()->Modifier(numero, &a);
  }
  Integer Valeur(Cardinal numero) const {
    return static_cast<const TypeArticleMono*>(Table()->ContenuDe(numero))->Valeur;
  }
};

// A formatter over the bytes given.
struct Flux {
  TMemoryStream Memoire;
  IPtr<IBinaryFormatter> Binaire;
  explicit Flux(const Octets& octets) {
    if (!octets.empty()) Memoire.Write(octets.data(), Int64(octets.size()));
    Memoire.SetPosition(0);
    Binaire = IPtr<IBinaryFormatter>(
        Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Memoire, false));
  }
};

String MessageLecture(const std::function<void()>& action) {
  try {
    action();
  } catch (EExceptionLectureStream& e) {
    return e.Message();
  }
  return u"(rien)";
}

// ---- The 8-byte table header of a single file -----------------------------------------------

TEST(NetXiMonoFichier, ReadsTheTableHeaderOrRefusesWhatTheBlockCannotHold) {
  struct Cas {
    const char* nom;
    Octets octets;
    bool valide;
  };
  // Two records with markers need at least 8 more bytes.
  const Octets huit(8, 0);
  auto avec = [&](Octets entete, Integer reste) {
    entete.insert(entete.end(), huit.begin(), huit.begin() + reste);
    return entete;
  };
  const std::vector<Cas> cas = {
      {"ok", avec({0x2A, 0x01, 0, 0, 2, 0, 0, 0}, 8), true},
      {"vide", {}, false},
      {"court", {0x2A, 0x01, 0, 0, 2, 0, 0}, false},
      {"negatif", avec({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 8), false},
      {"trop", avec({1, 0, 0, 0, 3, 0, 0, 0}, 8), false},
      {"enorme", avec({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}, 8), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Banc banc;
    Flux flux(c.octets);
    IPtr<IFormatter> mono(Construire<TVerFormatterVERMonoFichier>(flux.Binaire.get()));
    IPtr<IErreur> erreur;
    if (c.valide) {
      banc.NetXi->LireEntete(mono.get(), erreur);
      EXPECT_EQ(banc.Table()->DernierIdent(), 0x12Au);
      EXPECT_EQ(banc.NetXi->GetNombreArticlesEntete(), 2);
      EXPECT_EQ(flux.Memoire.GetPosition(), 8);
    } else {
      EXPECT_EQ(MessageLecture([&] { banc.NetXi->LireEntete(mono.get(), erreur); }),
                u"TST : Erreur lecture entête");
    }
  }
}

TEST(NetXiMonoFichier, WritesTheLastIdentifierThenTheCount) {
  Banc banc;
  banc.Creer(5);
  banc.Creer(6);
  banc.Table()->FixerDernierIdent(0x01020304);
  banc.NetXi->SetNombreArticlesEntete(2);
  Flux flux({});
  IPtr<IErreur> erreur;
  banc.NetXi->EcrireEntete(flux.Binaire.get(), erreur);
  EXPECT_EQ(Octets(flux.Memoire.Memory(), flux.Memoire.Memory() + flux.Memoire.GetSize()),
            (Octets{0x04, 0x03, 0x02, 0x01, 2, 0, 0, 0}));
  EXPECT_EQ(erreur, nullptr);
}

// ---- The family's table header by kind of formatter ----------------------------------------

TEST(NetXiKel, ReadsTheHeaderOfEachKindOfFile) {
  const Octets enregistrement{1, 2, 3, 4, 5, 6, 7, 8};  // one stored record: 8 bytes
  auto fois = [&](Octets debut, Integer n) {
    for (Integer i = 0; i < n; ++i)
      debut.insert(debut.end(), enregistrement.begin(), enregistrement.end());
    return debut;
  };

  {  // No formatter: nothing. The family's tables object is kept.
    Banc banc;
    EXPECT_EQ(banc.NetXi->GetBaseXiKel(), banc.Tables.get());
    banc.NetXi->SetNombreArticlesEntete(9);
    IPtr<IErreur> erreur;
    banc.NetXi->LireEntete(nullptr, erreur);
    EXPECT_EQ(banc.NetXi->GetNombreArticlesEntete(), 9);
  }
  {  // Old teachers' file: the count it announces for the tag; the stream is not touched.
    Banc banc;
    Flux flux(fois({}, 3));
    auto* ancien = Construire<TFormatterAncienEssai>(TEncoding::ANSI(), true, &flux.Memoire, false);
    IPtr<IFormatter> garde(ancien);
    ancien->Nombre = 3;
    IPtr<IErreur> erreur;
    banc.NetXi->LireEntete(garde.get(), erreur);
    EXPECT_EQ(banc.NetXi->GetNombreArticlesEntete(), 3);
    EXPECT_EQ(flux.Memoire.GetPosition(), 0);
    ancien->Nombre = 0x80000000u;  // more than a count can be
    EXPECT_EQ(MessageLecture([&] { banc.NetXi->LireEntete(garde.get(), erreur); }),
              u"TST : Erreur lecture entête");
  }
  {  // One file per table with header and counter: identifier, a record-sized area, records.
    Banc banc;
    Flux flux(fois({0x10, 0x27, 0, 0}, 4));
    IPtr<IFormatter> compteur(Construire<TVerFormatterXiCompteur>(flux.Binaire.get()));
    IPtr<IErreur> erreur;
    banc.NetXi->LireEntete(compteur.get(), erreur);
    EXPECT_EQ(banc.Table()->DernierIdent(), 10000u);
    EXPECT_EQ(banc.NetXi->GetNombreArticlesEntete(), 3);
    EXPECT_EQ(flux.Memoire.GetPosition(), 12);
  }
  {  // Any other formatter: the records after one record-sized area from the start.
    Banc banc;
    Flux flux(fois({}, 3));
    flux.Memoire.SetPosition(5);
    IPtr<IErreur> erreur;
    banc.NetXi->LireEntete(flux.Binaire.get(), erreur);
    EXPECT_EQ(banc.NetXi->GetNombreArticlesEntete(), 2);
    EXPECT_EQ(flux.Memoire.GetPosition(), 8);
  }
  {  // Streams too short for the counter or for the marker area.
    Banc banc;
    IPtr<IErreur> erreur;
    Flux deuxOctets({1, 2});
    IPtr<IFormatter> compteur(Construire<TVerFormatterXiCompteur>(deuxOctets.Binaire.get()));
    EXPECT_EQ(MessageLecture([&] { banc.NetXi->LireEntete(compteur.get(), erreur); }),
              u"Erreur lecture entête de la donnée TST");
    Flux sansZone({1, 0, 0, 0, 1, 2, 3});
    IPtr<IFormatter> compteur2(Construire<TVerFormatterXiCompteur>(sansZone.Binaire.get()));
    EXPECT_EQ(MessageLecture([&] { banc.NetXi->LireEntete(compteur2.get(), erreur); }),
              u"Erreur lecture entête de la donnée TST");
    Flux court({1, 2, 3});
    EXPECT_EQ(MessageLecture([&] { banc.NetXi->LireEntete(court.Binaire.get(), erreur); }),
              u"Erreur lecture entête de la donnée TST");
  }
}

// ---- Format options by kind of file and data version ---------------------------------------

TEST(NetXiCommunProduits, OptionsFollowTheKindAndTheDataVersion) {
  struct Cas {
    Integer genre;
    std::vector<Byte> version;
    bool marqueurs, type, vides;
  };
  const std::vector<Cas> cas = {
      {3, {11, 0, 0}, true, true, true},   {3, {12, 0, 0}, true, true, false},
      {3, {10, 5, 0}, false, false, true}, {3, {11, 0, 0, 9}, true, true, true},
      {1, {2, 0, 0}, true, true, false},   {2, {15, 9, 9}, false, true, true},
      {2, {16, 0, 0}, true, true, false},  {4, {8, 0, 1}, false, true, false},
      {4, {8, 0, 2}, true, true, false},   {4, {7, 9, 9}, false, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message()
                 << c.genre << " "
                 << StringToUtf8(Type_Version::VersionEnTexte({c.version, {}}, u".", 0)));
    for (bool bruts : {false, true}) {
      TypeOptionsFormat o;
      o.ArticlesBruts = bruts;
      TNetXiCommunProduits::OptionsFormatPourFichier(c.genre, {c.version, {}}, o);
      EXPECT_EQ(o.ArticlesBruts, bruts);
      EXPECT_EQ(o.MarqueursArticles, c.marqueurs);
      EXPECT_EQ(o.SerialisateurType, c.type);
      EXPECT_EQ(o.IgnorerArticlesVides, c.vides);
    }
  }
  // Another kind changes nothing.
  TypeOptionsFormat o;
  o.MarqueursArticles = false;
  o.IgnorerArticlesVides = true;
  TNetXiCommunProduits::OptionsFormatPourFichier(7, {{1, 0, 0}, {}}, o);
  EXPECT_FALSE(o.MarqueursArticles);
  EXPECT_TRUE(o.SerialisateurType);
  EXPECT_TRUE(o.IgnorerArticlesVides);

  // A table file takes them from its base when it is made.
  Banc banc;
  banc.Base->SetGenreFichier(3);
  banc.Base->SetVersionDonnees({{10, 5, 0}, {}}, true);
  Possede<TNetXiMonoEssai> autre(banc.Nouveau());
  banc.NetXi.reset();
  EXPECT_FALSE(autre->GetOptions().MarqueursArticles);
  EXPECT_FALSE(autre->GetOptions().SerialisateurType);
  EXPECT_TRUE(autre->GetOptions().IgnorerArticlesVides);
}

// ---- Identifier conversions ------------------------------------------------------------------

TEST(NetBaseMonoFichier, IdentifierConversionsAnswerOrReportUnderTheirHeadings) {
  Banc banc;
  const Cardinal numero = banc.Creer(1);
  const Cardinal ident = banc.Table()->IdentDepuisNumero(numero);
  TXiMono* t = banc.Table();

  struct Cas {
    const char* nom;
    Cardinal valeur;
    bool zeroErreur, absentDefaut;
    Cardinal attendu;
    bool erreur;
  };
  const std::vector<Cas> lecture = {
      {"trouve", ident, true, false, numero, false},
      {"zero permis", 0, false, false, 0, false},
      {"zero interdit, defaut", 0, true, true, 77, false},
      {"absent, defaut", 999, false, true, 77, false},
      {"zero interdit", 0, true, false, 0, true},
      {"absent", 999, false, false, 0, true},
  };
  for (const Cas& c : lecture) {
    SCOPED_TRACE(c.nom);
    IPtr<IErreur> erreurs;
    EXPECT_EQ(TNetBaseMonoFichier::IdentVersNumero(t, c.valeur, c.zeroErreur, 77, c.absentDefaut,
                                                   erreurs, t),
              c.attendu);
    ASSERT_EQ(erreurs != nullptr, c.erreur);
    if (!c.erreur) continue;
    EXPECT_EQ(erreurs->GetMessage(), u"Erreur conversion déserialisation TXiMono");
    ASSERT_EQ(erreurs->NombreResultats(), 1);
    EXPECT_EQ(erreurs->GetResultats()[0]->GetMessage(),
              Format(u"Article inexistant TXiMono - IDENT = %d", {c.valeur}));
  }

  // Writing: number to identifier.
  IPtr<IErreur> erreurs;
  EXPECT_EQ(TNetBaseMonoFichier::NumeroVersIdent(t, numero, true, 0, false, erreurs, t), ident);
  EXPECT_EQ(TNetBaseMonoFichier::NumeroVersIdent(t, 0, false, 0, false, erreurs, t), 0u);
  EXPECT_EQ(erreurs, nullptr);
  EXPECT_EQ(TNetBaseMonoFichier::NumeroVersIdent(t, 55, false, 0, false, erreurs, t), 0u);
  EXPECT_EQ(TNetBaseMonoFichier::NumeroVersIdent(t, 4000000000u, false, 0, false, erreurs, t), 0u);
  ASSERT_NE(erreurs, nullptr);
  EXPECT_EQ(erreurs->GetMessage(), u"Erreur conversion sérialisation TXiMono");
  ASSERT_EQ(erreurs->NombreResultats(), 2);
  EXPECT_EQ(erreurs->GetResultats()[0]->GetMessage(), u"Article inexistant TXiMono - Numero = 55");
  EXPECT_EQ(erreurs->GetResultats()[1]->GetMessage(),
            u"Article inexistant TXiMono - Numero = 4000000000");

  // A table that no longer exists reads its references all the same.
  IPtr<IErreur> obsolete;
  EXPECT_EQ(TNetBaseMonoFichier::IdentVersNumero(t, 999, false, 0, false, obsolete, nullptr), 0u);
  ASSERT_NE(obsolete, nullptr);
  EXPECT_EQ(obsolete->GetMessage(),
            u"Erreur conversion déserialisation Table obsolète et supprimée");
}

TEST(NetBaseMonoFichier, DeclaresIntoItsMainFile) {
  Banc banc;
  banc.Base->GetFichierPrincipal()->SetExtension(u".ver");
  EXPECT_EQ(banc.Base->GetExtensionPrincipale(), u".ver");
  banc.NetXi.reset();
  banc.Base->SetVersionDonnees({{1, 0, 0}, {}}, true);
  TNetXi* table = banc.Base->DeclarerTableFichierPrincipal(&TNetXi::Instancier<TNetXiMonoEssai>,
                                                           TXiMono::ClassInfo(), {1}, u"TMO");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(banc.Base->GetNombreFichiers(), 1);
  EXPECT_EQ(banc.Base->ChercherTable(u"TMO"), table);

  // A copy takes the main file's extension of its source.
  Possede<TNetBase> copie(banc.Base->CreerCopie());
  ASSERT_NE(dynamic_cast<TNetBaseMonoFichier*>(copie.get()), nullptr);
  EXPECT_EQ(static_cast<TNetBaseMonoFichier*>(copie.get())->GetExtensionPrincipale(), u".ver");
}

// ---- Record commands and notifications ------------------------------------------------------

TEST(NetXiTrans, MakesARecordCommandOnlyUnderTheThreeConditions) {
  for (Integer masque = 0; masque < 8; ++masque) {
    SCOPED_TRACE(masque);
    Banc banc;
    banc.Base->SetSuiviModifications(masque & 1);
    banc.Base->SetCommandesImmediates(masque & 2);
    banc.Base->Enregistre = masque & 4;
    const Cardinal numero = banc.Creer(10);
    banc.Modifier(numero, 11);
    const Cardinal ident = banc.Table()->IdentDepuisNumero(numero);
    banc.Table()->Supprimer(numero);
    if (masque != 7) {
      EXPECT_TRUE(banc.Base->Commandes.empty());
      continue;
    }
    ASSERT_EQ(banc.Base->Commandes.size(), 3u);
    const TypeModificationArticle genres[] = {TypeModificationArticle::Creation,
                                              TypeModificationArticle::Modification,
                                              TypeModificationArticle::Suppression};
    for (Integer i = 0; i < 3; ++i) {
      auto* c = dynamic_cast<TCommandeModificationArticle*>(banc.Base->Commandes[i].get());
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->GetGenre(), genres[i]);
      EXPECT_EQ(c->GetIdentifiant(), ident);  // the deletion captured the record before it went
    }
  }
}

TEST(NetXiTrans, AppliesRecordCommandsAndRefusesOtherOrders) {
  Banc banc;
  const Cardinal numero = banc.Creer(10);
  Possede<TCommandeModificationArticle> commande(Construire<TCommandeModificationArticle>(
      static_cast<TNetXi*>(banc.NetXi.get()), numero, TypeModificationArticle::Modification));
  banc.Modifier(numero, 20);
  IPtr<IResultat> resultat;
  banc.NetXi->ExecuterCommande(commande.get(), resultat);
  EXPECT_EQ(resultat, nullptr);
  EXPECT_EQ(banc.Valeur(numero), 10);

  Possede<TCommandeModification> autre(
      Construire<TCommandeAutreMono>(static_cast<TCustomNetDonnee*>(banc.NetXi.get())));
  banc.NetXi->ExecuterCommande(autre.get(), resultat);
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->GetMessage(), u"Transtypage de classe incorrect");
}

TEST(NetXiTrans, PublishesBeforeAndAfterEachChangeUnlessBlocked) {
  Banc banc;
  // The bench's base (number 1) is a secondary base, whose tables publish nothing: its
  // tables run here without a transaction manager.
  TSetupBaseXi::SetGestionnaireTransactions(*banc.Tables, nullptr);
  Abonne abonne;
  abonne.Table = banc.Table();
  const TypeCallbackNotification rappel(&abonne, &Abonne::Recevoir);
  ASSERT_TRUE(banc.Tables->GetPublisher().AbonnerTable(banc.Table(), TypeOperation::cNotifGenerique,
                                                       0, rappel));
  const Cardinal numero = banc.Creer(10);
  banc.Modifier(numero, 11);
  banc.Table()->Supprimer(numero);
  EXPECT_EQ(abonne.Chemins,
            (std::vector<String>{u"AvantCreation n=0", u"ApresCreation/1 n=1",
                                 u"AvantModification/1 n=1", u"ApresModification/1 n=1",
                                 u"AvantSuppression/1 n=1", u"ApresSuppression/1 n=0"}));
  // Before: the record given; after: the record as it now stands; deletions without argument.
  EXPECT_EQ(abonne.Valeurs, (std::vector<Integer>{10, 10, 11, 11, -1, -1}));

  // Nothing while the tables' notifications are blocked.
  abonne.Chemins.clear();
  IPtr<IBaseTrans> gestionnaire(Construire<TGestionnaireBloquant>());
  TSetupBaseXi::SetGestionnaireTransactions(*banc.Tables, gestionnaire.get());
  banc.Creer(12);
  EXPECT_TRUE(abonne.Chemins.empty());
  TSetupBaseXi::SetGestionnaireTransactions(*banc.Tables, nullptr);
  banc.Tables->GetPublisher().DesabonnerTable(banc.Table(), TypeOperation::cNotifGenerique, 0,
                                              rappel);
}

}  // namespace

}  // namespace NetXiKelTests
