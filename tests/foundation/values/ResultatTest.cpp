#include <gtest/gtest.h>

#include <vector>

#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/Resultat.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace ResultatTests {
namespace {

int gVivants = 0;

// A result that counts its instances, to see that read-back results are freed.
class TResultatCompte : public TResultat {
  QL_OBJET_SERIALISABLE(TResultatCompte, TResultat)

 public:
  TResultatCompte() { ++gVivants; }
  explicit TResultatCompte(bool) : TResultatCompte() {}
  ~TResultatCompte() override { --gVivants; }
};

// A serialisable object that is not a result.
class TPasUnResultat : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TPasUnResultat, TObjetSerialisable)

 public:
  explicit TPasUnResultat(bool libre) : TObjetSerialisable(libre) { ++gVivants; }
  ~TPasUnResultat() override { --gVivants; }
};

IPtr<IResultat> NouvelleErreur(const char16_t* message) { return IPtr<IResultat>(Construire<TErreur>(message)); }

std::vector<String> Messages(const TTableauResultats& t) {
  std::vector<String> r;
  for (const IPtr<IResultat>& x : t) r.push_back(x->GetMessage());
  return r;
}

IPtr<IFormatter> Formateur(TStream& flux, bool leverErreurs = true) {
  return IPtr<IFormatter>(Construire<TBinaryFormatter>(nullptr, leverErreurs, &flux, false));
}

class Resultats : public ::testing::Test {
 protected:
  void SetUp() override { gVivants = 0; }
  void TearDown() override { EXPECT_EQ(gVivants, 0); }
};

}  // namespace

TEST_F(Resultats, TreeIsFlattenedDepthFirstInOrderOfAddition) {
  IPtr<IResultat> racine(Construire<TResultat>());
  IPtr<IResultat> a = NouvelleErreur(u"A"), a1 = NouvelleErreur(u"A1"), a11 = NouvelleErreur(u"A11"), a2 = NouvelleErreur(u"A2"),
                  b = NouvelleErreur(u"B");
  a1->AjouterResultat(a11.get());
  a->AjouterResultat(a1.get());
  a->AjouterResultat(a2.get());
  racine->AjouterResultat(a.get());
  b->AjouterA(racine.get());

  EXPECT_EQ(racine->NombreResultats(), 2);
  EXPECT_EQ(Messages(racine->GetResultats()), (std::vector<String>{u"A", u"B"}));
  EXPECT_EQ(Messages(racine->GetTousLesResultats()),
            (std::vector<String>{u"A", u"A1", u"A11", u"A2", u"B"}));
  EXPECT_TRUE(racine->GetResultats()[0] == a);
}

TEST_F(Resultats, NilIsIgnoredAndHandedOutArraysDoNotChange) {
  IPtr<IResultat> r(Construire<TResultat>());
  r->AjouterResultat(nullptr);
  r->AjouterA(nullptr);
  EXPECT_EQ(r->NombreResultats(), 0);
  EXPECT_TRUE(r->GetTousLesResultats().empty());

  r->AjouterResultat(NouvelleErreur(u"un").get());
  const TTableauResultats avant = r->GetResultats();
  r->AjouterResultat(NouvelleErreur(u"deux").get());
  EXPECT_EQ(avant.Length(), 1);
  EXPECT_EQ(r->NombreResultats(), 2);
}

TEST_F(Resultats, KindsAnswerTheirFlags) {
  const struct {
    IPtr<IResultat> r;
    String message;
    bool erreur, annulation;
  } cas[] = {
      {IPtr<IResultat>(Construire<TResultat>()), u"", false, false},
      {IPtr<IResultat>(Construire<TResultatAvecTitre>()), u"", false, false},
      {IPtr<IResultat>(Construire<TErreur_>()), u"", true, false},
      {NouvelleErreur(u"échec"), u"échec", true, false},
      {IPtr<IResultat>(Construire<TErreurAnnulation>(u"arrêt")), u"arrêt", true, true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.r->GetMessage(), c.message);
    EXPECT_EQ(c.r->EstErreur(), c.erreur) << StringToUtf8(c.message);
    EXPECT_EQ(c.r->EstAnnulation(), c.annulation) << StringToUtf8(c.message);
  }
  EXPECT_EQ(QueryAs<IResultatAvecTitre>(cas[1].r)->GetTitre(), u"");
}

TEST_F(Resultats, DeclencherRaisesTheExceptionOfItsKind) {
  const struct {
    IPtr<IResultat> r;
    TClass classe;
  } cas[] = {
      {IPtr<IResultat>(Construire<TResultat>()), EResultat::ClassInfo()},
      {NouvelleErreur(u"échec"), EResultat::ClassInfo()},
      {IPtr<IResultat>(Construire<TErreurAnnulation>(u"arrêt")), EResultatAnnulation::ClassInfo()},
  };
  for (const auto& c : cas) {
    try {
      c.r->Declencher();
    } catch (const EResultat& e) {
      EXPECT_EQ(e.ClassType(), c.classe);
      EXPECT_EQ(e.Message(), c.r->GetMessage());
      EXPECT_TRUE(const_cast<EResultat&>(e).GetResultat() == c.r);
      continue;
    }
    ADD_FAILURE() << "Declencher returned";
  }
}

TEST_F(Resultats, ResultFreesItselfWithItsLastReference) {
  {
    IPtr<IResultat> r(Construire<TResultatCompte>());
    r->AjouterResultat(IPtr<IResultat>(Construire<TResultatCompte>()).get());
    EXPECT_EQ(gVivants, 2);
    try {
      r->Declencher();
    } catch (const EResultat&) {
    }
  }
  EXPECT_EQ(gVivants, 0);
}

TEST(EResultat, CarriesTheResultAndItsMessage) {
  EResultat vide(static_cast<IResultat*>(nullptr));
  EXPECT_EQ(vide.Message(), u"");
  EXPECT_FALSE(vide.GetResultat());

  IPtr<IResultat> cause = NouvelleErreur(u"cause");
  EResultat e(cause.get());
  EXPECT_EQ(e.Message(), u"cause");
  IPtr<IExceptionAvecResultat> avec;
  ASSERT_TRUE(Supports<IExceptionAvecResultat>(static_cast<IInterface*>(&e), avec));
  EXPECT_TRUE(avec->GetResultat() == cause);
}

TEST(EResultat, AjouterResultatParentWrapsTheResultUnderEachLayer) {
  IPtr<IResultat> cause = NouvelleErreur(u"cause");
  EResultat e(cause.get());
  IPtr<IResultat> couche1 = NouvelleErreur(u"Erreur lecture base");
  IPtr<IResultat> couche2(Construire<TResultat>());
  e.AjouterResultatParent(couche1.get());
  EXPECT_TRUE(e.GetResultat() == couche1);
  EXPECT_EQ(e.Message(), u"Erreur lecture base");
  e.AjouterResultatParent(couche2.get());
  EXPECT_EQ(e.Message(), u"");
  EXPECT_EQ(Messages(couche2->GetTousLesResultats()),
            (std::vector<String>{u"Erreur lecture base", u"cause"}));
  e.AjouterResultatParent(nullptr);
  EXPECT_TRUE(e.GetResultat() == couche2);
}

TEST_F(Resultats, TreeRoundTripsThroughTheBinaryFormatter) {
  IPtr<IResultat> racine(Construire<TResultatCompte>());
  IPtr<IResultat> a = NouvelleErreur(u"A");
  a->AjouterResultat(IPtr<IResultat>(Construire<TErreurAnnulation>(u"A1")).get());
  racine->AjouterResultat(a.get());
  racine->AjouterResultat(IPtr<IResultat>(Construire<TResultatCompte>()).get());

  TMemoryStream flux;
  IPtr<IFormatter> f = Formateur(flux);
  f->EcrireInterface(racine.get(), TFSComplet::Format());
  flux.SetPosition(0);
  {
    IPtr<IInterface> lu;
    f->LireInterface(TFSComplet::Format(), lu);
    IPtr<IResultat> copie = QueryAs<IResultat>(lu);
    ASSERT_TRUE(copie);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_EQ(dynamic_cast<TObject*>(copie.get())->ClassType(), TResultatCompte::ClassInfo());
    const TTableauResultats tous = copie->GetTousLesResultats();
    ASSERT_EQ(tous.Length(), 3);
    EXPECT_EQ(Messages(tous), (std::vector<String>{u"A", u"A1", u""}));
    EXPECT_TRUE(tous[0]->EstErreur() && !tous[0]->EstAnnulation());
    EXPECT_TRUE(tous[1]->EstAnnulation());
    EXPECT_EQ(dynamic_cast<TObject*>(tous[2].get())->ClassType(), TResultatCompte::ClassInfo());
    EXPECT_EQ(gVivants, 4);
  }
  racine = nullptr;
  EXPECT_EQ(gVivants, 0);
}

TEST_F(Resultats, ReadingDropsObjectsThatAreNotResults) {
  TMemoryStream flux;
  IPtr<IFormatter> f = Formateur(flux);
  f->EcrireInteger(2);
  {
    Possede<TPasUnResultat> autre(Construire<TPasUnResultat>(false));
    f->EcrireObjet(autre.get(), TFSComplet::Format());
  }
  f->EcrireInterface(NouvelleErreur(u"gardée").get(), TFSComplet::Format());
  flux.SetPosition(0);

  IPtr<IResultat> r(Construire<TResultat>());
  QueryAs<IFSComplet>(r)->Deserialiser(f.get(), TFSComplet::Format());
  EXPECT_EQ(Messages(r->GetResultats()), (std::vector<String>{u"gardée"}));
  EXPECT_EQ(gVivants, 0);  // the dropped object was freed
}

TEST_F(Resultats, CorruptCountEndsTheReading) {
  TMemoryStream flux;
  {
    IPtr<IFormatter> f = Formateur(flux);
    f->EcrireInteger(0x7FFFFFFF);
    f->EcrireInterface(NouvelleErreur(u"seule").get(), TFSComplet::Format());
  }
  for (const bool lever : {false, true}) {
    flux.SetPosition(0);
    IPtr<IFormatter> f = Formateur(flux, lever);
    IPtr<IResultat> r(Construire<TResultat>());
    if (lever) {
      EXPECT_THROW(QueryAs<IFSComplet>(r)->Deserialiser(f.get(), TFSComplet::Format()), EReadError);
    } else {
      QueryAs<IFSComplet>(r)->Deserialiser(f.get(), TFSComplet::Format());
    }
    EXPECT_EQ(Messages(r->GetResultats()), (std::vector<String>{u"seule"}));
  }
}

TEST(EResultat, RoundTripsWithItsResultOrWithout) {
  IPtr<IResultat> cause = NouvelleErreur(u"cause");
  cause->AjouterResultat(NouvelleErreur(u"détail").get());
  for (IResultat* porte : {cause.get(), static_cast<IResultat*>(nullptr)}) {
    EResultatAnnulation e(porte);
    if (!porte) e.SetMessage(u"sans résultat");
    TMemoryStream flux;
    IPtr<IFormatter> f = Formateur(flux);
    f->EcrireObjet(&e, TFSComplet::Format());
    flux.SetPosition(0);
    Possede<TObject> lu(f->LireObjet(TFSComplet::Format()));
    auto* copie = dynamic_cast<EResultatAnnulation*>(lu.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Message(), e.Message());
    if (porte) {
      ASSERT_TRUE(copie->GetResultat());
      EXPECT_EQ(Messages(copie->GetResultat()->GetTousLesResultats()),
                (std::vector<String>{u"détail"}));
    } else {
      EXPECT_FALSE(copie->GetResultat());
    }
  }
}

TEST(EResultat, StartUpDeclaresItsInstantiator) {
  ql::Resultat::Initialiser();
  for (const char16_t* nom : {u"EResultat", u"eresultatannulation"}) {
    IPtr<IMetaInfo> meta;
    {
      TVerrouMetaInfo verrou;
      meta = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    }
    IPtr<IInstanciateur> instanciateur;
    ASSERT_TRUE(Supports<IInstanciateur>(meta.get(), instanciateur)) << StringToUtf8(nom);
    EXPECT_EQ(dynamic_cast<TObject*>(instanciateur.get())->ClassType(),
              TInstanciateurEResultat::ClassInfo());
  }
}

}  // namespace ResultatTests
