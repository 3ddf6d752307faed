#include "engine/versions/NetFichierParametresKelvra.h"

#include <gtest/gtest.h>

#include "engine/base/NetParametresKel_Quillary.h"
#include "foundation/values/NetException.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

using namespace ql;

namespace NetFichierParametresKelvraTests {
using namespace ql::essai_parametres;
namespace {

using Evenements = std::vector<std::string>;

// A few test blocks, registered out of order.
template <typename Base>
Possede<Base> BaseAvecBlocs() {
  Possede<Base> base(Construire<Base>());
  base->AjouterBloc(u"NOT", 3);
  base->AjouterBloc(u"PROP", 1);
  base->AjouterBloc(u"ANNEE", 2);
  base->SetVersions({20, 1, 2, 0}, {20, 1, 2, 0});
  return base;
}

Possede<TNetFichierParametresKelvra> Fichier(TNetBase* base) {
  return CreerPossede<TNetFichierParametresKelvra>(base, nullptr);
}

}  // namespace

TEST(NetFichierParametresKelvra, CurrentOrderWrittenAndReadBack) {
  auto base = BaseAvecBlocs<TBaseEssai>();
  auto fichier = Fichier(base.get());
  EXPECT_EQ(fichier->GetExtension(), u".ver");
  Banc banc;
  IPtr<IErreur> erreur;
  fichier->EcrireParametres(banc.F.get(), erreur);
  EXPECT_EQ(erreur, nullptr);
  // PROP, ANNEE, NOT: the current order, whatever the order of registration.
  Banc attendu;
  attendu.Chaine("PROP");
  attendu.U32(1);
  attendu.Chaine("ANNEE");
  attendu.U32(2);
  attendu.Chaine("NOT");
  attendu.U32(3);
  EXPECT_EQ(banc.Ecrits(), attendu.Ecrits());

  base->GetEvenements().Event<TNotifFinLireParametres>().Add(
      TNotifFinLireParametres(base.get(), &TBaseEssai::SurFinLecture));
  static_cast<TBlocEssai*>(base->GetNetParametres(u"PROP"))->Valeur = 0;
  banc.Debut();
  fichier->LireParametres(banc.F.get(), erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_TRUE(banc.ToutLu());
  EXPECT_EQ(static_cast<TBlocEssai*>(base->GetNetParametres(u"PROP"))->Valeur, 1u);
  EXPECT_EQ(base->J.Evenements, (Evenements{"PROP", "ANNEE", "NOT", "fin", "apres"}));
  EXPECT_EQ(base->VersionDonnee.Numeros, (std::vector<Byte>{20, 1, 2, 0}));
}

TEST(NetFichierParametresKelvra, TheTeachersSetComesLastOnlyWithTheHook) {
  auto base = BaseAvecBlocs<TBaseEssaiQuillary>();
  // Without a registration the hook has no block yet.
  EXPECT_EQ(base->GetNetParametresQuillary(), nullptr);
  base->EnregistrerParametresQuillary();
  Banc banc;
  IPtr<IErreur> erreur;
  Fichier(base.get())->EcrireParametres(banc.F.get(), erreur);
  Banc attendu;
  for (auto [tag, v] : {std::pair{"PROP", 1u}, {"ANNEE", 2u}, {"NOT", 3u}}) {
    attendu.Chaine(tag);
    attendu.U32(v);
  }
  attendu.Chaine("QUILLARY");
  EXPECT_EQ(banc.Ecrits(), attendu.Ecrits());
  banc.Debut();
  Fichier(base.get())->LireParametres(banc.F.get(), erreur);
  EXPECT_TRUE(banc.ToutLu());

  // The same unit holds a "QUILLARY" block, but a base without the hook skips it.
  auto sans = BaseAvecBlocs<TBaseEssai>();
  sans->AjouterBloc(u"QUILLARY", 9);
  Banc b2;
  Fichier(sans.get())->EcrireParametres(b2.F.get(), erreur);
  EXPECT_EQ(b2.Ecrits().size(), attendu.Ecrits().size() - 12);
}

TEST(NetFichierParametresKelvra, LaterVersionsAreRefusedBeforeAnythingIsRead) {
  struct Cas {
    bool crochet;
    std::vector<Byte> base;
    std::vector<Byte> programme;
    bool refuse;
  };
  const Cas cas[] = {
      {false, {20, 1, 3}, {20, 1, 2, 9}, true},    // three numbers without the hook
      {false, {20, 1, 2, 9}, {20, 1, 2, 0}, false},
      {true, {20, 1, 3}, {20, 1, 2}, false},       // a later build of the same release
      {true, {20, 2, 0}, {20, 1, 9}, true},
      {false, {21}, {}, false},                    // no program version: no check
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.crochet << " " << int(c.base[0]));
    Possede<TBaseEssai> base(c.crochet ? Construire<TBaseEssaiQuillary>() : Construire<TBaseEssai>());
    base->AjouterBloc(u"PROP", 1);
    base->SetVersions(c.base, c.programme);
    Banc banc;
    banc.Chaine("PROP");
    banc.U32(1);
    banc.Debut();
    IPtr<IErreur> erreur;
    try {
      Fichier(base.get())->LireParametres(banc.F.get(), erreur);
      EXPECT_FALSE(c.refuse);
      EXPECT_EQ(base->J.Evenements, (Evenements{"PROP", "apres"}));
    } catch (EExceptionAbandonLecture& e) {
      EXPECT_TRUE(c.refuse);
      EXPECT_EQ(e.Cause(), TypeCauseAbandonLecture::VersionUlterieure);
      // The refusal says why; nothing is carried that would be shown a second time.
      EXPECT_EQ(e.Message(), u"Cette base est illisible car enregistrée avec une version ultérieure !");
      EXPECT_FALSE(e.GetResultat());
      EXPECT_TRUE(base->J.Evenements.empty());
    }
  }
}

TEST(NetFichierParametresKelvra, FailuresAreWrappedUnlessTheyAreBaseFileErrors) {
  auto base = BaseAvecBlocs<TBaseEssai>();
  IPtr<IErreur> erreur;
  // A block cut short: the stream's error gets the heading.
  Banc court;
  court.Chaine("PROP");
  court.U16(1);
  court.Debut();
  try {
    Fichier(base.get())->LireParametres(court.F.get(), erreur);
    ADD_FAILURE();
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(),
              u"Erreur lors de la lecture des paramètres de la base: Erreur de lecture du flux");
  }
  // A shifted block is a base-file error: it goes through as it is.
  Banc decale;
  decale.Chaine("ANNEE");
  decale.Debut();
  try {
    Fichier(base.get())->LireParametres(decale.F.get(), erreur);
    ADD_FAILURE();
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres de base incorrect (décalage ?)");
  }
}

}  // namespace NetFichierParametresKelvraTests
