#include "formats/tables/NetTableKel_TexteVerAvant1200.h"

#include <map>
#include <set>
#include <vector>

#include "engine/base/NetBaseKel.h"

namespace ql {

namespace NetTableKel_TexteVerAvant1200 {

using ConversionVerAvant1200 =
    Formats::TConversion<Formats::Copie<&TypeNetTexteVerAvant1200::Ident, &TypeTexteVerAvant1200::Ident>,
                         Formats::Copie<&TypeNetTexteVerAvant1200::Chaine, &TypeTexteVerAvant1200::Chaine>>;
using ParentVerAvant1200 = TNetXiDeclareAncien<TypeTexteVerAvant1200, TypeNetTexteVerAvant1200, ConversionVerAvant1200>;
using ParentVERAvant11 = TNetXiTypeAncien<TypeTexteVerAvant1200, TypeNetTexteVERAvant11_0_0>;

}  // namespace NetTableKel_TexteVerAvant1200

QL_NET_TABLE(TNetTexteVerAvant1200, NetTableKel_TexteVerAvant1200::ParentVerAvant1200)

// The pieces read one by one, then joined into their texts once the table is read.
class TNetTexteVERAvant11_0_0 : public NetTableKel_TexteVerAvant1200::ParentVERAvant11 {
  QL_OBJET_SERIALISABLE(TNetTexteVERAvant11_0_0, NetTableKel_TexteVerAvant1200::ParentVERAvant11)

 public:
  using TParentNet = NetTableKel_TexteVerAvant1200::ParentVERAvant11;
  using TParentNet::TParentNet;

 protected:
  void AvantLecture(IPtr<IErreur>& AErreur) override {
    TParentNet::AvantLecture(AErreur);
    FSuivants.clear();
    FPiecesSuivantes.clear();
  }
  void ConvertirEnMemoire(const TypeNetTexteVERAvant11_0_0& AFichier, TypeTexteVerAvant1200& AArticle,
                          IPtr<IErreur>&, TypeNetCommande) override {
    AArticle.Ident = AFichier.Ident;
    Formats::Valeur::Lire(AFichier.Chaine, AArticle.Chaine);
    if (AFichier.IdentSuivant != 0) {
      FSuivants[AFichier.Ident] = AFichier.IdentSuivant;
      FPiecesSuivantes.insert(AFichier.IdentSuivant);
    }
  }
  void ApresLecture(IPtr<IErreur>& AErreur) override {
    TParentNet::ApresLecture(AErreur);
    try {
      Joindre();
    } catch (...) {
      FSuivants.clear();
      FPiecesSuivantes.clear();
      throw;
    }
    FSuivants.clear();
    FPiecesSuivantes.clear();
  }

 private:
  // Each head (a piece no other names as its next) takes the texts of its chain; the pieces
  // after a head are deleted (once, even when two chains name them). A chain stops at a missing
  // piece or at a piece it already passed (a loop).
  void Joindre() {
    auto* table = static_cast<TXiClientServeur<TypeTexteVerAvant1200>*>(GetTable());
    if (!table) return;
    std::set<Cardinal> aSupprimer;
    for (Cardinal numero : table->ListeNumerosArticles()) {
      TypeTexteVerAvant1200 tete;
      if (!table->Lire(numero, tete) || FPiecesSuivantes.count(tete.Ident)) continue;
      std::set<Cardinal> vus{tete.Ident};
      String suite;
      for (auto it = FSuivants.find(tete.Ident); it != FSuivants.end(); it = FSuivants.find(it->second)) {
        if (!vus.insert(it->second).second) break;
        const Cardinal n = table->NumeroDepuisIdent(it->second);
        TypeTexteVerAvant1200 piece;
        if (n == 0 || !table->Lire(n, piece)) break;
        suite += piece.Chaine;
        aSupprimer.insert(n);
      }
      if (!suite.empty()) {
        tete.Chaine += suite;
        table->RemplacerArticle(numero, tete);
      }
    }
    for (Cardinal n : aSupprimer) static_cast<TXi*>(table)->Supprimer(n);
  }

  std::map<Cardinal, Cardinal> FSuivants;
  std::set<Cardinal> FPiecesSuivantes;
};

namespace NetTableKel_TexteVerAvant1200 {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetTexteVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetTexteVerAvant1200>},
};
const Formats::TypeDeclarationFormat Declaration{u"TEXTE", u".TLG", &TXiTexteVerAvant1200::ClassInfo, Minimums, Regles,
                                                 nullptr};

}  // namespace NetTableKel_TexteVerAvant1200

TNetXi* TInstanciateurTexteVerAvant1200::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  const Formats::TypeDeclarationFormat& declaration = NetTableKel_TexteVerAvant1200::Declaration;
  const TInstanciationNetXi classe =
      Formats::ChoisirClasse(declaration, ABase->GetGenreFichier(), ABase->GetVersionDonnees(), false);
  if (!classe) return nullptr;
  if (TBaseXi* tables = ABase->GetBaseXi(); tables && !tables->GetTable(TXiTexteVerAvant1200::ClassInfo()))
    tables->AjouterTable(Construire<TXiTexteVerAvant1200>());
  return Formats::Instancier(ABase, declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurTexteVerAvant1200::Declaration() {
  return NetTableKel_TexteVerAvant1200::Declaration;
}

void NetTableKel_TexteVerAvant1200::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurTexteVerAvant1200::Instancier);
}
void NetTableKel_TexteVerAvant1200::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

String LireTexteVerAvant1200(TBaseXi* ATables, Cardinal AIdent) {
  auto* table = ATables ? static_cast<TXiTexteVerAvant1200*>(ATables->GetTable(TXiTexteVerAvant1200::ClassInfo())) : nullptr;
  IPtr<IErreur> ignore;
  const Cardinal numero = TNetBaseMonoFichier::IdentVersNumero(table, AIdent, false, 0, false, ignore, nullptr);
  TypeTexteVerAvant1200 texte;
  if (numero != 0 && table->Lire(numero, texte)) return texte.Chaine;
  return String();
}

}  // namespace ql
