// The printing, single-user, site and statistics parameter sets and their blocks.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Impression.h"
#include "database/blocks/NetParametresKel_Monoposte.h"
#include "database/blocks/NetParametresKel_Site.h"
#include "database/blocks/NetParametresKel_Statistiques.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Site.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "platform/crypto/Cryptage.h"
#include "platform/rtl/Exception.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresImpressionSitesTests {
using namespace ql::essai_jeux;

TEST(ParametresStatistiques, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresStatistiques;
  BancJeu<J, TNetParametresStatistiques> b;
  const bool prof = b.Jeu->GetCompterTrousAutourDPProf();
  const bool classe = b.Jeu->GetCompterTrousAutourDPClasse();
  VerifierJeu<J, TNetParametresStatistiques>({
      {"teachers", [prof](J& j) { j.SetCompterTrousAutourDPProf(!prof); }, 0, {u""}},
      {"classes", [classe](J& j) { j.SetCompterTrousAutourDPClasse(!classe); }, 1, {u""}},
  });
}

TEST(ParametresSite, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresSite;
  VerifierJeu<J, TNetParametresSite>({
      {"kind", [](J& j) { j.SetGenreActivation(TypeGenreActivation::SurPauses); }, 0, {u""}},
      {"pause 2 on", [](J& j) { j.SetActivationPause2(true); }, 1, {u"PAU", u"ACT"}},
      {"pause 3 place", [](J& j) { j.SetPositionPause3(6); }, 2, {u"PAU", u"POS"}},
      {"teachers", [](J& j) { j.SetMaxChangementsProfs(5); }, 3, {u"GRES", u"MAX"}},
      {"pupils", [](J& j) { j.SetMaxChangementsEleves(4); }, 3, {u"GRES", u"MAX"}},
  });
}

TEST(ParametresSite, ResetFollowsThePlacesOfTheDayAndReplayRefusesBadIndexes) {
  struct Cas {
    Cardinal Places, P2, P3, Max;
  } cas[] = {{0, 1, 1, 3}, {1, 1, 1, 3}, {3, 1, 2, 2}, {4, 2, 3, 3}, {20, 10, 19, 3}};
  BancJeu<TParametresSite, TNetParametresSite> b;
  for (const Cas& c : cas) {
    b.Jeu->Initialiser(c.Places);
    EXPECT_EQ(b.Jeu->GetPositionPause(1), 1u);
    EXPECT_EQ(b.Jeu->GetPositionPause(2), c.P2) << c.Places;
    EXPECT_EQ(b.Jeu->GetPositionPause(3), c.P3) << c.Places;
    EXPECT_EQ(b.Jeu->GetMaxChangementsProfs(), c.Max) << c.Places;
    EXPECT_EQ(b.Jeu->GetMaxChangementsEleves(), c.Max) << c.Places;
    EXPECT_FALSE(b.Jeu->GetActivationPause(2));
  }
  EXPECT_TRUE(b.P->Ordres.empty());
  TDictionnaireParametres d;
  d.AddOrSetValue(u"PAU", TParametresBase::CreerParametreCardinal(4, u"PAU").get());
  d.AddOrSetValue(u"ACT", TParametresBase::CreerParametreBooleen(true, u"ACT").get());
  EXPECT_THROW(b.Jeu->AppliquerParametre(1, d), ERangeError);
  TDictionnaireParametres g;
  g.AddOrSetValue(u"GRES", TParametresBase::CreerParametreCardinal(2, u"GRES").get());
  g.AddOrSetValue(u"MAX", TParametresBase::CreerParametreCardinal(9, u"MAX").get());
  EXPECT_THROW(b.Jeu->AppliquerParametre(3, g), ERangeError);
  EXPECT_TRUE(b.P->Ordres.empty());
}

TEST(ParametresImpression, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresImpression;
  using R = TMethodesOptionsImpressionServiceReleve;
  using B = TMethodesOptionsImpressionServiceBulletin;
  VerifierJeu<J, TNetParametresImpression>({
      {"average", [](J& j) { j.SetImprimerMoyenneGenerale(false); }, 0, {u""}},
      {"alarm", [](J& j) { j.SetImpressionAlarmeSurNombrePages(true); }, 1, {u""}},
      {"threshold", [](J& j) { j.SetImpressionSeuilAlarmeSurNombrePages(50); }, 2, {u""}},
      {"transcript sub-service",
       [](J& j) { j.SetParamImpServicesReleve(true, R::Plein(), R::CardinalEnEnsemble(3)); }, 3,
       {u"ROISS"}},
      {"transcript packed", [](J& j) { j.SetParamImpServicesReleve(0x000301u); }, 3,
       {u"RIA", u"ROIS"}},
      {"report card", [](J& j) { j.SetParamImpBulletin(false, B::CardinalEnEnsemble(0x100), B::Plein()); },
       4, {u"BIA", u"BOIS"}},
  });
  BancJeu<J, TNetParametresImpression> b;
  EXPECT_EQ(B::EnsembleEnCardinal(b.Jeu->GetOptionsServiceBulletin()), 511u);
  EXPECT_EQ(R::EnsembleEnCardinal(b.Jeu->GetOptionsSousServiceReleve()), 255u);
  // Two canaries in a row between the two option groups.
  EXPECT_EQ(b.Bloc(), Chaine("IMP") + Bool(true) + Bool(false) + U32(100) + Canary + Bool(true) +
                          U32(255) + U32(255) + Canary + Canary + Bool(true) + U32(511) +
                          U32(511) + Canary);
}

TypeMotDePasseCrypte MotDePasse(const char16_t* texte) {
  TypeMotDePasseCrypte m;
  CrypterMotDePasse(m, texte);
  return m;
}

TEST(ParametresMonoposte, PasswordOrdersCarryTheScrambledFormAndRightsNone) {
  BancJeu<TParametresMonoposte, TNetParametresMonoposte> b;
  const Octets defaut = b.Bloc();
  const TypeMotDePasseCrypte secret = MotDePasse(u"Secret");
  b.Jeu->SetMotDePasseMode(2, secret);
  ASSERT_EQ(b.P->Ordres.size(), 1u);
  EXPECT_EQ(b.P->Ordres[0].Identifiant, 1);
  TDictionnaireParametres d;
  Remplir(d, b.P->Ordres[0].Valeurs);
  EXPECT_EQ(d.GetChaine(u""), MotDePasseCrypteEnHexa(secret));
  EXPECT_EQ(d.GetChaine(u"").find(u"SECRET"), String::npos);
  // Equal value, unknown mode: nothing.
  b.Jeu->SetMotDePasseMode(2, secret);
  b.Jeu->SetMotDePasseMode(3, MotDePasse(u"x"));
  EXPECT_EQ(b.P->Debuts, 1);
  EXPECT_EQ(b.P->Ordres.size(), 1u);
  // Rights: the rollback copy and the store, no order.
  TypeDroitsModeConsultation droits = b.Jeu->GetDroitsModeConsultation(1);
  droits.Fonctions[8] = true;
  droits.SemainesAvant = 2;
  b.Jeu->SetDroitsModeConsultation(1, droits);
  TypeDroitsEtendusModeConsultation etendus;
  etendus.Valeur1 = 7;
  b.Jeu->SetDroitsEtendusModeConsultation(0, etendus);
  b.Jeu->SetDroitsModeConsultation(5, droits);
  EXPECT_EQ(b.P->Debuts, 3);
  EXPECT_EQ(b.P->Ordres.size(), 1u);
  // The orders are never applied back.
  BancJeu<TParametresMonoposte, TNetParametresMonoposte> rejoue;
  rejoue.Jeu->AppliquerParametre(1, d);
  EXPECT_EQ(rejoue.Bloc(), defaut);

  // Block round trip; reading equal values changes nothing.
  const Octets change = b.Bloc();
  BancJeu<TParametresMonoposte, TNetParametresMonoposte> relu;
  LireBloc(*relu.Net, change);
  EXPECT_EQ(relu.Bloc(), change);
  const Integer debuts = relu.P->Debuts;
  LireBloc(*relu.Net, change);
  EXPECT_EQ(relu.P->Debuts, debuts);
  // Rollback through the block.
  TDictionnaireNetParametresBase dictionnaire;
  auto* net = Construire<TNetParametresMonoposte>(nullptr, relu.Jeu.get());
  dictionnaire.AjouterNetParametresBase(Possede<TNetParametresBase>(net));
  relu.Jeu->SetPersistance(relu.P.get());
  Possede<TInfosRollbackParametresBase> infos(Construire<TInfosRollbackParametresBase>(&dictionnaire));
  infos->AddBackupSiNecessaire(net);
  relu.Jeu->SetMotDePasseMode(1, MotDePasse(u"autre"));
  infos->Rollback();
  EXPECT_EQ(BlocDe(*net), change);
}

TEST(ParametresMonoposte, DefaultsAndTheAbsenceFlagsOfTheBlock) {
  BancJeu<TParametresMonoposte, TNetParametresMonoposte> b;
  const TypeDroitsModeConsultation& m1 = b.Jeu->GetDroitsModeConsultation(0);
  EXPECT_TRUE(m1.Fonctions[0] && m1.Fonctions[6] && m1.Absences[0]);
  EXPECT_EQ(m1.SemainesApres, 1u);
  EXPECT_FALSE(b.Jeu->GetDroitsModeConsultation(1).Fonctions[0]);
  EXPECT_EQ(b.Jeu->GetDroitsEtendusModeConsultation(1).Valeur2, 1u);
  // Flags true, false, true are written true, false, false.
  TypeDroitsModeConsultation d = m1;
  d.Absences[0] = true;
  d.Absences[1] = false;
  d.Absences[2] = true;
  b.Jeu->SetDroitsModeConsultation(0, d);
  const Octets bloc = b.Bloc();
  const std::size_t debut = Chaine("MON").size() + 1 + 56;
  EXPECT_EQ(bloc.substr(debut + 9 + 8, 3), Bool(true) + Bool(false) + Bool(false));
}

}  // namespace ParametresImpressionSitesTests

namespace ParametresImpressionSitesTests {
using namespace ql::essai_jeux;

TEST(ParametresSite, TimetablingBaseBefore16HoldsAFixedRecordWithoutName) {
  for (const auto& [version, nom] : {std::pair{std::vector<Byte>{15, 9}, false}, std::pair{std::vector<Byte>{16, 0, 0, 0}, true}}) {
    BancJeu<TParametresSite, TNetParametresSite> b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(2, std::vector<Byte>(version)));
    Possede<TNetParametresSite> net(Construire<TNetParametresSite>(base.get(), b.Jeu.get()));
    Octets octets;
    if (nom) {
      octets = Chaine("SIT") + U32(2) + Bool(true) + U32(3) + Bool(false) + U32(5) + Bool(true) + U32(7) + U32(11) +
               U32(13);
    } else {
      octets = Octets{'\2', '\0', '\0', '\0'};
      octets += Bool(true) + Octets(3, '\0') + U32(3) + Bool(false) + Octets(3, '\0') + U32(5);
      octets += Bool(true) + Octets(3, '\0') + U32(7) + U32(0xFFFFFFFF) + U32(11) + U32(13);
    }
    LireBloc(*net, octets);
    const TParametresSite& j = *b.Jeu;
    EXPECT_EQ(j.GetGenreActivation(), TypeGenreActivation::SurPauses);
    EXPECT_TRUE(j.GetActivationPause(1));
    EXPECT_FALSE(j.GetActivationPause(2));
    EXPECT_EQ(j.GetPositionPause(2), 5u);
    EXPECT_EQ(j.GetPositionPause(3), 7u);
    EXPECT_EQ(j.GetMaxChangementsProfs(), 11u);
    EXPECT_EQ(j.GetMaxChangementsEleves(), 13u);
  }
}

// A rights record in its 24-byte form: functions 0 and 8, 2 weeks before, 3 after, flags
// true, false, true.
Octets DroitsBruts() {
  Octets d(24, '\0');
  d[0] = 1;
  d[8] = 1;
  d[12] = 2;
  d[16] = 3;
  d[20] = 1;
  d[22] = 1;
  return d;
}

void VerifierDroitsBruts(const TypeDroitsModeConsultation& d) {
  EXPECT_TRUE(d.Fonctions[0]);
  EXPECT_FALSE(d.Fonctions[1]);
  EXPECT_TRUE(d.Fonctions[8]);
  EXPECT_EQ(d.SemainesAvant, 2u);
  EXPECT_EQ(d.SemainesApres, 3u);
  EXPECT_TRUE(d.Absences[0]);
  EXPECT_FALSE(d.Absences[1]);
  EXPECT_TRUE(d.Absences[2]);
}

TEST(ParametresMonoposte, OlderLayouts) {
  using J = TParametresMonoposte;
  TypeMotDePasseCrypte m1, m2;
  CrypterMotDePasse(m1, u"UN");
  CrypterMotDePasse(m2, u"DEUX");
  const auto brut = [](const TypeMotDePasseCrypte& m) {
    return Octets(reinterpret_cast<const char*>(m.FValeurCryptee.data()), 28);
  };
  {
    // A product base before 20: flag, password, rights, password, rights; no mark, no extended
    // records.
    BancJeu<J, TNetParametresMonoposte> b;
    TypeDroitsEtendusModeConsultation etendus = b.Jeu->GetDroitsEtendusModeConsultation(1);
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{19, 9}));
    Possede<TNetParametresMonoposte> net(Construire<TNetParametresMonoposte>(base.get(), b.Jeu.get()));
    LireBloc(*net, Chaine("MON") + Bool(true) + brut(m1) + DroitsBruts() + brut(m2) + DroitsBruts());
    EXPECT_EQ(DecrypterMotDePasse(b.Jeu->GetMotDePasseMode(1)), u"UN");
    EXPECT_EQ(DecrypterMotDePasse(b.Jeu->GetMotDePasseMode(2)), u"DEUX");
    VerifierDroitsBruts(b.Jeu->GetDroitsModeConsultation(1));
    EXPECT_EQ(b.Jeu->GetDroitsEtendusModeConsultation(1).Valeur1, etendus.Valeur1);
  }
  {
    // Another product's base reads the current layout whatever its version.
    BancJeu<J, TNetParametresMonoposte> modele;
    modele.Jeu->SetMotDePasseMode(2, m2);
    const Octets courant = modele.Bloc();
    BancJeu<J, TNetParametresMonoposte> b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(2, std::vector<Byte>{12}));
    Possede<TNetParametresMonoposte> net(Construire<TNetParametresMonoposte>(base.get(), b.Jeu.get()));
    LireBloc(*net, courant);
    EXPECT_EQ(DecrypterMotDePasse(b.Jeu->GetMotDePasseMode(2)), u"DEUX");
  }
  {
    // The oldest records: 16-byte passwords, each a length byte and the older scrambled text.
    const auto ancien = [](const char* texte) {
      Octets o(16, '\0');
      o[0] = 15;
      BrouillerVersBloc(texte, std::strlen(texte), o.data() + 1, 15, true);
      return o;
    };
    BancJeu<J, TNetParametresMonoposte> b;
    TMemoryStream flux;
    Octets vide(16, '\0');  // length 0: no password
    vide[5] = 'x';           // bytes past the length are not the password's
    const Octets octets = ancien("abc") + DroitsBruts() + vide + DroitsBruts();
    flux.Write(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    b.Net->LireMotsDePasseEtDroits16(f.get());
    EXPECT_EQ(DecrypterMotDePasse(b.Jeu->GetMotDePasseMode(1)), u"ABC");
    EXPECT_EQ(DecrypterMotDePasse(b.Jeu->GetMotDePasseMode(2)), u"");
    VerifierDroitsBruts(b.Jeu->GetDroitsModeConsultation(0));
    VerifierDroitsBruts(b.Jeu->GetDroitsModeConsultation(1));
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  }
}

}  // namespace ParametresImpressionSitesTests

namespace ParametresImpressionSitesTests {

TEST(ParametresImpression, ProductBaseBefore11HoldsFixedOptionRecords) {
  using Releve = TMethodesOptionsImpressionServiceReleve;
  using Bulletin = TMethodesOptionsImpressionServiceBulletin;
  // Transcript: options 1 (first set) and 7 (second set), flag on.
  Octets releve(17, '\0');
  releve[2] = 1;
  releve[15] = 1;
  releve[16] = 1;
  // Report card: option 0 (both sets), the flag off, option 7 (first) and 8 (second).
  Octets bulletin(19, '\0');
  bulletin[0] = bulletin[1] = 1;
  bulletin[15] = 1;
  bulletin[18] = 1;
  const Octets tete = Chaine("IMP") + Bool(true) + Bool(true) + U32(40) + Canary;
  for (bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "this edition's base" : "product base");
    BancJeu<TParametresImpression, TNetParametresImpression> b;
    Possede<TBaseVersionEssai> base(edition ? Construire<TBaseVersionQuillaryEssai>(3, std::vector<Byte>{10, 4})
                                            : Construire<TBaseVersionEssai>(3, std::vector<Byte>{10, 4}));
    Possede<TNetParametresImpression> net(Construire<TNetParametresImpression>(base.get(), b.Jeu.get()));
    LireBloc(*net, tete + (edition ? Octets() : releve) + Canary + Canary + bulletin + Canary);
    const TParametresImpression& j = *b.Jeu;
    EXPECT_EQ(j.GetImpressionSeuilAlarmeSurNombrePages(), 40u);
    if (edition) {  // the transcript options as they were
      BancJeu<TParametresImpression, TNetParametresImpression> defaut;
      EXPECT_EQ(j.GetImprimerAnnotationReleve(), defaut.Jeu->GetImprimerAnnotationReleve());
      EXPECT_EQ(j.GetOptionsServiceReleve(), defaut.Jeu->GetOptionsServiceReleve());
    } else {
      EXPECT_TRUE(j.GetImprimerAnnotationReleve());
      EXPECT_EQ(Releve::EnsembleEnCardinal(j.GetOptionsServiceReleve()), 0x02u);
      EXPECT_EQ(Releve::EnsembleEnCardinal(j.GetOptionsSousServiceReleve()), 0x80u);
    }
    EXPECT_FALSE(j.GetImprimerAnnotationBulletin());
    EXPECT_EQ(Bulletin::EnsembleEnCardinal(j.GetOptionsServiceBulletin()), 0x81u);
    EXPECT_EQ(Bulletin::EnsembleEnCardinal(j.GetOptionsSousServiceBulletin()), 0x101u);
  }
}

}  // namespace ParametresImpressionSitesTests
