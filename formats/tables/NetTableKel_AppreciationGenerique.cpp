#include "formats/tables/NetTableKel_AppreciationGenerique.h"

#include "engine/base/NetBaseKel.h"
#include "formats/toolkit/SuppressionArticleQuillary.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"
#include "tables/tables/TableKel_FamilleGenerique.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {

namespace NetTableKel_AppreciationGenerique {

using M = TypeAppreciationGenerique;

template <typename N>
using Conversion = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>,
    Formats::Reference<&N::IdentFamilleGenerique, &M::NumeroFamilleGenerique, TXiFamilleGenerique>,
    Formats::Copie<&N::Libelle, &M::Libelle>,
    Formats::Reference<&N::IdentProfesseur, &M::NumeroProfesseur, TXiProfesseur, Formats::TypeReference::Optionnelle>>;

using N11 = TypeNetAppreciationGeneriqueVERAvant11_0_0;
using ParentCourant = TNetXiDeclare<M, TypeNetAppreciationGenerique, Conversion<TypeNetAppreciationGenerique>>;
using ParentVERAvant11 = TNetXiDeclareAncien<M, N11, Conversion<N11>>;

}  // namespace NetTableKel_AppreciationGenerique

QL_NET_TABLE(TNetAppreciationGenerique, NetTableKel_AppreciationGenerique::ParentCourant)

// An older teacher grade file's deleted record is noted once created.
class TNetAppreciationGeneriqueVERAvant11_0_0 : public NetTableKel_AppreciationGenerique::ParentVERAvant11 {
  QL_OBJET_SERIALISABLE(TNetAppreciationGeneriqueVERAvant11_0_0, NetTableKel_AppreciationGenerique::ParentVERAvant11)

 public:
  using TParentNet = NetTableKel_AppreciationGenerique::ParentVERAvant11;
  using TParentNet::TParentNet;

 protected:
  void ApresLectureArticle(const void* AFichier, Cardinal ANumero, IPtr<IErreur>& AErreur, void*) override {
    AErreur = nullptr;
    SuppressionArticleQuillary::NoterSiSupprime(
        this, bool(static_cast<const TypeNetAppreciationGeneriqueVERAvant11_0_0*>(AFichier)->SuppressionClient), ANumero);
  }
};

namespace NetTableKel_AppreciationGenerique {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetAppreciationGeneriqueVERAvant11_0_0>},
};

const Formats::TypeDeclarationFormat Declaration{u"APPRECIATIONGENERIQUE", u".AGN", &TXiAppreciationGenerique::ClassInfo,
                                                 Minimums, Regles, &TNetXi::Instancier<TNetAppreciationGenerique>};

}  // namespace NetTableKel_AppreciationGenerique

TNetXi* TInstanciateurAppreciationGenerique::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AppreciationGenerique::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAppreciationGenerique::Declaration() {
  return NetTableKel_AppreciationGenerique::Declaration;
}

void NetTableKel_AppreciationGenerique::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAppreciationGenerique::Instancier);
}
void NetTableKel_AppreciationGenerique::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
