#include "foundation/values/ParametresBase.h"

#include <gtest/gtest.h>

#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreString.h"

using namespace ql;

namespace ParametresBaseTests {
namespace {

class TEssaiPersistance : public TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  TEssaiPersistance() : TObjetInterfacable(false) {}
  void DebuterModification() override { ++Debuts; }
  void EnregistrerModification(Integer identifiant, const TableauParametres& p, bool) override {
    Identifiants.push_back(identifiant);
    Parametres.push_back(p);
  }
  bool EnregistrementInutile() override { return Inutile; }
  Integer Debuts = 0;
  bool Inutile = false;
  std::vector<Integer> Identifiants;
  std::vector<TableauParametres> Parametres;
};

class TEssaiParametres : public TParametresBase {
  QL_CLASS(TEssaiParametres, TParametresBase)

 public:
  void SetNombre(Integer v) { ModifierValeur(FNombre, v, 12, u"NB"); }
  void SetNomLocal(const String& v) { ModifierValeur(FNom, v, 13, u"NOM", true); }
  Integer FNombre = 0;
  String FNom;
};

class TEssaiPublisher : public TPublisherParametresBase {
 public:
  void Recevoir(TPublisher*, TypeCheminEvenement chemin, void* argument) {
    Chemins.emplace_back(chemin.begin(), chemin.end());
    Arguments.push_back(argument);
  }
  std::vector<TypeChemin> Chemins;
  std::vector<void*> Arguments;
};

struct Banc {
  // Declared first: the set holds a reference on it until the set goes.
  Possede<TEssaiPersistance> Persistance = CreerPossede<TEssaiPersistance>();
  Possede<TEssaiParametres> Parametres = CreerPossede<TEssaiParametres>();
  TEssaiPublisher Publisher;
  explicit Banc(bool avecPersistance = true) {
    if (avecPersistance) Parametres->SetPersistance(Persistance.get());
    Parametres->SetPublisher(&Publisher);
    Publisher.AbonnerATout(TypeCallbackNotification(&Publisher, &TEssaiPublisher::Recevoir));
  }
};

}  // namespace

TEST(ParametresBase, ASetterRecordsAndPublishesANewValue) {
  Banc b;
  b.Parametres->SetNombre(5);
  EXPECT_EQ(b.Parametres->FNombre, 5);
  EXPECT_EQ(b.Persistance->Debuts, 1);
  ASSERT_EQ(b.Persistance->Identifiants, std::vector<Integer>{12});
  ASSERT_EQ(b.Persistance->Parametres[0].size(), 1u);
  auto* p = dynamic_cast<TParametreInteger*>(b.Persistance->Parametres[0][0].get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetNom(), u"NB");
  EXPECT_EQ(p->GetValeur(), 5);
  ASSERT_EQ(b.Publisher.Chemins.size(), 1u);
  EXPECT_EQ(b.Publisher.Chemins[0],
            (TypeChemin{u"PARAMBASE", u"TEssaiParametres", u"ApresModification", u"NB"}));
  EXPECT_EQ(b.Publisher.Arguments[0], &b.Parametres->FNombre);
}

TEST(ParametresBase, TheStoredValueChangesNothing) {
  Banc b;
  b.Parametres->SetNombre(0);
  EXPECT_EQ(b.Persistance->Debuts, 0);
  EXPECT_TRUE(b.Persistance->Identifiants.empty());
  EXPECT_TRUE(b.Publisher.Chemins.empty());
}

TEST(ParametresBase, WithoutPersistanceOrWhenUselessNothingIsRecorded) {
  Banc sans(false);
  EXPECT_TRUE(sans.Parametres->EnregistrementInutile());
  sans.Parametres->SetNombre(3);
  EXPECT_EQ(sans.Parametres->FNombre, 3);
  EXPECT_EQ(sans.Persistance->Debuts, 0);
  EXPECT_TRUE(sans.Persistance->Identifiants.empty());
  EXPECT_EQ(sans.Publisher.Chemins.size(), 1u);

  Banc inutile;
  inutile.Persistance->Inutile = true;
  inutile.Parametres->SetNombre(3);
  EXPECT_EQ(inutile.Persistance->Debuts, 1);
  EXPECT_TRUE(inutile.Persistance->Identifiants.empty());
  EXPECT_EQ(inutile.Publisher.Chemins.size(), 1u);

  // A local change begins a modification and publishes, but records no order.
  Banc local;
  local.Parametres->SetNomLocal(u"x");
  EXPECT_EQ(local.Parametres->FNom, u"x");
  EXPECT_EQ(local.Persistance->Debuts, 1);
  EXPECT_TRUE(local.Persistance->Identifiants.empty());
  EXPECT_EQ(local.Publisher.Chemins.size(), 1u);
}

TEST(ParametresBase, AjouterParametreGrowsByTenEntries) {
  TableauParametres tableau;
  Integer nombre = 0;
  for (Integer i = 0; i < 11; ++i)
    TParametresBase::AjouterParametre(tableau, TParametresBase::CreerParametreInteger(i, u"P").get(),
                                      nombre);
  EXPECT_EQ(nombre, 11);
  EXPECT_EQ(tableau.size(), 20u);
  EXPECT_TRUE(tableau[10]);
  EXPECT_FALSE(tableau[11]);
  // Only the used entries are handed to the persistence.
  Banc b;
  b.Parametres->EnregistrerModification(4, tableau, nombre);
  ASSERT_EQ(b.Persistance->Parametres.size(), 1u);
  EXPECT_EQ(b.Persistance->Parametres[0].size(), 11u);
}

TEST(ParametresBase, FactoriesMakeNamedSelfFreeingParameters) {
  const IPtr<ICustomParametre> p = TParametresBase::CreerParametreString(u"v", u"NOM");
  auto* s = dynamic_cast<TParametreString*>(p.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetNom(), u"NOM");
  EXPECT_EQ(s->GetValeur(), u"v");
  EXPECT_TRUE(s->LiberationAutomatique());
}

TEST(ParametresBase, PathsAndSubscriptions) {
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(
                TEssaiParametres::ClassInfo(), TypeOperation::cNotifGenerique, String()),
            (TypeChemin{u"PARAMBASE", u"TEssaiParametres"}));
  TEssaiPublisher publisher;
  const TypeCallbackNotification rappel(&publisher, &TEssaiPublisher::Recevoir);
  EXPECT_TRUE(publisher.GestionAbonnementParametreBase(
      true, TEssaiParametres::ClassInfo(), TypeOperation::cNotifApresModification, u"NB", rappel));
  auto parametres = CreerPossede<TEssaiParametres>();
  parametres->SetPublisher(&publisher);
  parametres->SetNombre(1);
  parametres->SetNomLocal(u"autre");  // another parameter: not subscribed
  EXPECT_EQ(publisher.Chemins.size(), 1u);
  EXPECT_TRUE(publisher.GestionAbonnementParametreBase(
      false, TEssaiParametres::ClassInfo(), TypeOperation::cNotifApresModification, u"NB", rappel));
  parametres->SetNombre(2);
  EXPECT_EQ(publisher.Chemins.size(), 1u);
}

}  // namespace ParametresBaseTests
