#include "formats/tables/NetTableKel_AppreciationAnnuelle.h"

#include "engine/base/NetBaseKel.h"
#include "formats/tables/NetTableKel_Appreciation.h"
#include "formats/toolkit/SuppressionArticleQuillary.h"
#include "tables/tables/TableKel_AppreciationAnnuelle.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

namespace NetTableKel_AppreciationAnnuelle {

using F = Formats::TContexteConversion;
using M = TypeAppreciationAnnuelle;
constexpr auto Optionnelle = Formats::TypeReference::Optionnelle;

template <typename N>
using Conversion = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Reference<&N::IdentEleve, &M::NumeroEleve, TXiEleve>,
    Formats::Reference<&N::IdentMetaMatiere, &M::NumeroMetaMatiere, TXiMetaMatiere, Optionnelle>,
    Formats::Reference<&N::IdentNiveau, &M::NumeroNiveau, TXiNiveau>,
    Formats::Reference<&N::IdentService, &M::NumeroService, TXiService, Optionnelle>,
    Formats::Copie<&N::Prioritaire, &M::Prioritaire>, Formats::Copie<&N::Libelle, &M::Libelle>>;

template <typename N>
void EleveHistorique(const N& n, M& m, F& c) {
  Formats::RegleEleveHistorique(n.IdentEleve, m.NumeroEleve, c);
}

using NK = TypeNetAppreciationAnnuelleVERAvantKelvra;
using N11 = TypeNetAppreciationAnnuelleVERAvant11_0_0;
using ParentCourant = TNetXiDeclare<M, TypeNetAppreciationAnnuelle, Conversion<TypeNetAppreciationAnnuelle>>;
using ParentVERAvantKelvra =
    TNetXiDeclareAncien<M, NK, Formats::TConversion<Conversion<NK>, Formats::Perso<&EleveHistorique<NK>>>>;
using ParentVERAvant11 =
    TNetXiDeclareAncien<M, N11, Formats::TConversion<Conversion<N11>, Formats::Perso<&EleveHistorique<N11>>>>;

}  // namespace NetTableKel_AppreciationAnnuelle

QL_NET_TABLE(TNetAppreciationAnnuelle, NetTableKel_AppreciationAnnuelle::ParentCourant)
QL_NET_TABLE(TNetAppreciationAnnuelleVERAvantKelvra, NetTableKel_AppreciationAnnuelle::ParentVERAvantKelvra)

// An older teacher grade file's deleted record is noted once created.
class TNetAppreciationAnnuelleVERAvant11_0_0 : public NetTableKel_AppreciationAnnuelle::ParentVERAvant11 {
  QL_OBJET_SERIALISABLE(TNetAppreciationAnnuelleVERAvant11_0_0, NetTableKel_AppreciationAnnuelle::ParentVERAvant11)

 public:
  using TParentNet = NetTableKel_AppreciationAnnuelle::ParentVERAvant11;
  using TParentNet::TParentNet;

 protected:
  void ApresLectureArticle(const void* AFichier, Cardinal ANumero, IPtr<IErreur>& AErreur, void*) override {
    AErreur = nullptr;
    SuppressionArticleQuillary::NoterSiSupprime(
        this, bool(static_cast<const TypeNetAppreciationAnnuelleVERAvant11_0_0*>(AFichier)->SuppressionClient), ANumero);
  }
};

namespace NetTableKel_AppreciationAnnuelle {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetAppreciationAnnuelleVERAvant11_0_0>},
    {3, 20, &TNetXi::Instancier<TNetAppreciationAnnuelleVERAvantKelvra>},
};

const Formats::TypeDeclarationFormat Declaration{u"APPRECIATIONANNUELLE", u".APA", &TXiAppreciationAnnuelle::ClassInfo,
                                                 Minimums, Regles, &TNetXi::Instancier<TNetAppreciationAnnuelle>};

}  // namespace NetTableKel_AppreciationAnnuelle

TNetXi* TInstanciateurAppreciationAnnuelle::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AppreciationAnnuelle::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAppreciationAnnuelle::Declaration() {
  return NetTableKel_AppreciationAnnuelle::Declaration;
}

void NetTableKel_AppreciationAnnuelle::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAppreciationAnnuelle::Instancier);
}
void NetTableKel_AppreciationAnnuelle::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
