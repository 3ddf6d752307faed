// Small parameter blocks against bytes written out by hand: each set changed away from its
// defaults writes exactly these bytes, and reading them into a fresh set writes them again.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_AbsenceEleve.h"
#include "database/blocks/NetParametresKel_DEP.h"
#include "database/blocks/NetParametresKel_ExportNotanet.h"
#include "database/blocks/NetParametresKel_Identite.h"
#include "database/blocks/NetParametresKel_Previsionnel.h"
#include "database/blocks/NetParametresKel_Propriete.h"
#include "database/blocks/NetParametresKel_Statistiques.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace BlocsOctetsTests {
using namespace ql::essai_jeux;

template <typename TJeu, typename TNet>
void Verifier(const std::function<void(TJeu&)>& changer, const Octets& attendu) {
  BancJeu<TJeu, TNet> b;
  changer(*b.Jeu);
  EXPECT_EQ(b.Bloc(), attendu);
  BancJeu<TJeu, TNet> relu;
  LireBloc(*relu.Net, attendu);
  EXPECT_EQ(relu.Bloc(), attendu);
}

Octets JoursFermetureVides() {
  Possede<TArrayDemiJourOfTDateTime> vide(Construire<TArrayDemiJourOfTDateTime>(false));
  TMemoryStream flux;
  {
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    vide->Serialiser(f.get(), nullptr);
  }
  return Octets(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
}

TEST(BlocsOctets, SmallBlocks) {
  const struct {
    const char* Nom;
    std::function<void()> Verifier;
  } cas[] = {
      {"ABS",
       [] {
         Verifier<TParametresAbsenceEleve, TNetParametresAbsenceEleve>(
             [](TParametresAbsenceEleve& j) {
               j.SetDemiJourneeBruteBulletin(true);
               j.SetReglementAbsenceAuto(false);
               j.SetModeleMotifInconnu(4, 5, 6, 7);
               j.SetPriseEnCompteCoursCalculDansDJ(true);
               j.SetSaisieAbsOuverteAutorisee(false);
               j.SetDureeRetardDefaut(12);
               j.SetAutorisationProfASupprimerAbsenceVS(true);
               j.SetSaisieAbsDElevesEnStageAutorise(false);
               j.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
             },
             Chaine("ABS") + Bool(true) + Bool(false) + U32(4) + U32(5) + U32(6) + U32(7) + Bool(true) +
                 Bool(false) + U32(12) + Bool(true) + Bool(false) + Bool(true));
       }},
      {"EXP",
       [] {
         Verifier<TParametresExportNotanet, TNetParametresExportNotanet>(
             [](TParametresExportNotanet& j) {
               j.SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees::ExportSouple);
               j.SetOptionExportMMFacultative(true);
             },
             Chaine("EXP") + U32(2) + Bool(true));
       }},
      {"STAT",
       [] {
         Verifier<TParametresStatistiques, TNetParametresStatistiques>(
             [](TParametresStatistiques& j) {
               j.SetCompterTrousAutourDPProf(false);
               j.SetCompterTrousAutourDPClasse(true);
             },
             Chaine("STAT") + Bool(false) + Bool(true));
       }},
      {"PRV",
       [] {
         Verifier<TParametresPrevisionnel, TNetParametresPrevisionnel>(
             [](TParametresPrevisionnel& j) {
               TypePreferencesPrev p{};
               p.CalculParClassePrev = true;
               p.ColsMasquees = TypeOptionsColService{TypeOptionColService::ColServiceME,
                                                      TypeOptionColService::ColServiceHeuresGEP};
               p.DateRecup = TDateTime(45000.5);
               j.SetPreferences(p);
               j.SetAffecterServicesSansDiscipline(true);
               j.SetTenirCompteIndisposRepartition(false);
               j.SetTotalDGH(12.5);
               j.SetTotalHS(3.25);
               j.SetNombreElevesParClasseParDefaut(28);
               j.SetNombreElevesParGroupeParDefaut(14);
             },
             Chaine("PRV") + Bool(true) + U32(0x6) + Reel(45000.5) + Bool(true) + Bool(false) + Reel(12.5) +
                 Reel(3.25) + U32(28) + U32(14));
       }},
      {"DEP",
       [] {
         Verifier<TParametresDEP, TNetParametresDEP>(
             [](TParametresDEP& j) {
               j.SetSeuilDEP(2.5);
               j.SetNbDemiJourneesOuvrees(17);
             },
             Chaine("DEP") + Reel(2.5) + Canary + JoursFermetureVides() + Canary + U32(17));
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Verifier();
  }
}

// Older bases: the absence block without its two internship flags before 21; the statistics
// export's block only its name before 20 (its values were in the year's block then).
TEST(BlocsOctets, OlderVersions) {
  {
    BancJeu<TParametresAbsenceEleve, TNetParametresAbsenceEleve> b;
    b.Jeu->SetSaisieAbsDElevesEnStageAutorise(true);
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{20, 9}));
    Possede<TNetParametresAbsenceEleve> net(Construire<TNetParametresAbsenceEleve>(base.get(), b.Jeu.get()));
    LireBloc(*net, Chaine("ABS") + Bool(true) + Bool(true) + U32(1) + U32(2) + U32(3) + U32(4) + Bool(true) +
                       Bool(true) + U32(9) + Bool(true));
    EXPECT_EQ(b.Jeu->GetDureeRetardDefaut(), 9u);
    EXPECT_EQ(b.Jeu->GetSMSTypeRetardDeMotifInconnu(), 4u);
    EXPECT_TRUE(b.Jeu->GetSaisieAbsDElevesEnStageAutorise());  // kept
    net.reset();
  }
  {
    BancJeu<TParametresDEP, TNetParametresDEP> b;
    b.Jeu->SetSeuilDEP(2.5);
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{19, 0}));
    Possede<TNetParametresDEP> net(Construire<TNetParametresDEP>(base.get(), b.Jeu.get()));
    LireBloc(*net, Chaine("DEP"));
    EXPECT_EQ(b.Jeu->GetSeuilDEP(), 2.5);
    net.reset();
  }
}

// A transaction's copy is written in today's layout: read back in a base whose file had an older
// version, it is read in today's layout too (the older layout would misread it).
template <typename TJeu, typename TNet>
void VerifierCopie(Integer code, std::vector<Byte> version, const std::function<void(TJeu&, int)>& changer) {
  BancJeu<TJeu, TNet> b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(code, version));
  TDictionnaireNetParametresBase dictionnaire;
  TNet* net = Construire<TNet>(base.get(), b.Jeu.get());
  dictionnaire.AjouterNetParametresBase(Possede<TNetParametresBase>(net));
  b.Jeu->SetPersistance(b.P.get());
  changer(*b.Jeu, 1);
  const Octets avant = BlocDe(*net);
  Possede<TInfosRollbackParametresBase> infos(Construire<TInfosRollbackParametresBase>(&dictionnaire));
  infos->AddBackupSiNecessaire(net);
  changer(*b.Jeu, 2);
  ASSERT_NE(BlocDe(*net), avant);
  infos->Rollback();
  EXPECT_EQ(BlocDe(*net), avant);
  EXPECT_FALSE(net->LectureCopie());
}

TEST(BlocsOctets, RollbackCopiesOfBasesReadFromOlderFiles) {
  for (const auto& [code, version] : std::vector<std::pair<Integer, std::vector<Byte>>>{
           {3, {19, 0}}, {2, {15, 0}}, {3, {10, 0}}}) {
    SCOPED_TRACE(code * 100 + version[0]);
    VerifierCopie<TParametresIdentite, TNetParametresIdentite>(code, version, [](TParametresIdentite& j, int n) {
      TMemoryStream image;
      image.Write(n == 1 ? "BM11" : "BM22", 4);
      j.SetBitmapCachet(&image);
      j.SetBitmapSignature(&image);
    });
    VerifierCopie<TParametresPropriete, TNetParametresPropriete>(code, version, [](TParametresPropriete& j, int n) {
      j.SetNomBaseVerdane(n == 1 ? u"Nord" : u"Sud");
      j.SetIdentProfesseurProprietaire(Cardinal(n));
    });
  }
}

}  // namespace BlocsOctetsTests
