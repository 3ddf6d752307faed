#include "foundation/values/TemplateParametre.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreDomaine.h"
#include "foundation/values/ParametreInt64.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreInterface.h"
#include "foundation/values/ParametreObject.h"
#include "foundation/values/ParametreReal.h"
#include "foundation/values/ParametreSingle.h"
#include "foundation/values/ParametreString.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSElements.h"

using namespace ql;

namespace TemplateParametreTests {
namespace {

using Octets = std::vector<Byte>;

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

template <typename P, typename... A>
P* Creer(IPtr<ICustomParametre>& tenu, A&&... args) {
  P* p = Construire<P>(std::forward<A>(args)...);
  tenu = p;
  return p;
}

// Counts its destructions.
struct TEssaiObjet : TObject {
  explicit TEssaiObjet(Integer* destructions) : Destructions(destructions) {}
  ~TEssaiObjet() override { ++*Destructions; }
  Integer* Destructions;
};

// Writes its whole state through the formatter and back into a new parameter of the class,
// found by its class name.
template <typename P>
P* RelireParNom(P* source, IPtr<IInterface>& tenu) {
  Banc b;
  b.Formateur->EcrireInterface(source, TFSComplet::Format());
  b.Flux.SetPosition(0);
  b.Formateur->LireInterface(TFSComplet::Format(), tenu);
  return dynamic_cast<P*>(tenu.get());
}

}  // namespace

TEST(TemplateParametre, IntegerParameterHasItsTwoForms) {
  IPtr<ICustomParametre> tenu;
  auto* p = Creer<TParametreInteger>(tenu, u"Nb", 5);
  EXPECT_TRUE(p->LiberationAutomatique());
  Banc elements;
  p->SerialiserElements(elements.Formateur.get(), nullptr);
  EXPECT_EQ(elements.Ecrits(), (Octets{0x05, 0x00, 0x00, 0x00}));
  Banc complet;
  p->Serialiser(complet.Formateur.get(), nullptr);
  EXPECT_EQ(complet.Ecrits(), (Octets{0x00, 0x02, 0x00, 0x00, 0x00, 'N', 'b', 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x05, 0x00, 0x00, 0x00}));
}

TEST(TemplateParametre, EveryMemberReadsBackThroughItsClassName) {
  IPtr<ICustomParametre> t;
  IPtr<IInterface> lu;
  EXPECT_EQ(RelireParNom(Creer<TParametreBooleen>(t, u"b", true), lu)->GetValeur(), true);
  EXPECT_EQ(RelireParNom(Creer<TParametreCardinal>(t, u"c", 0xFFFFFFFFu), lu)->GetValeur(),
            0xFFFFFFFFu);
  EXPECT_EQ(RelireParNom(Creer<TParametreDateTime>(t, u"d", TDateTime(45001.5)), lu)->GetValeur(),
            TDateTime(45001.5));
  EXPECT_EQ(RelireParNom(Creer<TParametreInt64>(t, u"i64", Int64{-1} << 40), lu)->GetValeur(),
            Int64{-1} << 40);
  EXPECT_EQ(RelireParNom(Creer<TParametreInteger>(t, u"i", -3), lu)->GetValeur(), -3);
  EXPECT_EQ(RelireParNom(Creer<TParametreReal>(t, u"r", 0.1), lu)->GetValeur(), 0.1);
  EXPECT_EQ(RelireParNom(Creer<TParametreSingle>(t, u"s", 0.1f), lu)->GetValeur(), 0.1f);
  EXPECT_EQ(RelireParNom(Creer<TParametreString>(t, u"ch", u"Élève"), lu)->GetValeur(), u"Élève");
  TypeDomaine d;
  d.Inclure(4);
  d.Inclure(52);
  auto* dom = RelireParNom(Creer<TParametreDomaine>(t, u"dom", d), lu);
  EXPECT_TRUE(dom->GetValeur() == d);
  EXPECT_EQ(dom->GetNom(), u"dom");
  EXPECT_EQ(dom->ClassType(), TParametreDomaine::ClassInfo());
}

TEST(TemplateParametre, SingleTakesEightBytes) {
  IPtr<ICustomParametre> t;
  auto* p = Creer<TParametreSingle>(t, u"s", 2.5f);
  Banc b;
  p->SerialiserElements(b.Formateur.get(), nullptr);
  EXPECT_EQ(b.Ecrits(), (Octets{0, 0, 0, 0, 0, 0, 0x04, 0x40}));
}

TEST(TemplateParametre, AssignerCopiesTheValueFromTheSameClassOnly) {
  IPtr<ICustomParametre> t1, t2, t3;
  auto* source = Creer<TParametreInteger>(t1, u"source", 8);
  auto* cible = Creer<TParametreInteger>(t2, u"cible", 1);
  source->SetAttribut(4);
  cible->Assigner(source);
  EXPECT_EQ(cible->GetValeur(), 8);
  EXPECT_EQ(cible->GetNom(), u"source");
  EXPECT_EQ(cible->GetAttribut(), 0);
  auto* autre = Creer<TParametreCardinal>(t3, u"autre", 8u);
  EXPECT_THROW(cible->Assigner(autre), EInvalidCast);
}

TEST(TemplateParametre, AnOwningObjectParameterFreesEachValueOnce) {
  Integer destructions = 0;
  {
    IPtr<ICustomParametre> t;
    auto* p = Creer<TParametreObject>(t, u"o", Construire<TEssaiObjet>(&destructions));
    p->SetPossedeValeur(true);
    p->SetValeur(Construire<TEssaiObjet>(&destructions));
    EXPECT_EQ(destructions, 1);  // the previous object, at once

    // The copy refers to the same object without owning it.
    IPtr<ICustomParametre> tc;
    auto* copie = Creer<TParametreObject>(tc, u"copie", nullptr);
    copie->Assigner(p);
    EXPECT_EQ(copie->GetValeur(), p->GetValeur());
    EXPECT_FALSE(copie->GetPossedeValeur());
    tc = nullptr;
    EXPECT_EQ(destructions, 1);
  }
  EXPECT_EQ(destructions, 2);  // the parameter took its object with it

  // Not owned: left alone.
  auto* libre = Construire<TEssaiObjet>(&destructions);
  {
    IPtr<ICustomParametre> t;
    Creer<TParametreObject>(t, u"o", libre);
  }
  EXPECT_EQ(destructions, 2);
  TObject::Free(libre);
}

TEST(TemplateParametre, AnObjectReadInTheElementsFormBelongsToTheParameter) {
  // As an order carries it: the parameter alone, in the elements form, with no owns-value flag.
  auto* flux = Construire<TFluxSerialisable>();
  flux->Write("abc", 3);
  IPtr<ICustomParametre> t;
  auto* source = Creer<TParametreObject>(t, u"", static_cast<TObject*>(flux));
  source->SetPossedeValeur(true);
  Banc b;
  b.Formateur->EcrireInterface(source, TFSElements::Format());
  b.Flux.SetPosition(0);
  IPtr<IInterface> tenu;
  b.Formateur->LireInterface(TFSElements::Format(), tenu);
  auto* relu = dynamic_cast<TParametreObject*>(tenu.get());
  ASSERT_NE(relu, nullptr);
  auto* lu = dynamic_cast<TFluxSerialisable*>(relu->GetValeur());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->GetSize(), 3);
  EXPECT_TRUE(relu->GetPossedeValeur());  // else the object read would outlive the parameter
}

TEST(TemplateParametre, InterfaceParameterHoldsAReference) {
  auto* cible = Construire<TCustomTracable>();
  const Integer avant = cible->CompteurReferences();
  {
    IPtr<ICustomParametre> t;
    // Converted through references: a pointer conversion to the virtual base tests for null, and
    // g++ under the sanitizers took that test's temporary for an uninitialised value.
    ITracable& tracable = *cible;
    IPtr<IInterface> valeur(&static_cast<IInterface&>(tracable));
    auto* p = Creer<TParametreInterface>(t, u"i", valeur);
    valeur = nullptr;
    EXPECT_EQ(cible->CompteurReferences(), avant + 1);
    p->SetValeur(nullptr);
    EXPECT_EQ(cible->CompteurReferences(), avant);
  }
  TObject::Free(cible);
}

TEST(TemplateParametre, TraceOfTheValueGoesInTheClassParagraph) {
  IPtr<ICustomParametre> t;
  auto* p = Creer<TParametreInteger>(t, u"n", 5);
  TTraceurTexte traceur;
  EXPECT_EQ(p->Tracer(false, &traceur), u"TParametreInteger\r\n    INTEGER\r\n      Valeur = 5\r\n");
  p->SetTracable(false);
  EXPECT_EQ(p->TracerValeur(&traceur), u"");
}

TEST(TemplateParametre, ParameterClassesLinkToTheirValueTypes) {
  const IPtr<IMetaInfoClasse> meta = TParametreInteger::MetaInfoClasse();
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetNom(), u"TPARAMETREINTEGER");
  const IPtr<IAvecMetaInfoTypeDonnee> lien = QueryAs<IAvecMetaInfoTypeDonnee>(meta);
  ASSERT_TRUE(lien);
  EXPECT_TRUE(lien->GetMetaInfoTypeDonnee() == TMethodesInteger::DeclarerMetaInfo());
  const IPtr<IAvecClasseParametre> retour =
      QueryAs<IAvecClasseParametre>(TMethodesInteger::DeclarerMetaInfo());
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->GetMetaInfoClasseParametre(), meta.get());
}

}  // namespace TemplateParametreTests
