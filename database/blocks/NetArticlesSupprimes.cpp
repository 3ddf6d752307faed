#include "database/blocks/NetArticlesSupprimes.h"

#include <cstdlib>
#include <memory>

#include "database/parameters/ParametresKel_ArticlesSupprimes.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBase.h"
#include "engine/base/NetXi.h"
#include "engine/tables/XiCS.h"
#include "foundation/containers/Serialisable.h"
#include "foundation/serialization/FSComplet.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace NetArticlesSupprimes {
namespace {

// A record of a table in storage of its own, built empty and released with it.
class TArticleTemporaire {
 public:
  explicit TArticleTemporaire(TXiClientServeur_& table) : FDescripteur(table.Descripteur()) {
    const std::size_t alignement = std::size_t(std::max(FDescripteur.AlignementContenu, Integer(1)));
    const std::size_t taille = (std::size_t(FDescripteur.TailleContenu) + alignement - 1) / alignement * alignement;
    FMemoire.reset(static_cast<Byte*>(std::aligned_alloc(alignement, std::max(taille, alignement))));
    if (!FMemoire) throw EOutOfMemory(u"Mémoire insuffisante");
    FDescripteur.Initialiser(FMemoire.get());
    FConstruit = true;
    table.InitialiserContenu(FMemoire.get());
  }
  ~TArticleTemporaire() {
    if (FConstruit) FDescripteur.Finaliser(FMemoire.get(), false);
  }
  TArticleTemporaire(const TArticleTemporaire&) = delete;
  TArticleTemporaire& operator=(const TArticleTemporaire&) = delete;
  void* Contenu() const { return FMemoire.get(); }

 private:
  struct Liberer {
    void operator()(Byte* p) const { std::free(p); }
  };
  const TypeDescripteurArticle& FDescripteur;
  std::unique_ptr<Byte, Liberer> FMemoire;
  bool FConstruit = false;
};

// Each list entry takes at least its name's count and its own count.
constexpr Int64 TailleMinListe = 8;
// Each record image takes at least its header, its identifier and its layout number.
constexpr Int64 TailleMinArticle = 9;

void VerifierNombre(IFormatter* f, Integer nombre, Int64 tailleMin) {
  if (nombre < 0) throw EReadError(SErreurLectureFlux);
  if (TStream* flux = f->GetFlux())
    if (Int64(nombre) * tailleMin > flux->GetSize() - flux->GetPosition()) throw EReadError(SErreurLectureFlux);
}

}  // namespace

void Initialiser() { TSerializable::GetMetaInfoClasse(TNetArticlesSupprimes::ClasseSerialisable()); }

}  // namespace NetArticlesSupprimes

TNetArticlesSupprimes::TNetArticlesSupprimes(TNetBase* base) : TObjetSerialisable(false), FBase(base) {}

void TNetArticlesSupprimes::Ajouter(const String& nomTable, Possede<TArticleNetXiSerialise> article) {
  FListes[nomTable].push_back(std::move(article));
}

void TNetArticlesSupprimes::Remplir(const TArticlesSupprimes& articles) {
  Vider();
  for (const auto& [nom, copie] : articles.Tables()) {
    TNetXi* netXi = FBase ? FBase->ChercherTable(nom) : nullptr;
    if (!netXi || !copie) continue;
    TListeArticles& liste = FListes[nom];
    for (Cardinal numero : *copie)
      liste.push_back(CreerPossede<TArticleNetXiSerialise>(netXi, copie->ContenuDe(numero)));
  }
}

void TNetArticlesSupprimes::Restituer(TArticlesSupprimes& articles) const {
  articles.Vider();
  for (const auto& [nom, liste] : FListes) {
    TNetXi* netXi = FBase ? FBase->ChercherTable(nom) : nullptr;
    if (!netXi || !netXi->GetTable()) continue;
    TXiClientServeur_& table = *netXi->GetTable();
    Possede<TXiClientServeur_> copie(table.CreerCopieVide());
    for (const Possede<TArticleNetXiSerialise>& article : liste) {
      if (!article->GetConteneur()) continue;
      NetArticlesSupprimes::TArticleTemporaire temporaire(table);
      IPtr<IErreur> erreur;
      netXi->LireArticle(article->GetConteneur(), temporaire.Contenu(), erreur, false);
      if (erreur) erreur->Declencher();
      static_cast<TXi*>(copie.get())->Creer(temporaire.Contenu());
    }
    articles.DefinirArticles(nom, std::move(copie));
  }
}

void TNetArticlesSupprimes::Serialiser(IFormatter* f, TClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(f, format);
  EcrireMarqueur(f);
  f->EcrireInteger(Integer(FListes.size()));
  for (const auto& [nom, liste] : FListes) {
    f->EcrireString(nom);
    f->EcrireInteger(Integer(liste.size()));
    for (const Possede<TArticleNetXiSerialise>& article : liste)
      article->Serialiser(f, TFSComplet::Format());
  }
}

void TNetArticlesSupprimes::Deserialiser(IFormatter* f, TClasseFormatSerialisation format) {
  Vider();
  TObjetSerialisable::Deserialiser(f, format);
  LireMarqueur(f);
  Integer tables = 0;
  if (f->LireInteger(tables) < 0) throw EReadError(SErreurLectureFlux);
  NetArticlesSupprimes::VerifierNombre(f, tables, NetArticlesSupprimes::TailleMinListe);
  for (Integer t = 0; t < tables; ++t) {
    String nom;
    Integer nombre = 0;
    if (f->LireString(nom) < 0 || f->LireInteger(nombre) < 0) throw EReadError(SErreurLectureFlux);
    NetArticlesSupprimes::VerifierNombre(f, nombre, NetArticlesSupprimes::TailleMinArticle);
    TCustomNetDonnee* donnee = FBase ? FBase->GetDonnee(nom) : nullptr;
    auto* netXi = dynamic_cast<TNetXi*>(donnee);
    // A data unit of that name that is not a table file is a cast error; no unit at all leaves
    // nothing to give the records' layout: the file cannot be read.
    if (donnee && !netXi) throw EInvalidCast(STranstypageIncorrect);
    if (!netXi) NetParametresBase::LeverErreurLecture(Format(NetArticlesSupprimes::RS_TableInconnue, {nom}));
    TListeArticles liste;
    for (Integer i = 0; i < nombre; ++i) {
      auto article = CreerPossede<TArticleNetXiSerialise>(netXi, Cardinal(0));
      article->Deserialiser(f, TFSComplet::Format());
      liste.push_back(std::move(article));
    }
    FListes[nom] = std::move(liste);
  }
}

}  // namespace ql
