#include "foundation/core/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ql;

namespace {

// The value of an option field read at its described position in a record.
String ValeurTexte(const TypeOptionsLibrairies& r, const TypeChampOption& c) {
  const auto* p = reinterpret_cast<const Byte*>(&r) + c.Offset;
  switch (c.Genre) {
    case TypeGenreOption::goBoolean: {
      bool b;
      std::memcpy(&b, p, sizeof b);
      return b ? u"true" : u"false";
    }
    case TypeGenreOption::goInteger: {
      Integer i;
      std::memcpy(&i, p, sizeof i);
      return Utf8ToString(std::to_string(i));
    }
    case TypeGenreOption::goCardinal: {
      Cardinal u;
      std::memcpy(&u, p, sizeof u);
      return Utf8ToString(std::to_string(u));
    }
    case TypeGenreOption::goEnumeration:
      return c.NomsValeurs.at(*p);
  }
  return String();
}

}  // namespace

TEST(OptionsLibrairies, DescriptionListsEveryOptionWithItsDefaultAndText) {
  struct Attendu {
    const char16_t* chemin;
    TypeGenreOption genre;
    const char16_t* defaut;
    const char16_t* description;
  };
  using G = TypeGenreOption;
  const Attendu attendus[] = {
      {u"debug", G::goBoolean, u"false",
       u"active le mode de debug (accès aux menus + infos détaillées)"},
      {u"trace.actif", G::goBoolean, u"false", u"activation des traces"},
      {u"xi.debugxi", G::goBoolean, u"false", u"debug des xi"},
      {u"xi.decalagenumeros", G::goBoolean, u"false",
       u"décalage numéros articles des xi (désactivez pour cacher les bugs)"},
      {u"xi.verifximodifie", G::goBoolean, u"false", u"vérification de non validation"},
      {u"xi.verifindexes", G::goBoolean, u"false", u"vérification des indexes"},
      {u"xi.IgnoreCheckCurrent", G::goBoolean, u"true",
       u"ignore interdiction usage article \"courant\""},
      {u"assertions.asm_int_3", G::goEnumeration, u"cAssertStd",
       u"Point d'arrêt automatique sur assertion fausse"},
      {u"netbase.affichageTrace", G::goBoolean, u"false",
       u"Affichage du compte rendu de la lecture et écriture"},
      {u"database.coutVerificateurs", G::goBoolean, u"false", nullptr},
      {u"resultatbase.tracer", G::goBoolean, u"false", nullptr},
      {u"resultatbase.tracerpileappel", G::goBoolean, u"false", nullptr},
      {u"resultatbase.profondeurpileappels", G::goInteger, u"-1",
       u"Profondeur pile d'appels (-1 pour tracer la pile complète)"},
      {u"serveurhttp.TracesThreadEcoute", G::goBoolean, u"false",
       u"Active les traces du thread d'écoute du TServeurHttp"},
      {u"reseau.TaillePaquetsFlux", G::goCardinal, u"64",
       u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
      {u"reseau.TraceChargementBase", G::goCardinal, u"0",
       u"Trace des temps de transfert de flux"},
      {u"GestionTransfertFlux.CalculEmpreinteFluxComplet", G::goBoolean, u"false",
       u"Calcule une empreinte du flux complet côté serveur"},
  };
  const auto& d = OptionsLibrairies::Description();
  ASSERT_NE(d.Nom, nullptr);
  EXPECT_EQ(d.Nom->Descr(), u"Options Librairies");
  ASSERT_EQ(d.Champs.size(), std::size(attendus));
  for (std::size_t i = 0; i < d.Champs.size(); ++i) {
    const auto& c = d.Champs[i];
    SCOPED_TRACE(StringToUtf8(c.Chemin));
    EXPECT_EQ(c.Chemin, attendus[i].chemin);
    EXPECT_EQ(c.Genre, attendus[i].genre);
    EXPECT_EQ(ValeurTexte(OptionsLibrairies::OptionsParDefaut, c), attendus[i].defaut);
    ASSERT_NE(c.Attribut, nullptr);
    if (attendus[i].description) {
      EXPECT_EQ(c.Attribut->Descr(), attendus[i].description);
    } else {
      EXPECT_FALSE(c.Attribut->Descr().empty());
    }
    EXPECT_GT(c.Taille, 0);
    EXPECT_LE(c.Offset + c.Taille, static_cast<Integer>(sizeof(TypeOptionsLibrairies)));
  }
  const auto& e = d.Champs[7];
  EXPECT_EQ(e.NomType, u"TypeOptionAssert");
  EXPECT_EQ(e.NomsValeurs,
            (std::vector<String>{u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue"}));
}

TEST(OptionsLibrairies, OffsetsAddressTheLiveRecord) {
  const auto sauvegarde = OptionsLibrairies::Options;
  OptionsLibrairies::Options.reseau.TaillePaquetsFlux = 128;
  OptionsLibrairies::Options.xi.verifindexes = true;
  for (const auto& c : OptionsLibrairies::Description().Champs) {
    if (c.Chemin == u"reseau.TaillePaquetsFlux") {
      EXPECT_EQ(ValeurTexte(OptionsLibrairies::Options, c), u"128");
    }
    if (c.Chemin == u"xi.verifindexes") {
      EXPECT_EQ(ValeurTexte(OptionsLibrairies::Options, c), u"true");
    }
  }
  OptionsLibrairies::Initialiser();
  EXPECT_EQ(OptionsLibrairies::Options.reseau.TaillePaquetsFlux, 64u);
  EXPECT_FALSE(OptionsLibrairies::Options.xi.verifindexes);
  EXPECT_TRUE(OptionsLibrairies::Options.xi.IgnoreCheckCurrent);
  EXPECT_EQ(OptionsLibrairies::Options.assertions.asm_int_3, TypeOptionAssert::cAssertStd);
  OptionsLibrairies::Options = sauvegarde;
}
