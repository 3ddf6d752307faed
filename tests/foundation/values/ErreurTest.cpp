#include <gtest/gtest.h>

#include <vector>

#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace ErreurTests {
namespace {

IPtr<IErreur> NouvelleErreur(const char16_t* message) {
  return IPtr<IErreur>(Construire<TErreur>(message));
}

std::vector<String> Messages(const TTableauResultats& t) {
  std::vector<String> r;
  for (const IPtr<IResultat>& x : t) r.push_back(x->GetMessage());
  return r;
}

}  // namespace

TEST(Erreur, AjouterAuResultatCreatesTheHeadingOnce) {
  IPtr<IResultat> cumul;
  IPtr<IErreur> e1 = NouvelleErreur(u"élève 12 : nom vide");
  IPtr<IErreur> e2 = NouvelleErreur(u"élève 15 : classe inconnue");
  e1->AjouterAuResultat(cumul, u"Erreurs de modification");
  ASSERT_TRUE(cumul);
  const IInterface* tete = Identite(cumul.get());
  e2->AjouterAuResultat(cumul, u"autre titre");
  EXPECT_EQ(Identite(cumul.get()), tete);
  EXPECT_EQ(cumul->GetMessage(), u"Erreurs de modification");
  EXPECT_TRUE(cumul->EstErreur());
  EXPECT_EQ(dynamic_cast<TObject*>(cumul.get())->ClassType(), TErreur::ClassInfo());
  EXPECT_EQ(Messages(cumul->GetResultats()),
            (std::vector<String>{u"élève 12 : nom vide", u"élève 15 : classe inconnue"}));
}

TEST(Erreur, AjouterAuResultatKeepsAnExistingResult) {
  IPtr<IResultat> cumul(Construire<TResultat>());
  NouvelleErreur(u"un")->AjouterAuResultat(cumul, u"ignoré");
  EXPECT_EQ(cumul->GetMessage(), u"");
  EXPECT_EQ(Messages(cumul->GetResultats()), (std::vector<String>{u"un"}));
}

TEST(Erreur, RoundTripKeepsClassMessageAndSubResults) {
  const struct {
    IPtr<IResultat> r;
    TClass classe;
  } cas[] = {
      {IPtr<IResultat>(Construire<TErreur>(u"Erreur lecture base")), TErreur::ClassInfo()},
      {IPtr<IResultat>(Construire<TErreurAnnulation>(u"Abandon")), TErreurAnnulation::ClassInfo()},
      {IPtr<IResultat>(Construire<TErreur_>()), TErreur_::ClassInfo()},
  };
  for (const auto& c : cas) {
    c.r->AjouterResultat(NouvelleErreur(u"premier").get());
    c.r->AjouterResultat(NouvelleErreur(u"second").get());
    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    f->EcrireInterface(c.r.get(), TFSComplet::Format());
    flux.SetPosition(0);
    IPtr<IInterface> lu;
    f->LireInterface(TFSComplet::Format(), lu);
    IPtr<IResultat> copie = QueryAs<IResultat>(lu);
    ASSERT_TRUE(copie);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_EQ(dynamic_cast<TObject*>(copie.get())->ClassType(), c.classe);
    EXPECT_EQ(copie->GetMessage(), c.r->GetMessage());
    EXPECT_EQ(copie->EstAnnulation(), c.r->EstAnnulation());
    EXPECT_EQ(Messages(copie->GetResultats()), (std::vector<String>{u"premier", u"second"}));
  }
}

TEST(Erreur, WireFormIsTheResultFormThenTheMessage) {
  IPtr<IResultat> e(Construire<TErreur>(u"é"));
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  QueryAs<IFSComplet>(e)->Serialiser(f.get(), TFSComplet::Format());
  const std::vector<Byte> attendu{0, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9};
  EXPECT_EQ(std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize()), attendu);
}

TEST(Erreur, StartUpDeclaresTheErrorClasses) {
  ql::Erreur::Initialiser();
  for (const char16_t* nom : {u"TERREUR", u"terreurannulation"}) {
    IPtr<IMetaInfo> meta;
    {
      TVerrouMetaInfo verrou;
      meta = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    }
    EXPECT_TRUE(Supports<IInstanciateur>(meta.get())) << StringToUtf8(nom);
  }
}

}  // namespace ErreurTests
