#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialization/DictionnaireConvertisseurs.h"

using namespace ql;

namespace DictionnaireConvertisseursTests {
namespace {

std::vector<String> gJournal;
int gDetruits = 0;

// A converter with only a last step; `echoue` makes that step raise.
class TPostLecture : public TObjetInterfacable, public IConvertisseurPostLecture {
 public:
  TPostLecture(String nom, bool echoue) : TObjetInterfacable(false), FNom(std::move(nom)), FEchoue(echoue) {}
  ~TPostLecture() override { ++gDetruits; }
  void TraiterPostLecture() override {
    gJournal.push_back(FNom);
    if (FEchoue) throw EConvertError(u"échec");
  }

 private:
  String FNom;
  bool FEchoue;
};

// A cardinal translator that also asks for the last step.
class TTranslateurPostLecture : public TTranslateurCardinal, public IConvertisseurPostLecture {
 public:
  void TraiterPostLecture() override { gJournal.push_back(u"cardinal"); }
};

class TSansInterface : public TObject {
 public:
  ~TSansInterface() override { ++gDetruits; }
};

class DictionnaireConvertisseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    gDetruits = 0;
  }
  TDictionnaireConvertisseurs FDico;
};

template <typename E, typename F>
String MessageDe(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  ADD_FAILURE() << "no exception";
  return {};
}

}  // namespace

TEST(TranslateurCardinal, TranslatesRegisteredValuesOnly) {
  TTranslateurCardinal t;
  t.AjouterTranslation(0, 5);
  t.AjouterTranslation(3, 7);
  t.AjouterTranslation(4294967295u, 1);
  const struct {
    Cardinal ancienne, attendue;
  } cas[] = {{0, 0}, {3, 7}, {4, 0}, {4294967295u, 1}, {7, 0}};
  for (const auto& c : cas) EXPECT_EQ(t.Translater(c.ancienne), c.attendue) << c.ancienne;
}

TEST(TranslateurCardinal, DuplicateOldValueIsRefusedButCanBeModified) {
  TTranslateurCardinal t;
  t.AjouterTranslation(3, 7);
  EXPECT_EQ(MessageDe<EListError>([&] { t.AjouterTranslation(3, 8); }), u"Doublons non autorisés");
  EXPECT_EQ(t.Translater(3), 7u);
  t.ModifierTranslation(3, 8);
  t.ModifierTranslation(9, 2);
  EXPECT_EQ(t.Translater(3), 8u);
  EXPECT_EQ(t.Translater(9), 2u);
}

TEST_F(DictionnaireConvertisseurs, TranslatesThroughNamedCardinalTranslator) {
  FDico.AjouterTranslateurCardinal(u"Classes");
  FDico.AjouterTranslateurCardinal(u"Eleves");
  FDico.AjouterTranslation(u"Classes", 1, 10);
  FDico.AjouterTranslation(u"Eleves", 1, 20);
  EXPECT_EQ(FDico.Translater(u"Classes", 1), 10u);
  EXPECT_EQ(FDico.Translater(u"Eleves", 1), 20u);
  EXPECT_EQ(FDico.Translater(u"Eleves", 2), 0u);
  EXPECT_TRUE(EstDeClasse<TTranslateurCardinal>(FDico.Get(u"Classes")));
  // Names are case-sensitive.
  EXPECT_EQ(FDico.Get(u"classes"), nullptr);
}

TEST_F(DictionnaireConvertisseurs, UnknownNameIsNotFound) {
  EXPECT_EQ(FDico.Get(u"Inconnu"), nullptr);
  EXPECT_EQ(MessageDe<EListError>([&] { FDico.Translater(u"Inconnu", 1); }), u"Elément introuvable");
  EXPECT_EQ(MessageDe<EListError>([&] { FDico.AjouterTranslation(u"Inconnu", 1, 2); }),
            u"Elément introuvable");
}

TEST_F(DictionnaireConvertisseurs, DuplicateNameIsRefusedAndTheRejectedConverterFreed) {
  FDico.AjouterTranslateur(u"A", CreerPossede<TSansInterface>());
  TObject* const premier = FDico.Get(u"A");
  EXPECT_EQ(MessageDe<EListError>([&] { FDico.AjouterTranslateur(u"A", CreerPossede<TSansInterface>()); }),
            u"Doublons non autorisés");
  EXPECT_EQ(gDetruits, 1);
  EXPECT_EQ(FDico.Get(u"A"), premier);
  EXPECT_EQ(MessageDe<EListError>([&] { FDico.AjouterTranslateurCardinal(u"A"); }),
            u"Doublons non autorisés");
}

TEST_F(DictionnaireConvertisseurs, ConverterWithoutCardinalTranslationGivesZero) {
  FDico.AjouterTranslateur(u"Autre", CreerPossede<TPostLecture>(u"autre", false));
  FDico.AjouterTranslation(u"Autre", 1, 2);
  EXPECT_EQ(FDico.Translater(u"Autre", 1), 0u);
  EXPECT_EQ(FDico.Translater(u"Autre", 0), 0u);
}

TEST_F(DictionnaireConvertisseurs, PostReadStepsRunInOrderAndSurviveFailures) {
  FDico.AjouterTranslateur(u"un", CreerPossede<TPostLecture>(u"un", true));
  FDico.AjouterTranslateurCardinal(u"simple");  // asks for no last step
  FDico.AjouterTranslateur(u"deux", CreerPossede<TTranslateurPostLecture>());
  FDico.AjouterTranslateur(u"trois", CreerPossede<TPostLecture>(u"trois", true));
  FDico.AjouterTranslateur(u"quatre", CreerPossede<TPostLecture>(u"quatre", false));
  EXPECT_EQ(FDico.ListeConvertisseursPostLecture().JoindreVirgule(), u"un, deux, trois, quatre");
  FDico.TraiterPostLecture();
  EXPECT_EQ(gJournal, (std::vector<String>{u"un", u"cardinal", u"trois", u"quatre"}));
}

TEST_F(DictionnaireConvertisseurs, FreeingTheDictionaryFreesItsConverters) {
  {
    TDictionnaireConvertisseurs dico;
    dico.AjouterTranslateur(u"a", CreerPossede<TSansInterface>());
    dico.AjouterTranslateur(u"b", CreerPossede<TPostLecture>(u"b", false));
  }
  EXPECT_EQ(gDetruits, 2);
}

}  // namespace DictionnaireConvertisseursTests
