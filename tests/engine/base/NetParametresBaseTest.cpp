#include "engine/base/NetParametresBase.h"

#include <gtest/gtest.h>

#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

using namespace ql;

namespace NetParametresBaseTests {
using namespace ql::essai_parametres;
namespace {

String MessageLecture(const std::function<void()>& f) {
  try {
    f();
  } catch (EExceptionLectureFichier& e) {
    return e.Message();
  }
  return u"<rien>";
}

}  // namespace

TEST(NetParametresBase, BlockFramingAndSectionMark) {
  Banc banc;
  NetParametresBase::EcrireMarqueSection(banc.F.get());
  EXPECT_EQ(banc.Ecrits(), (Octets{0xAB, 0xCD, 0xEF, 0xFF}));

  // The name is compared without regard to case; another name or a wrong mark is a read error.
  Possede<TNetParametresBase> bloc(Construire<TNetParametresBase>(nullptr, nullptr, u"GRL"));
  Banc lu;
  lu.Chaine("grl");
  lu.Chaine("GRX");
  lu.U32(0xFFEFCDAAu);
  lu.Debut();
  EXPECT_NO_THROW(bloc->Lire(lu.F.get()));
  EXPECT_EQ(MessageLecture([&] { bloc->Lire(lu.F.get()); }),
            u"Nom de paramètres de base incorrect (décalage ?)");
  EXPECT_EQ(MessageLecture([&] { NetParametresBase::LireMarqueSection(lu.F.get()); }),
            u"Canary non vérifié (décalage ?)");
  // Nothing left: the checked reads raise whatever the formatter's flag.
  lu.F->SetLeverErreurs(false);
  EXPECT_THROW(NetParametresBase::LireCardinal(lu.F.get()), EReadError);
}

TEST(NetParametresBase, TheMemorySetIsBoundUnlessTheBaseWorksOnAnotherBasesTables) {
  Possede<TParametresBase> jeu(Construire<TParametresBase>());
  {
    Possede<TNetParametresBase> bloc(Construire<TNetParametresBase>(nullptr, jeu.get(), u"NOT"));
    EXPECT_EQ(jeu->GetPersistance(), static_cast<IPersistanceParametresBase*>(bloc.get()));
  }
  EXPECT_EQ(jeu->GetPersistance(), nullptr);

  Possede<TNetBase> copie(Construire<TNetBase>(0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               EtatsNetBase::Copie));
  Possede<TNetParametresBase> bloc(Construire<TNetParametresBase>(copie.get(), jeu.get(), u"NOT"));
  EXPECT_EQ(jeu->GetPersistance(), nullptr);
}

TEST(NetParametresBase, DictionaryRefusesTwoBlocksOfOneName) {
  Possede<TNetDonneeParametresBase> donnee(Construire<TNetDonneeParametresBase>(nullptr));
  EXPECT_EQ(donnee->GetNom(), u"PARAMBASE");
  donnee->AjouterNetParametresBase(CreerPossede<TNetParametresBase>(nullptr, nullptr, u"BRE"));
  donnee->AjouterNetParametresBase(nullptr);
  EXPECT_THROW(donnee->AjouterNetParametresBase(
                   CreerPossede<TNetParametresBase>(nullptr, nullptr, u"BRE")),
               EListError);
  EXPECT_EQ(donnee->GetDictionnaire().Nombre(), 1);
  EXPECT_NE(donnee->GetDictionnaire().GetParametre(u"BRE"), nullptr);
  EXPECT_EQ(donnee->GetDictionnaire().GetParametre(u"bre"), nullptr);
}

TEST(NetParametresBaseKelvra, OldNamesOfTheProductsBasesAreReadAsTodays) {
  struct Cas {
    const char* stocke;
    const char16_t* tag;
    std::vector<Byte> version;
    bool accepte;
  };
  const Cas cas[] = {
      {"TPS", u"ANNEE", {11, 5, 0, 0}, true},    {"TPS", u"ANNEE", {12, 0, 0, 0}, false},
      {"tps", u"ANNEE", {11, 0, 0, 0}, false},   // the old names are exact
      {"annee", u"ANNEE", {11, 0, 0, 0}, true},  // today's names are not
      {"LIBH", u"LIBL", {19, 9, 9, 0}, true},    {"LIBH", u"LIBL", {20, 0, 0, 0}, false},
      {"CFG", u"PCF", {19, 0, 0, 0}, true},      {"IDN", u"PID", {10, 0, 0, 0}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.stocke);
    Possede<TBaseEssai> base(Construire<TBaseEssai>());
    base->SetVersions(c.version, {20, 1});
    Possede<TNetParametresBaseKelvra> bloc(
        Construire<TNetParametresBaseKelvra>(base.get(), nullptr, String(c.tag)));
    Banc banc;
    banc.Chaine(c.stocke);
    banc.Debut();
    if (c.accepte) EXPECT_NO_THROW(bloc->Lire(banc.F.get()));
    else EXPECT_THROW(bloc->Lire(banc.F.get()), EExceptionLectureFichier);
  }
}

TEST(NetParametresBaseKelvra, TheFamilysUnitTakesItsVersionFromTheProductCode) {
  Possede<TBaseEssai> base(Construire<TBaseEssai>());
  Possede<TNetDonneeParametresBaseKel> donnee(Construire<TNetDonneeParametresBaseKel>(base.get()));
  EXPECT_EQ(donnee->GetVersion().Numeros, (std::vector<Byte>{11, 0, 0, 0}));
}

namespace {
class TBaseSession : public TNetBase {
  QL_CLASS(TBaseSession, TNetBase)

 public:
  TBaseSession() : TNetBase(0) {}
  void Ouvrir() override { ++Ouvertures; }
  Integer Ouvertures = 0;
};
}  // namespace

TEST(NetParametresBase, AChangeIsNeverRecordedButOpensTheSessionOfALoadedBase) {
  Possede<TBaseSession> base(Construire<TBaseSession>());
  Possede<TNetParametresBase> bloc(Construire<TNetParametresBase>(base.get(), nullptr, u"NOT"));
  EXPECT_TRUE(bloc->EnregistrementInutile());
  EXPECT_EQ(base->Ouvertures, 0);
  base->AjouterEtat(15);
  EXPECT_TRUE(bloc->EnregistrementInutile());
  EXPECT_EQ(base->Ouvertures, 1);
}

}  // namespace NetParametresBaseTests
