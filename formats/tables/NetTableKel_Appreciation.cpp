#include "formats/tables/NetTableKel_Appreciation.h"

#include "engine/base/NetBaseKel.h"
#include "formats/toolkit/SuppressionArticleQuillary.h"
#include "foundation/stores/ConvertisseurRessourceHistorique.h"
#include "tables/tables/TableKel_Appreciation.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

void Formats::RegleEleveHistorique(Cardinal AIdentEleve, Cardinal ANumeroEleve, TContexteConversion& AContexte) {
  if (ANumeroEleve != 0) return;
  AContexte.Erreur = nullptr;
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Fichier->GetConvertisseurs();
  auto* historique = convertisseurs ? dynamic_cast<TConvertisseurRessourceHistorique*>(convertisseurs->Get(
                                          String(NetTableKel_Appreciation::NomConvertisseurEleveHistorique)))
                                    : nullptr;
  if (!historique) return;
  bool marque = false;
  historique->TranslaterAvecMarque(AIdentEleve, marque);
  if (marque) AContexte.Erreur = IPtr<IErreur>(Construire<TErreurAbandonLectureArticle>(String()));
}

namespace NetTableKel_Appreciation {

using F = Formats::TContexteConversion;
using M = TypeAppreciation;
constexpr auto Optionnelle = Formats::TypeReference::Optionnelle;

template <typename N>
using References = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>,
    Formats::Reference<&N::IdentEleve, &M::NumeroEleve, TXiEleve, Optionnelle>,
    Formats::Reference<&N::IdentClasse, &M::NumeroClasse, TXiClasse>,
    Formats::Reference<&N::IdentService, &M::NumeroService, TXiService, Optionnelle>,
    Formats::Reference<&N::IdentPeriode, &M::NumeroPeriodeNotation, TXiPeriodeNotation, Optionnelle>,
    Formats::Copie<&N::Rang, &M::Rang>>;
template <typename N>
using ConversionFamille = Formats::TConversion<References<N>, Formats::Copie<&N::Intitule, &M::Intitule>,
                                               Formats::OctetBas<&N::Evolution, &M::Evolution>>;

template <typename N>
void EleveHistorique(const N& n, M& m, F& c) {
  Formats::RegleEleveHistorique(n.IdentEleve, m.NumeroEleve, c);
}

// Before 11 the rank tells what the record holds: a text, or the evolution in its first byte.
void TexteOuEvolution(const TypeNetAppreciationVERAvant11_0_0& n, M& m, F&) {
  m.Intitule.clear();
  m.Evolution = TypeEvolution::Vide;
  if (n.Rang <= 7 || n.Rang == 9) {
    Formats::Valeur::Lire(n.Intitule, m.Intitule);
  } else if (n.Rang == 8) {
    Formats::Valeur::Lire(n.Intitule.FLongueur, m.Evolution);
  }
}

using NK = TypeNetAppreciationVERAvantKelvra;
using N11 = TypeNetAppreciationVERAvant11_0_0;
using ParentCourant = TNetXiDeclare<M, TypeNetAppreciation, ConversionFamille<TypeNetAppreciation>>;
using ParentVERAvantKelvra =
    TNetXiDeclareAncien<M, NK, Formats::TConversion<ConversionFamille<NK>, Formats::Perso<&EleveHistorique<NK>>>>;
using ParentVERAvant11 = TNetXiDeclareAncien<
    M, N11, Formats::TConversion<References<N11>, Formats::Perso<&TexteOuEvolution>, Formats::Perso<&EleveHistorique<N11>>>>;

}  // namespace NetTableKel_Appreciation

QL_NET_TABLE(TNetAppreciation, NetTableKel_Appreciation::ParentCourant)
QL_NET_TABLE(TNetAppreciationVERAvantKelvra, NetTableKel_Appreciation::ParentVERAvantKelvra)

// An older teacher grade file's deleted record is noted once created.
class TNetAppreciationVERAvant11_0_0 : public NetTableKel_Appreciation::ParentVERAvant11 {
  QL_OBJET_SERIALISABLE(TNetAppreciationVERAvant11_0_0, NetTableKel_Appreciation::ParentVERAvant11)

 public:
  using TParentNet = NetTableKel_Appreciation::ParentVERAvant11;
  using TParentNet::TParentNet;

 protected:
  void ApresLectureArticle(const void* AFichier, Cardinal ANumero, IPtr<IErreur>& AErreur, void*) override {
    AErreur = nullptr;
    SuppressionArticleQuillary::NoterSiSupprime(
        this, bool(static_cast<const TypeNetAppreciationVERAvant11_0_0*>(AFichier)->SuppressionClient), ANumero);
  }
};

namespace NetTableKel_Appreciation {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetAppreciationVERAvant11_0_0>},
    {3, 20, &TNetXi::Instancier<TNetAppreciationVERAvantKelvra>},
};

const Formats::TypeDeclarationFormat Declaration{u"APPRECIATION", u".APS", &TXiAppreciation::ClassInfo, Minimums,
                                                 Regles, &TNetXi::Instancier<TNetAppreciation>};

}  // namespace NetTableKel_Appreciation

TNetXi* TInstanciateurAppreciation::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Appreciation::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAppreciation::Declaration() {
  return NetTableKel_Appreciation::Declaration;
}

void NetTableKel_Appreciation::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAppreciation::Instancier);
}
void NetTableKel_Appreciation::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
