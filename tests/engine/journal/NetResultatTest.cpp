#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/journal/NetResultat.h"
#include "engine/tables/XiCS.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace NetResultatTests {
namespace {

using Octets = std::vector<Byte>;

// Stands for a table file: only its name matters to the results.
class TNetXiEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  QL_CLASS(TNetXiEssai, TObjetInterfacable)

 public:
  TNetXiEssai() : TObjetInterfacable(false) {}
  Cardinal Creer(void*) override { return 0; }
  bool Modifier(Cardinal, const void*) override { return false; }
  bool Supprimer(Cardinal) override { return false; }
  String GetNom() override { return u"Eleves"; }
};

Octets Chaine(const std::string& utf8) {
  const auto n = static_cast<Cardinal>(utf8.size());
  Octets r{Byte(n), Byte(n >> 8), Byte(n >> 16), Byte(n >> 24)};
  for (const char c : utf8) r.push_back(static_cast<Byte>(c));
  return r;
}

Octets operator+(Octets a, const Octets& b) {
  for (const Byte o : b) a.push_back(o);
  return a;
}

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur{Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)};
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

}  // namespace

TEST(NetResultat, MessagesAndCancellationFollowTheClassAndTheIndexInformation) {
  TNetXiEssai table;
  const struct {
    IPtr<IResultat> r;
    String message;
    bool annulation;
  } cas[] = {
      {IPtr<IResultat>(Construire<TResultatBase>()), u"", false},
      {IPtr<IResultat>(Construire<TResultatBaseArticleInexistant>(&table)), u"Article Inexistant",
       false},
      {IPtr<IResultat>(Construire<TResultatBaseCreationImpossible>(&table)),
       u"Cet article existe déjà", false},
      {IPtr<IResultat>(Construire<TResultatBaseCreationImpossible>(&table, u"Nom, Prénom")),
       u"Cet article existe déjà: Nom, Prénom (Eleves)", true},
      {IPtr<IResultat>(Construire<TResultatBaseModificationImpossible>(&table)),
       u"Modification impossible", false},
      {IPtr<IResultat>(Construire<TResultatBaseModificationImpossible>(&table, u"Ident")),
       u"Modification impossible: Ident (Eleves)", true},
      {IPtr<IResultat>(
           Construire<TResultatBaseModificationImpossible>(static_cast<IPersistanceXi*>(nullptr),
                                                           u"Ident")),
       u"Modification impossible: Ident (\?\?\?)", true},
      {IPtr<IResultat>(Construire<TResultatBaseSuppressionImpossible>(&table)),
       u"Suppression impossible", false},
      {IPtr<IResultat>(Construire<TResultatBaseArticleParDefaut>(&table)),
       u"Le traitement n'est pas autorisé sur un article par défaut", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.r->GetMessage(), c.message);
    EXPECT_EQ(c.r->EstAnnulation(), c.annulation) << StringToUtf8(c.message);
    EXPECT_TRUE(c.r->EstErreur());
    EXPECT_TRUE(Supports<IErreur>(c.r.get()));
  }
}

TEST(NetResultat, OnlyTheMissingRecordCarriesItsMark) {
  IPtr<IResultat> inexistant(Construire<TResultatBaseArticleInexistant>(true));
  IPtr<IResultat> suppression(Construire<TResultatBaseSuppressionImpossible>(true));
  EXPECT_TRUE(Supports<IBaseArticleInexistant>(inexistant.get()));
  EXPECT_FALSE(Supports<IBaseArticleInexistant>(suppression.get()));
}

TEST(NetResultat, TheTableFileIsNamedAtCreationAndNotOwned) {
  IPtr<IResultat> r;
  {
    TNetXiEssai table;
    auto* creation = Construire<TResultatBaseCreationImpossible>(&table, u"Nom");
    r = IPtr<IResultat>(creation);
    EXPECT_EQ(creation->GetNetXi(), static_cast<IPersistanceXi*>(&table));
  }
  // The table file is gone; the message still names it.
  EXPECT_EQ(r->GetMessage(), u"Cet article existe déjà: Nom (Eleves)");
}

TEST(NetResultat, IndexInformationFollowsTheErrorForm) {
  TNetXiEssai table;
  IPtr<IResultat> r(Construire<TResultatBaseCreationImpossible>(&table, u"é"));
  Banc banc;
  QueryAs<IFSComplet>(r)->Serialiser(banc.Formateur.get(), TFSComplet::Format());
  // No sub-result, then the information; the table file does not travel.
  EXPECT_EQ(banc.Ecrits(), (Octets{0, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9}));
}

TEST(NetResultat, ObjectFormNamesTheClassThenSubResultsThenInformation) {
  IPtr<IResultat> r(Construire<TResultatBaseModificationImpossible>(
      static_cast<IPersistanceXi*>(nullptr), u"Clé"));
  r->AjouterResultat(IPtr<IResultat>(Construire<TResultatBaseArticleInexistant>(true)).get());
  Banc banc;
  banc.Formateur->EcrireInterface(r.get(), TFSComplet::Format());
  // Class names travel as their metadata names, in capitals.
  const Octets attendu = Chaine("TRESULTATBASEMODIFICATIONIMPOSSIBLE") + Octets{1, 0, 0, 0} +
                         Chaine("TRESULTATBASEARTICLEINEXISTANT") + Octets{0, 0, 0, 0} +
                         Chaine("Cl\xC3\xA9");
  EXPECT_EQ(banc.Ecrits(), attendu);
}

TEST(NetResultat, ReadingRecreatesEachClassWithItsInformation) {
  const struct {
    IPtr<IResultat> r;
    TClass classe;
    String message;
  } cas[] = {
      {IPtr<IResultat>(Construire<TResultatBaseArticleInexistant>(true)),
       TResultatBaseArticleInexistant::ClassInfo(), u"Article Inexistant"},
      {IPtr<IResultat>(Construire<TResultatBaseSuppressionImpossible>(true)),
       TResultatBaseSuppressionImpossible::ClassInfo(), u"Suppression impossible"},
      {IPtr<IResultat>(Construire<TResultatBaseCreationImpossible>(
           static_cast<IPersistanceXi*>(nullptr), u"Nom")),
       TResultatBaseCreationImpossible::ClassInfo(), u"Cet article existe déjà: Nom (\?\?\?)"},
      {IPtr<IResultat>(Construire<TResultatBaseModificationImpossible>(true)),
       TResultatBaseModificationImpossible::ClassInfo(), u"Modification impossible"},
      {IPtr<IResultat>(Construire<TResultatBaseArticleParDefaut>(true)),
       TResultatBaseArticleParDefaut::ClassInfo(),
       u"Le traitement n'est pas autorisé sur un article par défaut"},
  };
  for (const auto& c : cas) {
    Banc banc;
    banc.Formateur->EcrireInterface(c.r.get(), TFSComplet::Format());
    banc.Flux.SetPosition(0);
    IPtr<IInterface> lu;
    banc.Formateur->LireInterface(TFSComplet::Format(), lu);
    const IPtr<IResultat> copie = QueryAs<IResultat>(lu);
    ASSERT_TRUE(copie) << StringToUtf8(c.message);
    EXPECT_EQ(banc.Flux.GetPosition(), banc.Flux.GetSize());
    EXPECT_EQ(dynamic_cast<TObject*>(copie.get())->ClassType(), c.classe);
    EXPECT_EQ(copie->GetMessage(), c.message);
    EXPECT_EQ(copie->EstAnnulation(), c.r->EstAnnulation());
  }
}

TEST(NetResultat, StartUpDeclaresTheResultClasses) {
  NetResultat::Initialiser();
  for (const char16_t* nom :
       {u"TResultatBaseArticleInexistant", u"TResultatBaseSuppressionImpossible",
        u"TResultatBaseCreationImpossible", u"TResultatBaseModificationImpossible",
        u"TResultatBaseArticleParDefaut"}) {
    IPtr<IMetaInfo> meta;
    {
      TVerrouMetaInfo verrou;
      meta = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    }
    EXPECT_TRUE(Supports<IInstanciateur>(meta.get())) << StringToUtf8(nom);
  }
}

}  // namespace NetResultatTests
