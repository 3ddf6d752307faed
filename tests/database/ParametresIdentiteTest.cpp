// The pictures of official documents and their block.
#include <gtest/gtest.h>

#include "database/NetParametresKel_Identite.h"
#include "database/ParametresKel_Identite.h"
#include "foundation/values/ParametreObject.h"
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

}  // namespace ParametresIdentiteTests
