#include "foundation/Demarrage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/containers/Times.h"
#include "foundation/core/Instanciateur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/stores/DbgLogger.h"
#include "foundation/stores/GlobalesTravail.h"
#include "foundation/stores/Logger.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Units.h"

using namespace ql;

namespace DemarrageTests {
namespace {

// The foundation units that prepare process-wide state when the process starts.
const char* const UnitesDemarrees[] = {
    "OptionsLibrairies",     "FSComplet",
    "FSElements",            "FSTraceInfoInvocation",
    "ExceptionSerialisable", "Resultat",
    "NetException",          "Erreur",
    "BaseSerializer",        "BaseStringRepr",
    "BaseComparer",          "FluxSerialisable",
    "Times",                 "ArrayOfNumero",
    "OptionsWrapperLibrairies", "OptionsWrapperCommunProduits",
    "OptionsWrapperCommunProduitsFichiersInternet", "OptionsCommunProduitsFichiersInternet",
    "Logger",                "DbgLogger",
    "GlobalesTravail",
};

IPtr<IMetaInfo> MetaInfo(const char16_t* nom) {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoParNom(nom);
}

// What the start-up of the registries and loggers creates, all or nothing.
struct EtatRegistres {
  bool Comparateurs, Serialiseurs, TextesTypes, Loggers, DebugLogger;
  bool Tous() const { return Comparateurs && Serialiseurs && TextesTypes && Loggers && DebugLogger; }
  bool Aucun() const {
    return !Comparateurs && !Serialiseurs && !TextesTypes && !Loggers && !DebugLogger;
  }
  static EtatRegistres Actuel() {
    return {TInfosGlobalesComparateurs::RegistreCree(), TInfosGlobalesSerialiseurs::RegistreCree(),
            TInfosGlobalesStringRepr::RegistreCree(), Logger::Loggers() != nullptr,
            DbgLogger::DebugLogger() != nullptr};
  }
};

std::vector<std::string>* gJournal = nullptr;
void Noter(const char* quoi, bool vrai) {
  gJournal->push_back(std::string(quoi) + (vrai ? "=oui" : "=non"));
}

}  // namespace

TEST(Demarrage, EveryFoundationUnitHasStarted) {
  for (const char* nom : UnitesDemarrees) EXPECT_TRUE(UniteDemarree(nom)) << nom;
}

TEST(Demarrage, RegistriesHoldTheStartUpEntries) {
  // Entries placed at start-up win over the rules by kind and size.
  const TComparateur_ cardinal = BaseComparer::GetComparateurType(TypeInfoOf<Cardinal>(), 4);
  EXPECT_EQ(cardinal, &TBaseComparer::ComparerCardinal);
  const Cardinal grand = 0x80000000u, un = 1;
  EXPECT_EQ(cardinal(&grand, &un), 1);
  EXPECT_EQ(BaseComparer::GetComparateurType(TypeInfoOf<TDateTime>(), 8), &TBaseComparer::ComparerDate);
  EXPECT_EQ(BaseComparer::GetComparateurType(TypeInfoOf<Int64>(), 8), &TBaseComparer::ComparerInt64);
  EXPECT_EQ(BaseComparer::GetComparateurType(TypeInfoOf<TGUID>(), 16), &TBaseComparer::ComparerTGUID);

  const TSerialiseur_ mot = BaseSerializer::GetSerialiseurType(TypeInfoOf<Word>(), 2);
  EXPECT_EQ(mot, &TBaseSerialiseur::SerialiserWord);
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  Word valeur = 0x1234;
  mot(false, &valeur, *f);
  EXPECT_EQ(std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize()),
            (std::vector<Byte>{0x34, 0x12}));
}

TEST(Demarrage, SerialisableClassesAreDeclared) {
  for (const char16_t* nom : {u"TFSComplet", u"TFSElements", u"TFSTraceInfoInvocation"})
    EXPECT_TRUE(MetaInfo(nom)) << StringToUtf8(nom);
  // Re-created by name by a reader.
  for (const char16_t* nom :
       {u"EExceptionSerialisable", u"EResultat", u"EResultatAnnulation",
        u"EExceptionArretServeurNecessaire", u"TErreur", u"TErreurAnnulation", u"TFluxSerialisable",
        u"TArrayOfNumero"})
    EXPECT_TRUE(Supports<IInstanciateur>(MetaInfo(nom).get())) << StringToUtf8(nom);
}

TEST(Demarrage, ValuesTakeTheirStartUpSettings) {
  EXPECT_EQ(Times::CarHeures, u'h');
  EXPECT_EQ(Times::ChaineMinutes, u"mn");
  EXPECT_EQ(Times::CarSecondes, u's');
  EXPECT_EQ(GlobalesTravail::CouleurNeutre, TColor(0x808080));
  EXPECT_TRUE(EtatRegistres::Actuel().Tous());
}

namespace {

// Stops every unit, starts them again between two probes, stops them again; the exit code
// tells whether the probes saw what they should.
[[noreturn]] void CycleArretRedemarrage() {
  std::vector<std::string> journal;
  gJournal = &journal;
  ArreterUnites();
  Noter("arret:aucun", EtatRegistres::Actuel().Aucun());
  DeclarerUnite({"SondeAvant",
                 [] { Noter("avant:init:aucun", EtatRegistres::Actuel().Aucun()); },
                 [] { Noter("avant:fin:aucun", EtatRegistres::Actuel().Aucun()); }});
  foundation::DeclarerUnites();
  DeclarerUnite({"SondeApres",
                 [] { Noter("apres:init:tous", EtatRegistres::Actuel().Tous()); },
                 [] { Noter("apres:fin:tous", EtatRegistres::Actuel().Tous()); }});
  DemarrerUnites();
  Noter("redemarre:cardinal",
        BaseComparer::GetComparateurType(TypeInfoOf<Cardinal>(), 4) ==
            &TBaseComparer::ComparerCardinal);
  Noter("redemarre:erreur", Supports<IInstanciateur>(MetaInfo(u"TErreur").get()));
  ArreterUnites();
  const std::vector<std::string> attendu{
      "arret:aucun=oui",     "avant:init:aucun=oui",   "apres:init:tous=oui",
      "redemarre:cardinal=oui", "redemarre:erreur=oui", "apres:fin:tous=oui",
      "avant:fin:aucun=oui"};
  std::string texte;
  for (const std::string& s : journal) texte += s + " ";
  std::fprintf(stderr, "%s\n", texte.c_str());
  std::fflush(stderr);
  // Nothing else of the process may run once its units have stopped.
  std::_Exit(journal == attendu ? 0 : 1);
}

}  // namespace

// The shut-down undoes the start-up in reverse: a unit declared before the foundation finishes
// after every foundation unit has released its state; one declared after finishes first, while
// everything is still there. Run in a child process: the shut-down is process-wide.
TEST(DemarrageDeathTest, ShutDownReleasesInReverseAndRestartRebuilds) {
  EXPECT_EXIT(CycleArretRedemarrage(), ::testing::ExitedWithCode(0),
              "arret:aucun=oui .*apres:fin:tous=oui avant:fin:aucun=oui");
}

}  // namespace DemarrageTests
