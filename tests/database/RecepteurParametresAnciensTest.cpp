// The school base's receiver of the old parameter layouts' values and sub-blocks.
#include <gtest/gtest.h>

#include "database/blocks/RecepteurParametresAnciensKel.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/NetException.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace RecepteurParametresAnciensTests {
using namespace ql::essai_jeux;

class TTablesRecepteurEssai : public TBaseXiKel {
  QL_CLASS(TTablesRecepteurEssai, TBaseXiKel)

 public:
  TTablesRecepteurEssai() : TBaseXiKel(0) {}
  void CreerTables() override {}
};

// A school base whose file had that version, its receiver and a reader over given bytes.
struct BancRecepteur {
  Possede<TTablesRecepteurEssai> Tables{Construire<TTablesRecepteurEssai>()};
  Possede<TNetBaseKel> Base;
  IRecepteurParametresAnciens* R = nullptr;
  explicit BancRecepteur(std::vector<Byte> version) {
    Tables->Reinitialiser();
    Base.reset(Construire<TNetBaseKel>(0, nullptr, nullptr, nullptr, nullptr, 0, Tables.get()));
    Base->SetVersionDonnees(Type_Version::FabriqueVersion({21, 0, 0, 0}, u""), true);
    Base->SetVersionFichier(Type_Version::FabriqueVersion(version, u""));
    R = Base->GetRecepteurParametresAnciens();
  }
  ~BancRecepteur() {
    Base.reset();
    Tables.reset();
  }
  // Reads one sub-block from the bytes; answers how many bytes it took.
  std::size_t SousBloc(TypeJeuParametres jeu, Integer numero, const Octets& octets) {
    TMemoryStream flux;
    flux.Write(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    R->LireSousBlocAncien(jeu, numero, f.get());
    return std::size_t(flux.GetPosition());
  }
};

TEST(RecepteurParametresAnciens, EverySchoolBaseHasOne) {
  BancRecepteur b({10});
  ASSERT_NE(b.R, nullptr);
  EXPECT_NE(dynamic_cast<TRecepteurParametresAnciensKel*>(b.R), nullptr);
  EXPECT_EQ(b.Base->GetRecepteurParametresAnciens(), b.R);  // kept
}

TEST(RecepteurParametresAnciens, CalendarDurationAndImportRecord) {
  namespace P = PlacesAnciennes;
  using J = TypeJeuParametres;
  BancRecepteur b({11, 2});
  TypeDomaine un, deux;
  un.Inclure(3);
  deux.Inclure(4);
  b.R->RecevoirValeur(J::Annee, P::Domaine1, TValeurAncienne::DeDomaine(un));
  b.R->RecevoirValeur(J::Annee, P::Domaine2, TValeurAncienne::DeDomaine(deux));
  EXPECT_EQ(b.Tables->ParametresAnnee->DomainesFrequences(TypeFrequencePlace::QZ1), un);
  EXPECT_EQ(b.Tables->ParametresAnnee->DomainesFrequences(TypeFrequencePlace::QZ2), deux);
  b.R->RecevoirValeur(J::Grille, P::DureeGrilleMinutes, TValeurAncienne::DeCardinal(55));
  EXPECT_DOUBLE_EQ(b.Tables->ParametresGrille->DureeSequence().Valeur(), 55.0 / 1440);
  b.R->RecevoirValeur(J::Grille, P::BlocB + 24, TValeurAncienne::DeMot(50));
  EXPECT_DOUBLE_EQ(b.Tables->ParametresGrille->DureeSequence().Valeur(), 50.0 / 1440);

  // The import record: the fields given replace the current ones, stored at the end only.
  TParametresTachesAuto& t = *b.Tables->ParametresTachesAuto;
  TypeParametresLectureAutoTym avant = t.GetParametresLectureAutoTym();
  avant.IgnorerGAEV = true;
  avant.DateGenerationTym[7] = TDateTime(45001);
  t.SetParametresLectureAutoTym(avant);
  b.R->RecevoirValeur(J::TachesAuto, P::LectureAutoTym + 0, TValeurAncienne::DeOctet(1));
  b.R->RecevoirValeur(J::TachesAuto, P::LectureAutoTym + 16, TValeurAncienne::DeCardinal(30));
  b.R->RecevoirValeur(J::TachesAuto, P::LectureAutoTym + 20, TValeurAncienne::DeTexte(u"/imports"));
  b.R->RecevoirValeur(J::TachesAuto, P::LectureAutoTym + 280 + 8 * 6, TValeurAncienne::DeDateHeure(TDateTime(45000)));
  EXPECT_EQ(t.GetParametresLectureAutoTym().RepertoireDeLecture, avant.RepertoireDeLecture);
  b.R->RecevoirValeur(J::TachesAuto, P::LectureAutoTymFin, TValeurAncienne::DeBooleen(true));
  const TypeParametresLectureAutoTym& apres = t.GetParametresLectureAutoTym();
  EXPECT_EQ(apres.FrequenceDActivation, TypeFrequenceDActivation(1));
  EXPECT_EQ(apres.IntervalleDImport, 30u);
  EXPECT_EQ(apres.RepertoireDeLecture, u"/imports");
  EXPECT_EQ(apres.DateGenerationTym[6], TDateTime(45000));
  EXPECT_EQ(apres.DateGenerationTym[7], TDateTime(45001));
  EXPECT_TRUE(apres.IgnorerGAEV);
  // A frequency outside the enumeration is refused.
  EXPECT_THROW(b.R->RecevoirValeur(J::TachesAuto, P::LectureAutoTym, TValeurAncienne::DeOctet(200)), ERangeError);
  // Values whose setting the sets do not name are dropped.
  EXPECT_NO_THROW(b.R->RecevoirValeur(J::Notation, P::BlocA + 12, TValeurAncienne::DeMot(3)));
}

TEST(RecepteurParametresAnciens, SubBlocksOfTheSetsBelow11) {
  using J = TypeJeuParametres;
  BancRecepteur b({10, 5});
  // The year: label (13-byte short string), then worked days and free half-days, converted.
  Octets libelle(13, '\0');
  libelle[0] = 4;
  libelle.replace(1, 4, "2009");
  EXPECT_EQ(b.SousBloc(J::Annee, 1, libelle), 13u);
  EXPECT_EQ(b.Tables->ParametresAnnee->AnneeScolaire(), u"2009");
  EXPECT_EQ(b.SousBloc(J::Annee, 3, Octets{1, 1, 0, 1, 1, 0, 0}), 7u);
  EXPECT_EQ(b.Tables->ParametresGrille->JoursOuvres(), (TypeJoursGrille{true, true, false, true, true, false, false}));
  // Free half-days: a worked day's pair is stored inverted; Tuesday's morning is free.
  Octets libres(14, '\1');
  libres[2] = 0;
  EXPECT_EQ(b.SousBloc(J::Annee, 4, libres), 14u);
  EXPECT_EQ(b.SousBloc(J::Annee, 5, Octets()), 0u);
  for (Cardinal colonne = 0; colonne < 7; ++colonne)
    EXPECT_EQ(b.Tables->ParametresGrille->JoursLibres()(TypeDemiJournee::Matin, colonne), colonne == 1) << colonne;
  // The diploma's two thresholds.
  EXPECT_EQ(b.SousBloc(J::Brevet, 1, U32(0x0A00) + U32(0x0B00)), 8u);
  EXPECT_EQ(b.Tables->ParametresBrevet->GetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_Avis), 0x0B00u);
  // The default service parameters, 11 raw bytes below 11.
  EXPECT_EQ(b.SousBloc(J::Configuration, 2, Octets(11, '\0')), 11u);
  EXPECT_FALSE(b.Tables->ParametresConfiguration->GetParametresServiceParDefaut().Drapeau(0));
  // The rights of mode 2 alone (a teacher file's second mode).
  Octets droits(24, '\0');
  droits[0] = 1;
  droits[12] = 3;
  EXPECT_EQ(b.SousBloc(J::Monoposte, 12, droits), 24u);
  EXPECT_TRUE(b.Tables->ParametresMonoposte->GetDroitsModeConsultation(1).Fonctions[0]);
  EXPECT_EQ(b.Tables->ParametresMonoposte->GetDroitsModeConsultation(1).SemainesAvant, 3u);
  // The identity's header and logo are read whole; a file may end inside the logo.
  EXPECT_EQ(b.SousBloc(J::Identite, 1, Octets(624, 'h') + "suite"), 624u);
  EXPECT_EQ(b.SousBloc(J::Identite, 2, U32(3) + "abc"), 7u);
  EXPECT_EQ(b.SousBloc(J::Identite, 2, U32(100) + "abc"), 7u);
  // A sub-block nobody knows cannot be passed over: the reading stops.
  EXPECT_THROW(b.SousBloc(J::Annee, 6, Octets(8, '\0')), EExceptionLectureFichier);
  EXPECT_THROW(b.SousBloc(J::Notation, 1, Octets(8, '\0')), EExceptionLectureFichier);
}

}  // namespace RecepteurParametresAnciensTests
