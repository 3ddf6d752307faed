#include "engine/base/SqueletteNetFichier.h"

#include <gtest/gtest.h>

#include "engine/versions/NetDatabaseFormatterTestOutils.h"
#include "foundation/core/ListeString.h"
#include "foundation/values/NetException.h"

using namespace ql;

namespace SqueletteNetFichierTests {
using namespace ql::essai_mono;
namespace {

using G = TypeGenreElementSquelette;

// Cuts every element into one piece whose fingerprint is its first two bytes.
class TDecoupeurEssai : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
  QL_CLASS(TDecoupeurEssai, TObjetInterfacable)

 public:
  TDecoupeurEssai() : TObjetInterfacable(true) {}
  Cardinal GetTailleEmpreinte() override { return 2; }
  void DecouperDonneesBrutes(TypeGenreElementSquelette genre, const std::vector<Byte>& octets,
                             std::vector<TypeInfosDonneesBrute>& infos) override {
    Recus.emplace_back(genre, Octets(octets.begin(), octets.end()));
    TypeInfosDonneesBrute piece;
    piece.Empreinte.assign(octets.begin(), octets.begin() + std::min<std::size_t>(2, octets.size()));
    piece.Taille = static_cast<Int64>(octets.size());
    infos.push_back(piece);
  }
  std::vector<std::pair<G, Octets>> Recus;
};

class SqueletteNetFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    entete = EnteteFichier(0x0B50, 1, 1, "Quillary", 11, 0, 0, 0) + EnteteBase(2, "ID");
    parametres = Parametres("pppp");
    blocA = Bloc("A", "TTableA", "aaaaaa");
    blocB = Bloc("B", "TTableB", "bb");
    ordres = Ordre("o1") + Ordre("ordre2") + Ordre("o3!");
    fichier = entete + parametres + blocA + blocB + ordres;
    Remplir(flux, fichier);
    binaire = IPtr<IBinaryFormatter>(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    formatter = Construire<TFormatMonoEssai>(binaire.get());
    tenu = IPtr<INetFormatter>(formatter);
  }

  Possede<TSqueletteNetFichier> Squelette(IDecoupeurDonneesBrutes* decoupeur = nullptr) {
    return Possede<TSqueletteNetFichier>(formatter->ConstruireSquelette(decoupeur));
  }
  Octets Copier(TSqueletteNetFichier* squelette, TypeEnsembleGenreElementSquelette genres,
                std::initializer_list<const char16_t*> exclus) {
    TMemoryStream sortie;
    IPtr<IBinaryFormatter> cible(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &sortie, false));
    TypeListeString noms;
    for (const char16_t* nom : exclus) noms.Ajouter(nom);
    formatter->CopierElementsSquelette(squelette, cible.get(), genres, noms);
    return Contenu(sortie);
  }

  Octets entete, parametres, blocA, blocB, ordres, fichier;
  TMemoryStream flux;
  IPtr<IBinaryFormatter> binaire;
  TFormatMonoEssai* formatter = nullptr;
  IPtr<INetFormatter> tenu;
};

}  // namespace

TEST_F(SqueletteNetFichierTest, ElementsLocateEachPartAndOneElementSpansTheOrders) {
  flux.SetPosition(33);
  const Possede<TSqueletteNetFichier> squelette = Squelette();
  EXPECT_EQ(flux.GetPosition(), 33);
  EXPECT_EQ(squelette->GetEnteteNetFichier().Signature, 0x0B50);
  EXPECT_TRUE(squelette->GetGestionEnteteNetBase());
  EXPECT_EQ(squelette->GetEnteteNetBase().NombreNetDonnees, 2);

  const struct {
    const char16_t* nom;
    G genre;
    std::size_t debut, taille;
  } attendus[] = {
      {u"PARAMETRES", G::GES_ParametresBase, 320, parametres.size()},
      {u"A", G::GES_NetDonnee, 320 + parametres.size(), blocA.size()},
      {u"B", G::GES_NetDonnee, 320 + parametres.size() + blocA.size(), blocB.size()},
      {u"COMMANDES", G::GES_Commandes, fichier.size() - ordres.size(), ordres.size()},
  };
  ASSERT_EQ(squelette->GetNombreElements(), 4);
  for (Integer i = 0; i < 4; ++i) {
    const TElementSquelette* e = squelette->GetElement(i);
    EXPECT_EQ(e->GetNom(), attendus[i].nom);
    EXPECT_EQ(e->GetGenre(), attendus[i].genre);
    EXPECT_EQ(e->GetDebut(), static_cast<Int64>(attendus[i].debut)) << i;
    EXPECT_EQ(e->GetTaille(), static_cast<Int64>(attendus[i].taille)) << i;
  }
  EXPECT_EQ(squelette->GetNombreElements({G::GES_NetDonnee}), 2);
  EXPECT_EQ(squelette->GetNombreElements({G::GES_Commandes, G::GES_ParametresBase}), 2);
  EXPECT_THROW(squelette->GetElement(4), EListError);
}

TEST_F(SqueletteNetFichierTest, SplitterReceivesTheRawBytesButNotTheOrders) {
  IPtr<TDecoupeurEssai> decoupeur(Construire<TDecoupeurEssai>());
  const Possede<TSqueletteNetFichier> squelette = Squelette(decoupeur.get());
  EXPECT_EQ(squelette->GetTailleEmpreinte(), 2u);
  ASSERT_EQ(decoupeur->Recus.size(), 3u);
  EXPECT_EQ(decoupeur->Recus[0], std::make_pair(G::GES_ParametresBase, parametres));
  EXPECT_EQ(decoupeur->Recus[1], std::make_pair(G::GES_NetDonnee, blocA));
  EXPECT_EQ(decoupeur->Recus[2], std::make_pair(G::GES_NetDonnee, blocB));
  EXPECT_EQ(squelette->GetElement(1)->GetNombreEmpreintes(), 1);
  EXPECT_EQ(squelette->GetElement(3)->GetNombreEmpreintes(), 0);
}

TEST_F(SqueletteNetFichierTest, CopyWithAnEmptyKindSetCopiesEverything) {
  const Possede<TSqueletteNetFichier> squelette = Squelette();
  flux.SetPosition(50);
  EXPECT_EQ(Copier(squelette.get(), {}, {}), fichier);
  EXPECT_EQ(flux.GetPosition(), 50);
  EXPECT_EQ(Copier(squelette.get(), {G::GES_NetDonnee}, {}), blocA + blocB);
}

TEST_F(SqueletteNetFichierTest, ExcludedBlocksReduceTheCountAndTheCopyReadsBack) {
  const Possede<TSqueletteNetFichier> squelette = Squelette();
  // A name that is no block of the file leaves the count alone.
  const Octets copie = Copier(squelette.get(), {}, {u"A", u"Inconnue"});
  EXPECT_EQ(copie, EnteteFichier(0x0B50, 1, 1, "Quillary", 11, 0, 0, 0) + EnteteBase(1, "ID") +
                       parametres + blocB + ordres);

  // The copy is a well-formed file: its skeleton has one block.
  Remplir(flux, copie);
  const Possede<TSqueletteNetFichier> relu = Squelette();
  EXPECT_EQ(relu->GetNombreElements({G::GES_NetDonnee}), 1);
  EXPECT_EQ(relu->GetElement(1)->GetNom(), u"B");
}

TEST_F(SqueletteNetFichierTest, Layout10FileKeepsItsFourByteBaseHeader) {
  fichier = EnteteFichier(0x0B50, 1, 0, "Q", 9, 0, 0, 0) + Entier(1) + parametres + blocA;
  Remplir(flux, fichier);
  const Possede<TSqueletteNetFichier> squelette = Squelette();
  EXPECT_EQ(squelette->GetElement(0)->GetDebut(), 280);
  EXPECT_EQ(Copier(squelette.get(), {}, {}), fichier);
}

TEST_F(SqueletteNetFichierTest, DamagedFileFreesTheSkeletonAndKeepsThePosition) {
  Remplir(flux, fichier.substr(0, fichier.size() - 2));  // the last order is cut
  flux.SetPosition(7);
  EXPECT_THROW(Squelette(), EExceptionLectureStream);
  EXPECT_EQ(flux.GetPosition(), 7);
}

}  // namespace SqueletteNetFichierTests
