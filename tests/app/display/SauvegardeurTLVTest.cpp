// The tag-length-value saver against blocks written out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "app/display/SauvegardeurTLV.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace ql {
namespace SauvegardeurTLVTests {

using Octets = std::vector<Byte>;

Octets Contenu(TMemoryStream& flux) {
  Octets o(static_cast<std::size_t>(flux.GetSize()));
  flux.SetPosition(0);
  if (!o.empty()) flux.ReadBuffer(o.data(), static_cast<Int64>(o.size()));
  return o;
}

void Remplir(TMemoryStream& flux, const Octets& o) {
  flux.Clear();
  flux.WriteBuffer(o.data(), static_cast<Int64>(o.size()));
  flux.SetPosition(0);
}

const Octets EnteteTLV = {0x54, 0x4C, 0x56, 0x74, 0x6C, 0x76};

Octets Concat(std::initializer_list<Octets> parts) {
  Octets r;
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

TEST(SauvegardeurTLV, EcritLesFormesAttenduesOctetParOctet) {
  struct Cas {
    const char* nom;
    void (*remplir)(TProprietes&);
    Octets attendu;
  };
  const std::vector<Cas> cas = {
      {"arbre vide", [](TProprietes&) {}, Concat({EnteteTLV, {0, 0, 0, 0}})},
      {"entier A = 5",
       [](TProprietes& p) { p.Ajouter(u"A", TProprietes::TypeValeurProp::DepuisInteger(5)); },
       Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x41}, {0}, {4, 0, 0, 0}, {5, 0, 0, 0}})},
      {"chaîne vide",
       [](TProprietes& p) { p.Ajouter(u"S", TProprietes::TypeValeurProp::DepuisChaine(u"")); },
       Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x53}, {4}, {0, 0, 0, 0}})},
      {"nom accentué, chaîne accentuée",
       [](TProprietes& p) { p.Ajouter(u"é", TProprietes::TypeValeurProp::DepuisChaine(u"à")); },
       Concat({EnteteTLV, {1, 0, 0, 0}, {2, 0, 0, 0}, {0xC3, 0xA9}, {4}, {2, 0, 0, 0}, {0xC3, 0xA0}})},
      {"sous-arbre vide",
       [](TProprietes& p) {
         p.Ajouter(u"P", TProprietes::TypeValeurProp::DepuisProprietes(CreerPossede<TProprietes>()));
       },
       Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x50}, {6}, EnteteTLV, {0, 0, 0, 0}})},
      {"booléen et cardinal, dans l'ordre des noms",
       [](TProprietes& p) {
         p.Ajouter(u"B", TProprietes::TypeValeurProp::DepuisCardinal(0x01020304u));
         p.Ajouter(u"A", TProprietes::TypeValeurProp::DepuisBoolean(true));
       },
       Concat({EnteteTLV, {2, 0, 0, 0}, {1, 0, 0, 0}, {0x41}, {5}, {1, 0, 0, 0}, {1}, {1, 0, 0, 0}, {0x42}, {1},
               {4, 0, 0, 0}, {4, 3, 2, 1}})},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TProprietes p;
    c.remplir(p);
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&p, flux);
    EXPECT_EQ(Contenu(flux), c.attendu);
  }
}

TEST(SauvegardeurTLV, ArbreNulNEcritRien) {
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(nullptr, flux);
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(SauvegardeurTLV, RelitChaqueGenreEtLesSousArbres) {
  TProprietes p;
  p.Ajouter(u"I", TProprietes::TypeValeurProp::DepuisInteger(-7));
  p.Ajouter(u"C", TProprietes::TypeValeurProp::DepuisCardinal(4000000000u));
  p.Ajouter(u"L", TProprietes::TypeValeurProp::DepuisInt64(-(Int64(1) << 40)));
  p.Ajouter(u"E", TProprietes::TypeValeurProp::DepuisExtended(2.5L));
  p.Ajouter(u"S", TProprietes::TypeValeurProp::DepuisChaine(u"Élève"));
  p.Ajouter(u"B", TProprietes::TypeValeurProp::DepuisBoolean(true));
  TDateTime d;
  d.Valeur = 45000.25;
  p.Ajouter(u"D", TProprietes::TypeValeurProp::DepuisTDateTime(d));
  const Byte ensemble[2] = {0x81, 0x02};
  p.AjouterSet(u"E2", ensemble, 2);
  const Byte blob[3] = {9, 8, 7};
  p.AjouterBlob(u"X", blob, 3);
  p.Ajouter(u"NOTES.ONGLET.AFF", TProprietes::TypeValeurProp::DepuisInteger(120));
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&p, flux);
  flux.SetPosition(0);
  TProprietes lu;
  lu.Ajouter(u"ANCIEN", TProprietes::TypeValeurProp::DepuisInteger(1));
  EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu, flux), 0);
  EXPECT_FALSE(lu.ProprieteExiste(u"ANCIEN"));
  EXPECT_EQ(lu.Get(u"I", 0), -7);
  EXPECT_EQ(lu.Get(u"C", Cardinal(0)), 4000000000u);
  EXPECT_EQ(lu.Get(u"L", Int64(0)), -(Int64(1) << 40));
  EXPECT_EQ(lu.Get(u"E", Extended(0)), 2.5L);
  EXPECT_EQ(lu.Get(u"S", String()), u"Élève");
  EXPECT_TRUE(lu.Get(u"B", false));
  EXPECT_EQ(lu.Get(u"D", TDateTime()).Valeur, 45000.25);
  Byte e[2] = {};
  ASSERT_TRUE(lu.GetSet(u"E2", e, 2));
  EXPECT_EQ(e[0], 0x81);
  EXPECT_EQ(e[1], 0x02);
  EXPECT_EQ(lu.GetBlob(u"X"), (TBytes{9, 8, 7}));
  EXPECT_EQ(lu.Get(u"NOTES.ONGLET.AFF", 0), 120);
}

TEST(SauvegardeurTLV, EntreesSauteesEtInconnuesComptees) {
  // An integer stored on 8 bytes is dropped, a tag 12 of 3 bytes is counted; the entry after
  // each is read.
  const Octets o = Concat({EnteteTLV, {3, 0, 0, 0},
                           {1, 0, 0, 0}, {0x41}, {0}, {8, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8},
                           {1, 0, 0, 0}, {0x42}, {12}, {3, 0, 0, 0}, {1, 2, 3},
                           {1, 0, 0, 0}, {0x43}, {0}, {4, 0, 0, 0}, {9, 0, 0, 0}});
  TMemoryStream flux;
  Remplir(flux, o);
  TProprietes lu;
  EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu, flux), 1);
  EXPECT_FALSE(lu.ProprieteExiste(u"A"));
  EXPECT_FALSE(lu.ProprieteExiste(u"B"));
  EXPECT_EQ(lu.Get(u"C", 0), 9);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(SauvegardeurTLV, DeuxBlocsLusUnApresLAutre) {
  TProprietes a, b;
  a.Ajouter(u"A", TProprietes::TypeValeurProp::DepuisInteger(1));
  b.Ajouter(u"B", TProprietes::TypeValeurProp::DepuisInteger(2));
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&a, flux);
  TSauvegardeurTLV::EcrireTLV(&b, flux);
  flux.SetPosition(0);
  TProprietes lu;
  TSauvegardeurTLV::LireTLV(lu, flux);
  EXPECT_EQ(lu.Get(u"A", 0), 1);
  TSauvegardeurTLV::LireTLV(lu, flux);
  EXPECT_FALSE(lu.ProprieteExiste(u"A"));
  EXPECT_EQ(lu.Get(u"B", 0), 2);
}

TEST(SauvegardeurTLV, ErreursDeFormat) {
  struct Cas {
    const char* nom;
    Octets octets;
    String message;  // empty: the stream's read error
  };
  const std::vector<Cas> cas = {
      {"en-tête", {0x54, 0x4C, 0x56, 0x78, 0x78, 0x78, 0, 0, 0, 0},
       u"Header \"TLVtlv\" non respecté, trouvé $544C56787878"},
      {"nombre négatif", Concat({EnteteTLV, {0xFF, 0xFF, 0xFF, 0xFF}}), u"Corruption : header indique -1 propriétés"},
      {"nom vide", Concat({EnteteTLV, {1, 0, 0, 0}, {0, 0, 0, 0}}), u"Corruption : nom de propriété vide"},
      {"taille négative", Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x41}, {4}, {0xFE, 0xFF, 0xFF, 0xFF}}),
       u"Corruption : taille de propriété vide"},
      {"nombre plus grand que le flux", Concat({EnteteTLV, {0xFF, 0xFF, 0xFF, 0x7F}}), u""},
      {"chaîne plus longue que le flux",
       Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x41}, {4}, {0xFF, 0xFF, 0xFF, 0x7F}, {1}}), u""},
      {"nom plus long que le flux", Concat({EnteteTLV, {1, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0x7F}, {0x41}}), u""},
      {"saut au-delà du flux", Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x41}, {12}, {100, 0, 0, 0}}), u""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TMemoryStream flux;
    Remplir(flux, c.octets);
    TProprietes lu;
    if (c.message.empty()) {
      EXPECT_THROW(TSauvegardeurTLV::LireTLV(lu, flux), EReadError);
    } else {
      try {
        TSauvegardeurTLV::LireTLV(lu, flux);
        ADD_FAILURE() << "aucune erreur";
      } catch (const EExceptionSauvegardeurTLV& e) {
        EXPECT_EQ(e.Message(), c.message);
      }
    }
  }
}

TEST(SauvegardeurTLV, ImbricationSansFinRefusee) {
  // Every level is an entry "P" of tag 6 holding the next block: far deeper than any tree.
  Octets o;
  for (int i = 0; i < 2000; ++i) {
    const Octets niveau = Concat({EnteteTLV, {1, 0, 0, 0}, {1, 0, 0, 0}, {0x50}, {6}});
    o.insert(o.end(), niveau.begin(), niveau.end());
  }
  TMemoryStream flux;
  Remplir(flux, o);
  TProprietes lu;
  EXPECT_THROW(TSauvegardeurTLV::LireTLV(lu, flux), EExceptionSauvegardeurTLV);
}

TEST(SauvegardeurTLV, RewindRameneAuDebut) {
  TProprietes p;
  p.Ajouter(u"A", TProprietes::TypeValeurProp::DepuisInteger(1));
  TMemoryStream flux;
  TSauvegardeurTLV s(flux);
  s.Ecrire(p);
  s.Rewind();
  EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(SauvegardeurTLV, MettreAJourGardeLesInconnues) {
  TProprietes stocke;
  stocke.Ajouter(u"A", TProprietes::TypeValeurProp::DepuisInteger(7));
  stocke.Ajouter(u"Z", TProprietes::TypeValeurProp::DepuisInteger(9));
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&stocke, flux);
  flux.SetPosition(0);
  TProprietes reference, inconnues;
  reference.Ajouter(u"A", TProprietes::TypeValeurProp::DepuisInteger(1));
  EXPECT_EQ(TSauvegardeurTLV::MettreAJourTLV(reference, flux, &inconnues), 0);
  EXPECT_EQ(reference.Get(u"A", 0), 7);
  EXPECT_FALSE(inconnues.ProprieteExiste(u"A"));
  EXPECT_EQ(inconnues.Get(u"Z", 0), 9);
}

}  // namespace SauvegardeurTLVTests
}  // namespace ql
