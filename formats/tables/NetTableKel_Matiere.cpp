#include "formats/tables/NetTableKel_Matiere.h"

#include "database/services/ServiceKel_Matiere.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"

namespace ql {

namespace NetTableKel_Matiere {

using F = Formats::TContexteConversion;
using O = Formats::TypeReference;

// A modern language is a subject of the meta-subject LV1, LV2 or LV3.
template <typename N>
void RegleLangueVivante(const N&, TypeMatiere& m, F& c) {
  auto* metaMatieres = static_cast<TXiMetaMatiere*>(c.Table(TXiMetaMatiere::ClassInfo()));
  m.EstLVE = m.NumeroMetaMatiere != 0 && metaMatieres && metaMatieres->EstLV(m.NumeroMetaMatiere);
}

template <typename N>
using ConversionCommune = Formats::TConversion<
    Formats::Copie<&N::Ident, &TypeMatiere::Ident>, Formats::Copie<&N::Code, &TypeMatiere::Code>,
    Formats::Copie<&N::Libelle, &TypeMatiere::Libelle>, Formats::Copie<&N::LibelleLong, &TypeMatiere::LibelleLong>,
    Formats::Copie<&N::CouleurMatiere, &TypeMatiere::CouleurMatiere>,
    Formats::Copie<&N::EffectifParGroupe, &TypeMatiere::EffectifParGroupe>,
    Formats::Reference<&N::IdentMetaMatiere, &TypeMatiere::NumeroMetaMatiere, TXiMetaMatiere, O::Optionnelle>,
    Formats::Reference<&N::IdentDiscipline, &TypeMatiere::NumeroDiscipline, TXiDiscipline, O::Optionnelle>>;

using ConversionCourante =
    Formats::TConversion<ConversionCommune<TypeNetMatiere>, Formats::Copie<&TypeNetMatiere::EstSpecialite, &TypeMatiere::EstSpecialite>,
                         Formats::Copie<&TypeNetMatiere::EstLVE, &TypeMatiere::EstLVE>>;
using ParentCourant = TNetXiDeclare<TypeMatiere, TypeNetMatiere, ConversionCourante>;

// EstSpecialite is not set.
using ConversionTYMAvant2000 = Formats::TConversion<ConversionCommune<TypeNetMatiereTYMAvant2000>,
                                                    Formats::Perso<&RegleLangueVivante<TypeNetMatiereTYMAvant2000>>>;
using ParentTYMAvant2000 = TNetXiDeclareAncien<TypeMatiere, TypeNetMatiereTYMAvant2000, ConversionTYMAvant2000>;

// The discipline is mandatory, and kept only when it is not the discipline without a name.
void DisciplineTYM(const TypeNetMatiereTYMAvant1600& n, TypeMatiere& m, F& c) {
  Formats::Reference<&TypeNetMatiereTYMAvant1600::IdentDiscipline, &TypeMatiere::NumeroDiscipline, TXiDiscipline>::Lire(n, m, c);
  auto* disciplines = static_cast<TXiDiscipline*>(c.Table(TXiDiscipline::ClassInfo()));
  if (m.NumeroDiscipline != 0 && disciplines && m.NumeroDiscipline == disciplines->ChercherDisciplineSansNom())
    m.NumeroDiscipline = 0;
}

// MaxHeures and EstPonderee are not read; LibelleLong, the meta-subject and both flags not set.
using ConversionTYMAvant1600 = Formats::TConversion<
    Formats::Copie<&TypeNetMatiereTYMAvant1600::Ident, &TypeMatiere::Ident>,
    Formats::Copie<&TypeNetMatiereTYMAvant1600::Code, &TypeMatiere::Code>,
    Formats::Copie<&TypeNetMatiereTYMAvant1600::Libelle, &TypeMatiere::Libelle>,
    Formats::Copie<&TypeNetMatiereTYMAvant1600::CouleurMatiere, &TypeMatiere::CouleurMatiere>, Formats::NonStocke,
    Formats::Perso<&DisciplineTYM>,
    Formats::Copie<&TypeNetMatiereTYMAvant1600::EffectifParGroupe, &TypeMatiere::EffectifParGroupe>>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeMatiere, TypeNetMatiereTYMAvant1600, ConversionTYMAvant1600>;

}  // namespace NetTableKel_Matiere

QL_NET_TABLE(TNetMatiere, NetTableKel_Matiere::ParentCourant)
QL_NET_TABLE(TNetMatiereTYMAvant1600, NetTableKel_Matiere::ParentTYMAvant1600)
QL_NET_TABLE(TNetMatiereTYMAvant2000, NetTableKel_Matiere::ParentTYMAvant2000)

namespace NetTableKel_Matiere {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
// The product bases before 12 are not read yet: no table file.
const Formats::TypeRegleFormat Regles[] = {
    {2, 16, &TNetXi::Instancier<TNetMatiereTYMAvant1600>},
    {2, 20, &TNetXi::Instancier<TNetMatiereTYMAvant2000>},
    {3, 12, nullptr},
};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxMatiere>(tables);
}
const Formats::TypeDeclarationFormat Declaration{u"MATIERE", u".MAT", &TXiMatiere::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMatiere>, &Gestionnaire};

}  // namespace NetTableKel_Matiere

TNetXi* TInstanciateurMatiere::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Matiere::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMatiere::Declaration() { return NetTableKel_Matiere::Declaration; }

void NetTableKel_Matiere::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMatiere::Instancier);
}
void NetTableKel_Matiere::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxMatiere::CreerArticlesReserves(bool ASansCreation) {
  TXiMatiere* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiMatiere>() : nullptr;
  if (!table) return;
  Cardinal numero = table->ChercherParLibelleCode(String(), String());
  if (numero == 0 && !ASansCreation) {
    // A refusal ends the run: the number kept stays as it was.
    if (IPtr<IServiceMatiere> service = GetServiceMatiere(GetServices()))
      service->Creer(String(), String(), 0, 0xC0C0C0, false, false, numero);
  }
  table->SetNumeroMatiereVide(numero);
}

}  // namespace ql
