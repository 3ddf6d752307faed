#include "engine/tables/BaseXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/tables/BaseTransMemoire.h"
#include "engine/tables/MajGlobalesTablesXi.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "foundation/core/ObjetTransactionnel.h"
#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {
namespace {
struct TypeParentBaseXiTest {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
struct TypeEnfantBaseXiTest {
  Cardinal Ident = 0;
  Cardinal NumeroParent = 0;
  Integer Valeur = 0;
};
enum class TypeGenreBaseXiTest : Byte { gbParent, gbEnfant };
}  // namespace
QL_RECORD(TypeParentBaseXiTest, Ident, Valeur)
QL_RECORD(TypeEnfantBaseXiTest, Ident, NumeroParent, Valeur)
QL_ENUM(TypeGenreBaseXiTest, gbParent, gbEnfant)
}  // namespace ql

using namespace ql;

namespace BaseXiTests {
namespace {

std::vector<String>* gJournal = nullptr;
void Noter(const String& s) {
  if (gJournal) gJournal->push_back(s);
}

class TXiParentEssai : public TXiClientServeur<TypeParentBaseXiTest> {
  QL_CLASS(TXiParentEssai, TXiClientServeur<TypeParentBaseXiTest>)

 public:
  TXiParentEssai() { IndexValeur = DeclarerIndex(false, {u"Valeur"}); }
  // Named once complete: a destructor only sees its own class.
  ~TXiParentEssai() override { Noter(u"~" + FNom); }
  TXiClientServeur_* CreerCopieVide() const override { return Construire<TXiParentEssai>(); }
  void DeclarerReferences() override {
    FNom = ClassName();
    Noter(u"D:" + ClassName() + (AssocGenres() ? u"+" : u"-"));
  }
  void ApresChargement() override { Noter(u"C:" + ClassName()); }

  Cardinal Ajouter(Integer valeur) {
    TypeParentBaseXiTest a;
    a.Valeur = valeur;
    return Creer(a);
  }
  Integer ValeurDe(Cardinal n) const {
    TypeParentBaseXiTest a;
    Lire(n, a);
    return a.Valeur;
  }

  TIndexComparaison<TypeParentBaseXiTest>* IndexValeur;
  String FNom = u"TXiParentEssai";
};

class TXiDeriveEssai : public TXiParentEssai {
  QL_CLASS(TXiDeriveEssai, TXiParentEssai)

 public:
  TXiClientServeur_* CreerCopieVide() const override { return Construire<TXiDeriveEssai>(); }
};

class TXiEnfantEssai : public TXiClientServeur<TypeEnfantBaseXiTest> {
  QL_CLASS(TXiEnfantEssai, TXiClientServeur<TypeEnfantBaseXiTest>)

 public:
  explicit TXiEnfantEssai(TXiParentEssai* parent) : FParent(parent) {}
  ~TXiEnfantEssai() override { Noter(u"~" + ClassName()); }
  TXiClientServeur_* CreerCopieVide() const override { return nullptr; }
  void DeclarerReferences() override {
    Noter(u"D:" + ClassName() + (AssocGenres() ? u"+" : u"-"));
    DeclarerReference(u"NumeroParent", FParent, true);
  }
  void ApresChargement() override { Noter(u"C:" + ClassName()); }

  Cardinal Ajouter(Cardinal parent, Integer valeur) {
    TypeEnfantBaseXiTest a;
    a.NumeroParent = parent;
    a.Valeur = valeur;
    return Creer(a);
  }

 private:
  TXiParentEssai* FParent;
};

class TSingletonEssai : public TObjetTransactionnel {
  QL_CLASS(TSingletonEssai, TObjetTransactionnel)

 public:
  void RestaurerDepuisCopie(const TObjetTransactionnel& copie) override {
    Valeur = static_cast<const TSingletonEssai&>(copie).Valeur;
  }
  void Initialiser() override {
    Valeur = 0;
    ++Initialisations;
  }
  void Modifier(Integer v) {
    SauvegarderAvantModification();
    Valeur = v;
  }
  Integer Valeur = 0;
  Integer Initialisations = 0;
};

class TParametresEssai : public TParametresBase {
  QL_CLASS(TParametresEssai, TParametresBase)

 public:
  ~TParametresEssai() override { Noter(u"~TParametresEssai"); }
  void SetValeur(Integer v) { ModifierValeur(FValeur, v, 1, u"VALEUR"); }
  Integer FValeur = 0;
};

class TRequetesEssai : public TRequetesVisu {
  QL_CLASS(TRequetesEssai, TRequetesVisu)

 public:
  ~TRequetesEssai() override { Noter(u"~TRequetesEssai"); }
};

class TBaseXiEssai : public TBaseXi {
  QL_CLASS(TBaseXiEssai, TBaseXi)

 public:
  explicit TBaseXiEssai(Integer numero = 0) : TBaseXi(numero) {}
  ~TBaseXiEssai() override { Noter(u"~TBaseXiEssai"); }

  void CreerParametres() override {
    Noter(u"P");
    Parametres = Construire<TParametresEssai>();
    AjouterParametres(Parametres);
    Singleton = Construire<TSingletonEssai>();
    GetSingletons().AddOrSetValue(TSingletonEssai::ClassInfo(), Singleton);
  }
  void CreerTables() override {
    Noter(u"T");
    Parent = Construire<TXiParentEssai>();
    AjouterTable(Parent);
    Enfant = Construire<TXiEnfantEssai>(Parent);
    AjouterTable(Enfant);
    Derive = Construire<TXiDeriveEssai>();
    AjouterTable(Derive);
  }
  void AssocierGenresEtTables() override {
    Noter(u"A");
    GetAssocParGenreValeurEtTable().Declarer(TypeGenreBaseXiTest::gbParent, Parent);
    GetAssocParGenreValeurEtTable().Declarer(TypeGenreBaseXiTest::gbEnfant, Enfant);
  }
  void CreerRequetes() override { Noter(u"R"); }
  void CreerRequetesVisu() override {
    Noter(u"V");
    AjouterRequetes(Construire<TRequetesEssai>());
  }
  void SetServices(TListeProxiesServicesInvocables* services) override {
    ++ChangementsServices;
    TBaseXi::SetServices(services);
  }
  std::vector<TClass> ClassesAPurger() override { return Dependantes; }

  TParametresEssai* Parametres = nullptr;
  TSingletonEssai* Singleton = nullptr;
  TXiParentEssai* Parent = nullptr;
  TXiEnfantEssai* Enfant = nullptr;
  TXiDeriveEssai* Derive = nullptr;
  Integer ChangementsServices = 0;
  std::vector<TClass> Dependantes;
};

struct JournalFixture : ::testing::Test {
  JournalFixture() { gJournal = &Journal; }
  ~JournalFixture() override { gJournal = nullptr; }
  std::vector<String> Journal;
};

using BaseXiTest = JournalFixture;

// The state a rollback must restore: every record of both tables, numbering, free numbers,
// index orders, identifier counters, and the singleton.
struct TypeEtatBase {
  std::vector<Cardinal> NumerosParent, NumerosEnfant, IndexValeur, LibresParent;
  std::vector<Integer> ValeursParent;
  Cardinal DernierIdentParent = 0, DernierIdentEnfant = 0;
  Integer Singleton = 0;
  bool operator==(const TypeEtatBase&) const = default;
};

TypeEtatBase Etat(TBaseXiEssai& b) {
  TypeEtatBase e;
  e.NumerosParent = b.Parent->ListeNumerosArticles();
  e.NumerosEnfant = b.Enfant->ListeNumerosArticles();
  e.IndexValeur = b.Parent->IndexValeur->ListeNumeros();
  for (Cardinal n : e.NumerosParent) e.ValeursParent.push_back(b.Parent->ValeurDe(n));
  for (Integer i = 0; i < b.Parent->NumerosLibres().Count(); ++i)
    e.LibresParent.push_back(b.Parent->NumerosLibres()[i]);
  e.DernierIdentParent = b.Parent->DernierIdent();
  e.DernierIdentEnfant = b.Enfant->DernierIdent();
  e.Singleton = b.Singleton->Valeur;
  return e;
}

// Changes every kind of thing: creations, modifications, deletions, the singleton.
void ToutChanger(TBaseXiEssai& b, Integer graine) {
  b.Parent->Ajouter(100 + graine);
  TypeParentBaseXiTest a;
  b.Parent->Lire(1, a);
  a.Valeur = -graine;
  b.Parent->Modifier(1, a);
  b.Enfant->Ajouter(1, graine);
  if (b.Parent->ArticleExiste(3)) b.Parent->Supprimer(3);
  b.Singleton->Modifier(graine);
}

void Remplir(TBaseXiEssai& b) {
  for (Integer v : {30, 10, 20, 10}) b.Parent->Ajouter(v);
  b.Parent->Supprimer(2);  // a free number inside the numbering
  b.Enfant->Ajouter(4, 7);
  b.Singleton->Modifier(5);
}

bool AucunNiveau(TBaseXiEssai& b) {
  for (Integer i = 0; i < b.NombreTables(); ++i) {
    TXi* t = b.GetTableParIndice(i);
    if (t->TransactionOuverte() || t->TransactionsEnAttente() != 0) return false;
  }
  return !b.Singleton->EnTransaction();
}

}  // namespace

TEST_F(BaseXiTest, AssemblyRunsItsStepsInOrder) {
  {
    Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>(2));
    EXPECT_EQ(Journal, (std::vector<String>{u"P", u"T", u"A", u"D:TXiParentEssai+",
                                            u"D:TXiEnfantEssai+", u"D:TXiDeriveEssai+", u"R",
                                            u"V"}));
    EXPECT_EQ(b->GetNumeroBase(), 2);
    EXPECT_EQ(b->NombreTables(), 3);
    EXPECT_EQ(b->NombreParametres(), 1);
    EXPECT_EQ(b->NombreRequetes(), 1);
    EXPECT_EQ(b->GetParametresParIndice(0)->GetPublisher(), &b->GetPublisher());
    EXPECT_EQ(b->GetTableParIndice(1), b->Enfant);
    EXPECT_EQ(b->GetTableParIndice(3), nullptr);
    EXPECT_EQ(b->GetTableParIndice(-1), nullptr);
    EXPECT_EQ(b->GetAssocParGenreValeurEtTable().TableDuGenre(TypeGenreBaseXiTest::gbEnfant),
              b->Enfant);
    // The enfant's reference was declared on the parent table.
    EXPECT_EQ(b->Parent->ReferencesVersTable().size(), 1u);
    Journal.clear();
    b->ApresChargementTables();
    EXPECT_EQ(Journal, (std::vector<String>{u"C:TXiParentEssai", u"C:TXiEnfantEssai",
                                            u"C:TXiDeriveEssai"}));
    Journal.clear();
  }
  // Query objects go before the tables, the tables before the parameter sets.
  EXPECT_EQ(Journal, (std::vector<String>{u"~TBaseXiEssai", u"~TRequetesEssai",
                                          u"~TXiDeriveEssai", u"~TXiEnfantEssai",
                                          u"~TXiParentEssai", u"~TParametresEssai"}));
}

TEST_F(BaseXiTest, AFailedAssemblyFreesWhatWasMade) {
  class TBaseXiEchec : public TBaseXiEssai {
    QL_CLASS(TBaseXiEchec, TBaseXiEssai)

   public:
    void CreerRequetes() override { throw Exception(u"échec"); }
  };
  EXPECT_THROW(Construire<TBaseXiEchec>(), Exception);
  EXPECT_EQ(Journal.back(), u"~TParametresEssai");
  EXPECT_NE(std::find(Journal.begin(), Journal.end(), u"~TXiParentEssai"), Journal.end());
}

TEST_F(BaseXiTest, TablesByExactAndInheritedClass) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  EXPECT_EQ(b->GetTable(TXiParentEssai::ClassInfo()), b->Parent);
  EXPECT_EQ(b->GetTable<TXiDeriveEssai>(), b->Derive);
  EXPECT_EQ(b->GetTable(TXiClientServeur_::ClassInfo()), nullptr);
  EXPECT_EQ(b->GetTable(nullptr), nullptr);
  // The exact class first; an ancestor gives the first registered table descending from it.
  EXPECT_EQ(b->GetTableHeritee(TXiDeriveEssai::ClassInfo()), b->Derive);
  EXPECT_EQ(b->GetTableHeritee(TXiClientServeur_::ClassInfo()), b->Parent);
  EXPECT_EQ(b->GetTableHeritee(TXiClientServeur_::ClassInfo()), b->Parent);
  EXPECT_EQ(b->GetTableHeritee(TXiCourant::ClassInfo()), b->Parent);
  EXPECT_EQ(b->GetTableHeritee(TParametresEssai::ClassInfo()), nullptr);
  EXPECT_EQ(b->GetTableHeritee(nullptr), nullptr);
}

TEST_F(BaseXiTest, RollbackRestoresEveryTableAndSingletonExactly) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  Remplir(*b);
  const TypeEtatBase avant = Etat(*b);

  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(*b, t);
  EXPECT_EQ(t.Tables.size(), 3u);
  ToutChanger(*b, 1);
  ASSERT_NE(Etat(*b), avant);
  t.Annuler();
  EXPECT_TRUE(t.EstVide());
  EXPECT_EQ(Etat(*b), avant);
  EXPECT_TRUE(AucunNiveau(*b));
  // A rolled-back creation gives its identifier back.
  const Cardinal n = b->Parent->Ajouter(55);
  EXPECT_EQ(b->Parent->IdentDepuisNumero(n), avant.DernierIdentParent + 1);

  // Committed, the changes stay and no level is left open.
  const TypeEtatBase avantValidation = Etat(*b);
  TSetupBaseXi::DebuterTransaction(*b, t);
  ToutChanger(*b, 2);
  const TypeEtatBase change = Etat(*b);
  t.Valider();
  EXPECT_TRUE(t.EstVide());
  EXPECT_EQ(Etat(*b), change);
  EXPECT_NE(Etat(*b), avantValidation);
  EXPECT_TRUE(AucunNiveau(*b));
}

TEST_F(BaseXiTest, NestedBaseTransactions) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  Remplir(*b);
  const TypeEtatBase e0 = Etat(*b);
  TypeTransactionBaseXi externe, interne;

  // Inner rollback undoes the inner changes only; outer rollback the rest.
  TSetupBaseXi::DebuterTransaction(*b, externe);
  ToutChanger(*b, 1);
  const TypeEtatBase e1 = Etat(*b);
  TSetupBaseXi::DebuterTransaction(*b, interne);
  ToutChanger(*b, 2);
  interne.Annuler();
  EXPECT_EQ(Etat(*b), e1);
  externe.Annuler();
  EXPECT_EQ(Etat(*b), e0);
  EXPECT_TRUE(AucunNiveau(*b));

  // An inner commit joins the outer level: the outer rollback undoes both.
  TSetupBaseXi::DebuterTransaction(*b, externe);
  ToutChanger(*b, 3);
  TSetupBaseXi::DebuterTransaction(*b, interne);
  ToutChanger(*b, 4);
  interne.Valider();
  externe.Annuler();
  EXPECT_EQ(Etat(*b), e0);
  EXPECT_TRUE(AucunNiveau(*b));

  // Inner level requested while nothing changed yet at the outer one.
  TSetupBaseXi::DebuterTransaction(*b, externe);
  TSetupBaseXi::DebuterTransaction(*b, interne);
  ToutChanger(*b, 5);
  interne.Valider();
  const TypeEtatBase e5 = Etat(*b);
  externe.Valider();
  EXPECT_EQ(Etat(*b), e5);
  EXPECT_TRUE(AucunNiveau(*b));
}

TEST_F(BaseXiTest, AnEmptyTransactionCopiesNothing) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  Remplir(*b);
  const TypeEtatBase avant = Etat(*b);
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(*b, t);
  for (Integer i = 0; i < b->NombreTables(); ++i) {
    EXPECT_EQ(b->GetTableParIndice(i)->TransactionsEnAttente(), 1);
    EXPECT_FALSE(b->GetTableParIndice(i)->TransactionOuverte());
  }
  t.Annuler();
  EXPECT_EQ(Etat(*b), avant);
  EXPECT_TRUE(AucunNiveau(*b));

  // Abandonner closes nothing: the requests stay with the tables.
  TSetupBaseXi::DebuterTransaction(*b, t);
  TypeTransactionBaseXi copie = t;
  t.Abandonner();
  EXPECT_TRUE(t.EstVide());
  EXPECT_EQ(b->Parent->TransactionsEnAttente(), 1);
  copie.Valider();
  EXPECT_TRUE(AucunNiveau(*b));
}

TEST_F(BaseXiTest, TransactionManagerAndItsFactory) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  Remplir(*b);
  EXPECT_THROW(b->OuvrirTransaction(false), Exception);
  EXPECT_FALSE(b->BlocageNotifications());
  EXPECT_FALSE(TSetupBaseXi::EnTransaction(*b));

  Possede<TBaseTransMemoire> gestionnaire(Construire<TBaseTransMemoire>(b.get()));
  TSetupBaseXi::SetGestionnaireTransactions(*b, gestionnaire.get());
  EXPECT_EQ(b->GetGestionnaireTransactions(), gestionnaire.get());
  EXPECT_THROW(b->OuvrirTransaction(false), Exception);  // no factory installed

  // A minimal transaction of the assembling layer: the whole base, current while open.
  class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase {
    QL_CLASS(TTransactionEssai, TObjetInterfacable)

   public:
    TTransactionEssai(TBaseTransMemoire& g, bool locale, TBaseXi* tables)
        : TObjetInterfacable(true), G(g), Locale(locale) {
      TSetupBaseXi::DebuterTransaction(*tables, Tables);
    }
    Integer GetNiveau() override { return 0; }
    void Annuler() override {
      Tables.Annuler();
      G.SetTransactionCourante(nullptr);
    }
    void Valider() override {
      Tables.Valider();
      G.SetTransactionCourante(nullptr);
    }
    IPtr<ITransactionBase> OuvrirSousTransaction() override { return nullptr; }
    void AjouterInfosSupplementaires(TableauInfosTransactionSupplementaires) override {}
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const String&) override {
      return nullptr;
    }
    IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
    bool EstLocale() override { return Locale; }
    TBaseTransMemoire& G;
    bool Locale;
    TypeTransactionBaseXi Tables;
  };
  BaseTransMemoire::DefinirFabriqueTransaction(
      +[](TBaseTransMemoire& g, bool locale, TBaseXi* tables) -> IPtr<ITransactionBase> {
        IPtr<ITransactionBase> t(Construire<TTransactionEssai>(g, locale, tables));
        g.SetTransactionCourante(t.get());
        return t;
      });
  const TypeEtatBase avant = Etat(*b);
  {
    IPtr<ITransactionBase> t = b->OuvrirTransaction(true);
    EXPECT_TRUE(TSetupBaseXi::EnTransaction(*b));
    EXPECT_TRUE(b->BlocageNotifications());  // a local transaction blocks table events
    ToutChanger(*b, 9);
    t->Annuler();
  }
  EXPECT_EQ(Etat(*b), avant);
  EXPECT_FALSE(TSetupBaseXi::EnTransaction(*b));
  {
    IPtr<ITransactionBase> t = b->OuvrirTransaction(false);
    EXPECT_FALSE(b->BlocageNotifications());
    ToutChanger(*b, 9);
    t->Valider();
  }
  EXPECT_EQ(b->Singleton->Valeur, 9);
  EXPECT_TRUE(AucunNiveau(*b));
  BaseTransMemoire::DefinirFabriqueTransaction(nullptr);
  TSetupBaseXi::SetGestionnaireTransactions(*b, nullptr);
}

TEST_F(BaseXiTest, TableEventsCostNothingWithoutSubscriber) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  TPublisherBaseXi& p = b->GetPublisher();
  EXPECT_EQ(TPublisherBaseXi::EvenementTable(b->Parent, TypeOperation::cNotifApresModification, 12),
            (TypeChemin{u"XICS", u"TXiParentEssai", u"ApresModification", u"12"}));
  EXPECT_EQ(TPublisherBaseXi::EvenementTable(nullptr, TypeOperation::cNotifGenerique, 0),
            (TypeChemin{u"XICS"}));
  EXPECT_EQ(TPublisherBaseXi::EvenementTable(b->Enfant, TypeOperation::cNotifGenerique, 5),
            (TypeChemin{u"XICS", u"TXiEnfantEssai", u"NotifGenerique", u"5"}));

  struct TRecepteur {
    void Recevoir(TPublisher*, TypeCheminEvenement chemin, void* argument) {
      Chemins.emplace_back(chemin.begin(), chemin.end());
    }
    std::vector<TypeChemin> Chemins;
  } tout, parent, toutesTables;
  const TypeCallbackNotification cbTout(&tout, &TRecepteur::Recevoir);
  const TypeCallbackNotification cbParent(&parent, &TRecepteur::Recevoir);
  const TypeCallbackNotification cbToutesTables(&toutesTables, &TRecepteur::Recevoir);
  // A subscriber of the whole tree does not make a table listened to.
  p.AbonnerATout(cbTout);
  p.NotifierTable(b->Parent, TypeOperation::cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(tout.Chemins.empty());

  EXPECT_TRUE(p.AbonnerTable(b->Parent, TypeOperation::cNotifGenerique, 0, cbParent));
  EXPECT_FALSE(p.AbonnerTable(b->Parent, TypeOperation::cNotifGenerique, 0, cbParent));
  EXPECT_EQ(p.NombreAbonnementsTable(b->Parent), 1);
  p.NotifierTable(b->Parent, TypeOperation::cNotifApresCreation, nullptr, 1);
  p.NotifierTable(b->Enfant, TypeOperation::cNotifApresCreation, nullptr, 1);
  ASSERT_EQ(parent.Chemins.size(), 1u);
  EXPECT_EQ(parent.Chemins[0], (TypeChemin{u"ApresCreation", u"1"}));
  EXPECT_EQ(tout.Chemins.size(), 1u);

  // A subscription for every table lets the other tables' events through.
  EXPECT_TRUE(p.AbonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, cbToutesTables));
  p.NotifierTable(b->Enfant, TypeOperation::cNotifApresSuppression, nullptr, 3);
  ASSERT_EQ(toutesTables.Chemins.size(), 1u);
  EXPECT_EQ(toutesTables.Chemins[0], (TypeChemin{u"TXiEnfantEssai", u"ApresSuppression", u"3"}));
  EXPECT_EQ(tout.Chemins.size(), 2u);

  EXPECT_TRUE(p.DesabonnerTable(b->Parent, TypeOperation::cNotifGenerique, 0, cbParent));
  EXPECT_EQ(p.NombreAbonnementsTable(b->Parent), 0);
  EXPECT_TRUE(p.DesabonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, cbToutesTables));
  EXPECT_FALSE(p.DesabonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, cbToutesTables));
  EXPECT_EQ(p.NombreAbonnementsTable(nullptr), 0);
  const std::size_t n = tout.Chemins.size();
  p.NotifierTable(b->Enfant, TypeOperation::cNotifApresSuppression, nullptr, 3);
  EXPECT_EQ(tout.Chemins.size(), n);

  // Parameter-set changes go through the base's publisher.
  b->Parametres->SetValeur(4);
  ASSERT_EQ(tout.Chemins.size(), n + 1);
  EXPECT_EQ(tout.Chemins.back(),
            (TypeChemin{u"PARAMBASE", u"TParametresEssai", u"ApresModification", u"VALEUR"}));
}

TEST_F(BaseXiTest, TableEventsAreBlockedWhileTheManagerRunsLocally) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  class TGestionnaireLocal : public TObjetInterfacable, public virtual IBaseTrans {
    QL_CLASS(TGestionnaireLocal, TObjetInterfacable)

   public:
    TGestionnaireLocal() : TObjetInterfacable(false) {}
    IPtr<ITransactionBase> OuvrirTransaction(bool) override { return nullptr; }
    IPtr<ITransactionBase> GetTransactionCourante() override { return nullptr; }
    void SetTransactionCourante(ITransactionBase*) override {}
    bool ExecutionLocale() override { return Locale; }
    bool Locale = true;
  };
  Possede<TGestionnaireLocal> g(Construire<TGestionnaireLocal>());
  TSetupBaseXi::SetGestionnaireTransactions(*b, g.get());
  Integer recus = 0;
  struct TCompteur {
    Integer* N;
    void Recevoir(TPublisher*, TypeCheminEvenement, void*) { ++*N; }
  } compteur{&recus};
  b->GetPublisher().AbonnerTable(nullptr, TypeOperation::cNotifGenerique, 0,
                                 TypeCallbackNotification(&compteur, &TCompteur::Recevoir));
  b->GetPublisher().NotifierTable(b->Parent, TypeOperation::cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(recus, 0);
  g->Locale = false;
  b->GetPublisher().NotifierTable(b->Parent, TypeOperation::cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(recus, 1);
  TSetupBaseXi::SetGestionnaireTransactions(*b, nullptr);
}

namespace {
struct IServiceBaseXiEssai : virtual IInterface {
  QL_INTERFACE(IServiceBaseXiEssai, "{7A0E3C2B-5D41-4F6A-9B8C-2E1D0F3A4B5C}")
  virtual Integer Reponse() = 0;
};
class TServiceBaseXiEssai : public TObjetInterfacable, public virtual IServiceBaseXiEssai {
  QL_CLASS(TServiceBaseXiEssai, TObjetInterfacable)

 public:
  TServiceBaseXiEssai() : TObjetInterfacable(true) {}
  Integer Reponse() override { return 42; }
};
class TProxyBaseXiEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyBaseXiEssai, TProxyServiceInvocable)

 public:
  explicit TProxyBaseXiEssai(bool liberation = true) : TProxyServiceInvocable(liberation) {}
  void Invoquer(Integer methode, const TOctetsInvocation& arguments, TOctetsInvocation& resultat,
                Cardinal drapeaux) override {}
};
}  // namespace

TEST_F(BaseXiTest, ServicesComeFromTheProxiesByInterfaceGuid) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  EXPECT_FALSE(b->GetService<IServiceBaseXiEssai>());  // no proxies yet

  TListeProxiesServicesInvocables proxies;
  TSetupBaseXi::SetServices(*b, &proxies);
  TSetupBaseXi::SetServices(*b, &proxies);
  EXPECT_EQ(b->ChangementsServices, 1);  // only a change reaches the tables object
  EXPECT_EQ(b->GetServices(), &proxies);
  try {
    b->GetService<IServiceBaseXiEssai>();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().rfind(u"Service non recensé", 0), 0u);
  }
  IPtr<IProxyServiceInvocable> proxy(Construire<TProxyBaseXiEssai>());
  proxy->SetGuidService(IServiceBaseXiEssai::IID);
  proxy->SetImplementation(IPtr<IServiceBaseXiEssai>(Construire<TServiceBaseXiEssai>()).get());
  proxies.DefinirProxy(IServiceBaseXiEssai::IID, proxy.get());
  IPtr<IServiceBaseXiEssai> s = b->GetService<IServiceBaseXiEssai>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Reponse(), 42);
  // Not an interface type: nothing.
  void* rien = &proxies;
  EXPECT_FALSE(b->GetService(TypeInfoOf<Integer>(), &rien));
  EXPECT_EQ(rien, nullptr);
  TSetupBaseXi::SetServices(*b, nullptr);
}

TEST_F(BaseXiTest, PurgeDeletesUnreferencedRecordsOfDependentTables) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  for (Integer v : {1, 2, 3, 4}) b->Parent->Ajouter(v);
  b->Derive->Ajouter(8);
  b->Enfant->Ajouter(2, 0);
  // No dependent table: nothing goes.
  b->Purger();
  EXPECT_EQ(b->Parent->NombreArticles(), 4);

  // A deletion that raises is skipped and the purge goes on.
  class TPersistanceRefusant : public TObjetInterfacable, public virtual IPersistanceXi {
    QL_CLASS(TPersistanceRefusant, TObjetInterfacable)

   public:
    explicit TPersistanceRefusant(TXi* t) : TObjetInterfacable(true), T(t) {}
    Cardinal Creer(void* c) override { return T->Creer(c); }
    bool Modifier(Cardinal n, const void* c) override { return T->Modifier(n, c); }
    bool Supprimer(Cardinal n) override {
      if (n == 3) throw Exception(u"refus");
      return T->Supprimer(n);
    }
    String GetNom() override { return u"essai"; }
    TXi* T;
  };
  b->Parent->SetGestionnaireCS(IPtr<IPersistanceXi>(Construire<TPersistanceRefusant>(b->Parent)).get());
  b->Dependantes = {TXiParentEssai::ClassInfo(), TXiDeriveEssai::ClassInfo()};
  b->Purger();
  EXPECT_EQ(b->Parent->ListeNumerosArticles(), (std::vector<Cardinal>{2, 3}));
  EXPECT_EQ(b->Derive->NombreArticles(), 0);
  EXPECT_EQ(b->Enfant->NombreArticles(), 1);
  b->Parent->SetGestionnaireCS(nullptr);
}

TEST_F(BaseXiTest, ViderTablesEmptiesEveryTableAndResetsTheSingletons) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  Remplir(*b);
  const Integer avant = b->Singleton->Initialisations;
  b->ViderTables();
  for (Integer i = 0; i < b->NombreTables(); ++i)
    EXPECT_EQ(b->GetTableParIndice(i)->NombreArticles(), 0);
  EXPECT_EQ(b->Singleton->Initialisations, avant + 1);
  EXPECT_EQ(b->Singleton->Valeur, 0);
}

TEST_F(BaseXiTest, ObjectsKeptForOthers) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>());
  TObject* o = Construire<TObject>();
  b->AjouterObjetParClasse(TObject::ClassInfo(), o);
  EXPECT_EQ(b->GetObjetParClasse(TObject::ClassInfo()), o);
  EXPECT_EQ(b->GetObjetParClasse(TBaseXi::ClassInfo()), nullptr);
  b->AjouterObjetPossede(Construire<TObject>());
}

TEST_F(BaseXiTest, GlobalArraysOfTablesFollowTheBases) {
  Possede<TBaseXiEssai> b(Construire<TBaseXiEssai>(1));
  class TMaj : public TMajGlobalesTablesXi {
    QL_CLASS(TMaj, TMajGlobalesTablesXi)

   public:
    void DeclarerGlobales() override {
      AjouterTableauTables(TXiEnfantEssai::ClassInfo(), Enfants);
      AjouterTableauBases(Bases);
    }
    std::array<TXiClientServeur_*, 2> Enfants{};
    std::array<TBaseXi*, 2> Bases{};
  };
  IPtr<TMaj> maj(Construire<TMaj>());
  maj->MettreAJour(1, b.get());
  EXPECT_EQ(maj->Enfants[1], b->Enfant);
  EXPECT_EQ(maj->Bases[1], b.get());
  maj->MettreAJour(5, b.get());  // beyond the arrays: left alone
  maj->MettreAJour(-1, b.get());
  maj->MettreAJour(1, nullptr);
  EXPECT_EQ(maj->Enfants[1], nullptr);
  EXPECT_EQ(maj->Bases[1], nullptr);
  EXPECT_EQ(maj->Enfants[0], nullptr);
}

}  // namespace BaseXiTests
