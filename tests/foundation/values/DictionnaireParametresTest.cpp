#include "foundation/values/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include "foundation/values/NetException.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreDomaine.h"
#include "foundation/values/ParametreInt64.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreReal.h"
#include "foundation/values/ParametreString.h"

using namespace ql;

namespace {
TDictionnaireParametres& Rempli(TDictionnaireParametres& d) {
  TypeDomaine dom;
  dom.Inclure(3);
  d.AddOrSetValue(u"b", Construire<TParametreBooleen>(u"b", true));
  d.AddOrSetValue(u"i", Construire<TParametreInteger>(u"i", -4));
  d.AddOrSetValue(u"c", Construire<TParametreCardinal>(u"c", 7u));
  d.AddOrSetValue(u"s", Construire<TParametreString>(u"s", String(u"texte")));
  d.AddOrSetValue(u"r", Construire<TParametreReal>(u"r", 1.25));
  d.AddOrSetValue(u"d", Construire<TParametreDateTime>(u"d", TDateTime(45000.0)));
  d.AddOrSetValue(u"l", Construire<TParametreInt64>(u"l", Int64{1} << 50));
  d.AddOrSetValue(u"dom", Construire<TParametreDomaine>(u"dom", dom));
  return d;
}
}  // namespace

TEST(DictionnaireParametres, EachTypeIsFoundUnderItsExactName) {
  TDictionnaireParametres d;
  Rempli(d);
  EXPECT_EQ(d.Count(), 8);
  EXPECT_TRUE(d.GetBoolean(u"b"));
  EXPECT_EQ(d.GetInteger(u"i"), -4);
  EXPECT_EQ(d.GetCardinal(u"c"), 7u);
  EXPECT_EQ(d.GetChaine(u"s"), u"texte");
  EXPECT_EQ(d.GetReal(u"r"), 1.25);
  EXPECT_EQ(d.GetDateTime(u"d"), TDateTime(45000.0));
  EXPECT_EQ(d.GetInt64(u"l"), Int64{1} << 50);
  EXPECT_TRUE(d.GetDomaine(u"dom").Contient(3));
  Integer i = 0;
  EXPECT_TRUE(d.TryGetInteger(u"i", i));
  EXPECT_EQ(i, -4);
  EXPECT_EQ(d.GetParametre(u"I"), nullptr);  // names compare exactly
  ASSERT_NE(d.GetParametre(u"i"), nullptr);
  EXPECT_EQ(d.GetParametre(u"i")->GetNom(), u"i");
}

TEST(DictionnaireParametres, AbsentNameFailsTheTryAndRaisesOnGet) {
  TDictionnaireParametres d;
  Rempli(d);
  Integer i = 99;
  EXPECT_FALSE(d.TryGetInteger(u"absent", i));
  EXPECT_EQ(i, 99);
  try {
    d.GetInteger(u"absent");
    FAIL() << "no exception";
  } catch (EExceptionLectureFichier& e) {
    ASSERT_TRUE(e.GetResultat());
    EXPECT_EQ(e.GetResultat()->GetMessage(), u"Nom de paramètres inconnu");
    EXPECT_TRUE(e.GetResultat()->EstErreur());
  }
  EXPECT_THROW(d.GetChaine(u"absent"), EExceptionLectureFichier);
}

TEST(DictionnaireParametres, WrongParameterClassIsAnInvalidCast) {
  TDictionnaireParametres d;
  Rempli(d);
  bool b = false;
  EXPECT_THROW(d.TryGetBoolean(u"i", b), EInvalidCast);
  EXPECT_THROW(d.GetCardinal(u"i"), EInvalidCast);
  EXPECT_THROW(d.GetInteger(u"c"), EInvalidCast);
}
