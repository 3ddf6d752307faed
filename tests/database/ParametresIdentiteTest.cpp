// The pictures of official documents and their block.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "foundation/values/ParametreObject.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresIdentiteTests {
using namespace ql::essai_jeux;
using Banc = BancJeu<TParametresIdentite, TNetParametresIdentite>;

TEST(ParametresIdentite, PicturesOrdersBlockAndRollback) {
  Banc b;
  EXPECT_EQ(b.Bloc(), Chaine("PID") + U32(0) + U32(0) + U32(0));
  TMemoryStream image;
  image.Write("BM\x01\x02", 4);
  image.SetPosition(2);
  b.Jeu->SetBitmapCachet(&image);
  EXPECT_EQ(image.GetPosition(), 2);  // the caller's stream is left where it was
  ASSERT_EQ(b.P->Ordres.size(), 1u);
  EXPECT_EQ(b.P->Ordres[0].Identifiant, 17);
  EXPECT_EQ(b.Bloc(), Chaine("PID") + U32(0) + U32(0) + U32(4) + Octets("BM\x01\x02", 4));
  // An empty picture: an order holding an empty stream.
  b.Jeu->SetBitmapSignature(nullptr);
  ASSERT_EQ(b.P->Ordres.size(), 2u);
  auto* vide = dynamic_cast<TParametreObject*>(b.P->Ordres[1].Valeurs[0].get());
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(dynamic_cast<TFluxSerialisable*>(vide->GetValeur())->GetSize(), 0);

  // Replayed, read back from the block, restored by a rollback.
  Banc rejoue;
  for (const auto& o : b.P->Ordres) {
    TDictionnaireParametres d;
    Remplir(d, o.Valeurs);
    rejoue.Jeu->AppliquerParametre(o.Identifiant, d);
  }
  EXPECT_EQ(rejoue.Bloc(), b.Bloc());
  Banc relu;
  LireBloc(*relu.Net, b.Bloc());
  EXPECT_EQ(relu.Bloc(), b.Bloc());
  TDictionnaireNetParametresBase dictionnaire;
  auto* net = Construire<TNetParametresIdentite>(nullptr, relu.Jeu.get());
  dictionnaire.AjouterNetParametresBase(Possede<TNetParametresBase>(net));
  relu.Jeu->SetPersistance(relu.P.get());
  Possede<TInfosRollbackParametresBase> infos(Construire<TInfosRollbackParametresBase>(&dictionnaire));
  infos->AddBackupSiNecessaire(net);
  relu.Jeu->SetBitmapCachet(nullptr);
  EXPECT_EQ(relu.Jeu->GetImage(TypeImageIdentite::Cachet).GetSize(), 0);
  infos->Rollback();
  EXPECT_EQ(BlocDe(*net), b.Bloc());
  // A picture order without its stream is refused.
  EXPECT_ANY_THROW(relu.Jeu->AppliquerParametre(16, TDictionnaireParametres()));
  // A size beyond the block is a read error, before anything is allocated.
  EXPECT_ANY_THROW(LireBloc(*relu.Net, Chaine("PID") + U32(0x7FFFFFFF)));
}

// Older bases: the establishment's header first (before 20), a signature only for the product's
// bases before 20, the two other pictures from 21.
Octets EnteteAncienne(bool produit, bool indicatif) {
  Octets o = Bool(true) + (produit ? Chaine("abandonnee") : Octets()) + U32(10) + U32(20);
  for (int i = 0; i < 4; ++i) o += Bool(i % 2 == 0);
  for (int i = 0; i < 5; ++i) o += Chaine("ligne " + std::to_string(i));
  for (int i = 0; i < 5; ++i) o += Bool(true);
  o += Chaine("Arial") + Chaine("Times");
  for (int i = 0; i < 10; ++i) o += Octets{char(i), 0};
  for (int i = 0; i < 5; ++i) o += U32(0xFF0000u + i);
  o += U32(2);
  if (indicatif) o += Chaine("+590");
  return o + U32(3) + "LOG";
}

TEST(ParametresIdentite, OlderLayoutsByProductAndVersion) {
  const Octets signature = U32(2) + "SG", adjoint = U32(2) + "AD", cachet = U32(2) + "CA";
  const struct {
    const char* Nom;
    Integer Code;
    std::vector<Byte> Version;
    Octets Contenu;
    const char* Signature;
    const char* Cachet;
    const char* Indicatif;
  } cas[] = {
      {"current", 3, {21, 0, 0, 0}, signature + adjoint + cachet, "SG", "CA", "+33"},
      {"20.5: the signature alone", 3, {20, 5}, signature, "SG", "", "+33"},
      {"product 19: header, signature", 3, {19, 2}, EnteteAncienne(true, false) + signature, "SG", "", "+33"},
      {"product 11: header with the prefix", 3, {11, 0}, EnteteAncienne(true, true) + signature, "SG", "", "+590"},
      {"timetabling 19: header, no signature", 2, {19, 9}, EnteteAncienne(false, false), "", "", "+33"},
      {"timetabling 11: no prefix either", 2, {11, 0}, EnteteAncienne(false, false), "", "", "+33"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Possede<TTablesJeuxEssai> tables(Construire<TTablesJeuxEssai>([] {
      return std::vector<TParametresBase*>{Construire<TParametresContact>(), Construire<TParametresIdentite>()};
    }));
    tables->Jeu<TParametresContact>()->SetIndicatifTelephonique(u"+33");
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(c.Code, c.Version, tables.get()));
    TParametresIdentite& j = *tables->Jeu<TParametresIdentite>();
    Possede<TNetParametresIdentite> net(Construire<TNetParametresIdentite>(base.get(), &j));
    const Octets octets = Chaine("PID") + c.Contenu;
    TMemoryStream flux;
    flux.Write(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    net->Lire(f.get());
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    const auto image = [&](TypeImageIdentite i) {
      TFluxSerialisable& s = j.GetImage(i);
      return Octets(reinterpret_cast<const char*>(s.Memory()), std::size_t(s.GetSize()));
    };
    EXPECT_EQ(image(TypeImageIdentite::Signature), c.Signature);
    EXPECT_EQ(image(TypeImageIdentite::Cachet), c.Cachet);
    EXPECT_EQ(tables->Jeu<TParametresContact>()->GetIndicatifTelephonique(), S(c.Indicatif));
    net.reset();
  }
}

}  // namespace ParametresIdentiteTests
