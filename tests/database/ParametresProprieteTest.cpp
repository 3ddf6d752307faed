// The base's properties set.
#include <gtest/gtest.h>

#include "database/ParametresKel_Propriete.h"
#include "foundation/values/DictionnaireParametres.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresProprieteTests {
using namespace ql::essai_jeux;

struct Banc {
  Possede<TParametresPropriete> Jeu{Construire<TParametresPropriete>()};
  Possede<TPersistanceEnregistreuse> P{Construire<TPersistanceEnregistreuse>()};
  Possede<TPublisherParametresBase> Publieur{Construire<TPublisherParametresBase>()};
  std::vector<Cardinal> Notifies;
  Banc() {
    Jeu->InitialiserParDefaut();
    Jeu->SetPersistance(P.get());
    Jeu->SetPublisher(Publieur.get());
    Publieur->GestionAbonnementParametreBase(
        true, TParametresPropriete::ClassInfo(), TypeOperation::cNotifApresModification,
        u"PARIDENTIFICATEUR", TypeCallbackNotification(this, &Banc::Recevoir));
  }
  ~Banc() { Jeu->SetPersistance(nullptr); }
  void Recevoir(TPublisher*, TypeCheminEvenement, void* argument) {
    Notifies.push_back(*static_cast<Cardinal*>(argument));
  }
};

TEST(ParametresPropriete, SettersAndTheirOrders) {
  struct Cas {
    const char* Nom;
    std::function<void(TParametresPropriete&)> Changer;
    Integer Debuts, Ordres;  // added by the change
    Integer Identifiant;
  } cas[] = {
      {"identifier", [](auto& j) { j.SetIdentificateur(j.GetIdentificateur() + 1); }, 1, 1, 0},
      {"owner", [](auto& j) { j.SetIdentProfesseurProprietaire(12); }, 1, 1, 1},
      {"name", [](auto& j) { j.SetNomBaseVerdane(u"Collège"); }, 1, 1, 3},
      {"last change: copy, no order", [](auto& j) { j.SetDateDerniereModification(TDateTime(3)); }, 1, 0, -1},
      {"SMS", [](auto& j) { j.SetDateDerniereMAJSMS(TDateTime(4)); }, 1, 1, 5},
      {"data protection: no copy", [](auto& j) { j.SetDateCNIL(TDateTime(5)); }, 0, 0, -1},
      {"received: no copy", [](auto& j) { j.SetDateReceptCNIL(TDateTime(6)); }, 0, 0, -1},
      {"identity card: copy only", [](auto& j) { j.SetCarteIdentite(u"<CARTEIDENTITE/>"); }, 1, 0, -1},
  };
  Banc b;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Integer debuts = b.P->Debuts;
    const std::size_t ordres = b.P->Ordres.size();
    c.Changer(*b.Jeu);
    EXPECT_EQ(b.P->Debuts, debuts + c.Debuts);
    ASSERT_EQ(b.P->Ordres.size(), ordres + std::size_t(c.Ordres));
    if (c.Ordres) {
      EXPECT_EQ(b.P->Ordres.back().Identifiant, c.Identifiant);
    }
  }
  EXPECT_EQ(b.Jeu->GetDateCNIL(), TDateTime(5));
  EXPECT_EQ(b.Jeu->GetDateReceptCNIL(), TDateTime(6));
  // Replayed on a fresh set.
  Banc r;
  for (const auto& o : b.P->Ordres) {
    TDictionnaireParametres d;
    Remplir(d, o.Valeurs);
    r.Jeu->AppliquerParametre(o.Identifiant, d);
  }
  EXPECT_EQ(r.Jeu->GetIdentificateur(), b.Jeu->GetIdentificateur());
  EXPECT_EQ(r.Jeu->GetNomBaseVerdane(), u"Collège");
  EXPECT_EQ(r.Jeu->GetIdentProfesseurProprietaire(), 12u);
}

TEST(ParametresPropriete, IdentifierIsNotifiedEvenWhenLocalAndResetDrawsANewOne) {
  Banc b;
  const Cardinal id = b.Jeu->GetIdentificateur();
  EXPECT_LE(id, 65534u);
  b.Jeu->SetIdentificateur(id);
  EXPECT_TRUE(b.Notifies.empty());
  EXPECT_EQ(b.P->Debuts, 0);
  b.P->Locale = true;
  b.Jeu->SetIdentificateur(id + 1);
  EXPECT_TRUE(b.P->Ordres.empty());
  EXPECT_EQ(b.Notifies, std::vector<Cardinal>{id + 1});
  // The owner and the data-protection dates survive a reset.
  b.Jeu->SetIdentProfesseurProprietaire(3);
  b.Jeu->SetDateCNIL(TDateTime(9));
  b.Jeu->SetNomBaseVerdane(u"x");
  ParametresKel_Propriete::DefinirTirageIdentificateur(+[]() -> Cardinal { return 4242; });
  b.Jeu->InitialiserParDefaut();
  ParametresKel_Propriete::DefinirTirageIdentificateur(nullptr);
  EXPECT_EQ(b.Jeu->GetIdentificateur(), 4242u);
  EXPECT_EQ(b.Jeu->GetIdentProfesseurProprietaire(), 3u);
  EXPECT_EQ(b.Jeu->GetDateCNIL(), TDateTime(9));
  EXPECT_TRUE(b.Jeu->GetNomBaseVerdane().empty());
  // Two draws of the system's source differ (almost always: one chance in 65,535 of a repeat).
  const Cardinal a = ParametresKel_Propriete::TirerIdentificateur();
  Cardinal c = ParametresKel_Propriete::TirerIdentificateur();
  if (c == a) c = ParametresKel_Propriete::TirerIdentificateur();
  EXPECT_NE(a, c);
}

}  // namespace ParametresProprieteTests
