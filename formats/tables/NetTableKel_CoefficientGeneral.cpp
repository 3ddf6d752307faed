#include "formats/tables/NetTableKel_CoefficientGeneral.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_CoefficientGeneral.h"
#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Simulation.h"

namespace ql {

namespace NetTableKel_CoefficientGeneral {

using F = Formats::TContexteConversion;

// The class is mandatory outside a simulation only (the simulation converted first).
template <typename N>
void ClasseLue(const N& n, TypeCoefficientGeneral& m, F& c) {
  m.NumeroClasse = TNetBaseMonoFichier::IdentVersNumero(c.Table(TXiClasse::ClassInfo()), n.IdentClasse,
                                                        m.NumeroSimulation == 0, 0, false, c.Erreur, c.Fichier->GetTable());
}
template <typename N>
void ClasseEcrite(const TypeCoefficientGeneral& m, N& n, F& c) {
  n.IdentClasse = TNetBaseMonoFichier::NumeroVersIdent(c.Table(TXiClasse::ClassInfo()), m.NumeroClasse,
                                                       m.NumeroSimulation == 0, 0, false, c.Erreur, c.Fichier->GetTable());
}

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetCoefficientGeneral::Ident, &TypeCoefficientGeneral::Ident>,
    Formats::Reference<&TypeNetCoefficientGeneral::IdentMatiere, &TypeCoefficientGeneral::NumeroMatiere, TXiMatiere, Formats::TypeReference::Obligatoire>,
    Formats::Reference<&TypeNetCoefficientGeneral::IdentSimulation, &TypeCoefficientGeneral::NumeroSimulation, TXiSimulation, Formats::TypeReference::Optionnelle>,
    Formats::Reference<&TypeNetCoefficientGeneral::IdentJeuCoefficient, &TypeCoefficientGeneral::NumeroJeuCoefficient, TXiJeuCoefficient, Formats::TypeReference::Optionnelle>,
    Formats::Perso<&ClasseLue<TypeNetCoefficientGeneral>, &ClasseEcrite<TypeNetCoefficientGeneral>>,
    Formats::Reference<&TypeNetCoefficientGeneral::IdentPeriode, &TypeCoefficientGeneral::NumeroPeriodeNotation, TXiPeriodeNotation, Formats::TypeReference::Obligatoire>,
    Formats::Copie<&TypeNetCoefficientGeneral::Coefficient, &TypeCoefficientGeneral::Coefficient>>;
using ParentCourant = TNetXiDeclare<TypeCoefficientGeneral, TypeNetCoefficientGeneral, ConversionCourante, TNetXiKel>;

using ConversionVERAvant11_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetCoefficientGeneralVERAvant11_0_0::Ident, &TypeCoefficientGeneral::Ident>,
    Formats::Reference<&TypeNetCoefficientGeneralVERAvant11_0_0::IdentMatiere, &TypeCoefficientGeneral::NumeroMatiere, TXiMatiere, Formats::TypeReference::Obligatoire>,
    Formats::Reference<&TypeNetCoefficientGeneralVERAvant11_0_0::IdentSimulation, &TypeCoefficientGeneral::NumeroSimulation, TXiSimulation, Formats::TypeReference::Optionnelle>,
    Formats::Reference<&TypeNetCoefficientGeneralVERAvant11_0_0::IdentJeuCoefficient, &TypeCoefficientGeneral::NumeroJeuCoefficient, TXiJeuCoefficient, Formats::TypeReference::Optionnelle>,
    Formats::Perso<&ClasseLue<TypeNetCoefficientGeneralVERAvant11_0_0>, &ClasseEcrite<TypeNetCoefficientGeneralVERAvant11_0_0>>,
    Formats::Reference<&TypeNetCoefficientGeneralVERAvant11_0_0::IdentPeriode, &TypeCoefficientGeneral::NumeroPeriodeNotation, TXiPeriodeNotation, Formats::TypeReference::Obligatoire>,
    Formats::Copie<&TypeNetCoefficientGeneralVERAvant11_0_0::Coefficient, &TypeCoefficientGeneral::Coefficient>>;
using ParentVERAvant11_0_0 = TNetXiDeclareAncien<TypeCoefficientGeneral, TypeNetCoefficientGeneralVERAvant11_0_0, ConversionVERAvant11_0_0, TNetXiKel>;

}  // namespace NetTableKel_CoefficientGeneral

QL_NET_TABLE(TNetCoefficientGeneral, NetTableKel_CoefficientGeneral::ParentCourant)
QL_NET_TABLE(TNetCoefficientGeneralVERAvant11_0_0, NetTableKel_CoefficientGeneral::ParentVERAvant11_0_0)

namespace NetTableKel_CoefficientGeneral {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetCoefficientGeneralVERAvant11_0_0>},
};
const Formats::TypeDeclarationFormat Declaration{u"COEFFICIENTGENERAL", u".COE", &TXiCoefficientGeneral::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetCoefficientGeneral>, nullptr};

}  // namespace NetTableKel_CoefficientGeneral

TNetXi* TInstanciateurCoefficientGeneral::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_CoefficientGeneral::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurCoefficientGeneral::Declaration() { return NetTableKel_CoefficientGeneral::Declaration; }

void NetTableKel_CoefficientGeneral::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurCoefficientGeneral::Instancier);
}
void NetTableKel_CoefficientGeneral::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
