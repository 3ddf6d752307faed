#include "foundation/stores/Logger.h"

#include <gtest/gtest.h>

using namespace ql;

namespace {

struct LoggerEssai {
  LoggerEssai() {
    auto s = CreerPossede<TStringStorage>();
    texte = s.get();
    logger = CreerPossede<TLogger>(std::move(s));
  }
  const String& Texte() const { return texte->GetAsString(); }
  TStringStorage* texte;  // owned by the logger
  Possede<TLogger> logger;
};

class TLoggerSuivi : public TLogger {
 public:
  TLoggerSuivi(bool* libere) : TLogger(CreerPossede<TNilStorage>()), FLibere(libere) {}
  ~TLoggerSuivi() override { *FLibere = true; }

 private:
  bool* FLibere;
};

}  // namespace

TEST(Logger, PrefixesPushedAtLineStartAreWrittenAtOnce) {
  LoggerEssai e;
  e.logger->PushPrefixe(u"A").PushPrefixe(u"B");
  EXPECT_EQ(e.Texte(), u"A");
  e.logger->ad(u"x").adln();
  e.logger->ad(u"y");
  EXPECT_EQ(e.Texte(), u"Ax\r\nABy");
}

TEST(Logger, PopAtLineStartWritesTheRemainingPrefixes) {
  LoggerEssai e;
  e.logger->PushPrefixe(u"A").ad(u"1").PushPrefixe(u"B").adln();
  e.logger->PopPrefixe();
  e.logger->ad(u"2").adln();
  e.logger->PopPrefixe().adln();
  EXPECT_EQ(e.Texte(), u"A1\r\nA2\r\n\r\n");
  // Popping with no prefix left is harmless.
  e.logger->PopPrefixe().ad(u"3");
  EXPECT_EQ(e.Texte(), u"A1\r\nA2\r\n\r\n3");
}

TEST(Logger, ValuesHaveTheirTextForms) {
  LoggerEssai e;
  e.logger->ad_(u"t").ad_(1.5).ad_(Word(65535)).ad_(Integer(-3)).ad_(Cardinal(4000000000u));
  e.logger->ad_(true).ad(false);
  EXPECT_EQ(e.Texte(), u"t 1,5 65535 -3 4000000000 true false");
}

TEST(Logger, LineFormsEndTheLineAndPrefixesStartTheNext) {
  LoggerEssai e;
  e.logger->PushPrefixe(u"> ");
  e.logger->adln(u"a").adfln(u"%d-%s", {4, u"b"}).adln();
  EXPECT_EQ(e.Texte(), u"> a\r\n> 4-b\r\n> \r\n");
}

TEST(Logger, ClearEmptiesTheSinkAndStartsANewLine) {
  LoggerEssai e;
  e.logger->PushPrefixe(u"P").ad(u"x");
  e.logger->Clear();
  EXPECT_EQ(e.Texte(), u"");
  e.logger->ad(u"y");
  EXPECT_EQ(e.Texte(), u"Py");
}

TEST(Logger, NilLoggerIsSharedAndDiscards) {
  TNilLogger& a = TNilLogger::Instance();
  EXPECT_EQ(&TNilLogger::Instance(), &a);
  EXPECT_EQ(&a.ad(u"x").adln(u"y").PushPrefixe(u"p").ad_(3), &a);
}

TEST(Logger, DictionaryFreesOnlyTheLoggersItOwns) {
  bool possedeLibere = false;
  bool empruntLibere = false;
  auto emprunte = Possede<TLogger>(Construire<TLoggerSuivi>(&empruntLibere));
  {
    TDictionnaireLoggers d;
    auto* possede = Construire<TLoggerSuivi>(&possedeLibere);
    d.Ajouter(u"p", possede, true);
    d.Ajouter(u"e", emprunte.get(), false);
    EXPECT_EQ(d.Chercher(u"p"), possede);
    EXPECT_EQ(d.Chercher(u"e"), emprunte.get());
    EXPECT_EQ(d.Chercher(u"absent"), nullptr);
    // Replacing an owned logger frees it.
    d.Ajouter(u"p", emprunte.get(), false);
    EXPECT_TRUE(possedeLibere);
  }
  EXPECT_FALSE(empruntLibere);
}

TEST(Logger, UnitStartGivesTheDictionary) {
  Logger::Initialiser();
  ASSERT_NE(Logger::Loggers(), nullptr);
  EXPECT_EQ(Logger::Loggers()->Chercher(u"inconnu"), nullptr);
}
