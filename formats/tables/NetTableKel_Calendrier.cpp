#include "formats/tables/NetTableKel_Calendrier.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Calendrier.h"

namespace ql {

namespace NetTableKel_Calendrier {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetCalendrier::Ident, &TypeCalendrier::Ident>,
    Formats::Copie<&TypeNetCalendrier::Libelle, &TypeCalendrier::Libelle>,
    Formats::Copie<&TypeNetCalendrier::ModeleCalendrier, &TypeCalendrier::ModeleCalendrier>,
    Formats::Copie<&TypeNetCalendrier::Rang, &TypeCalendrier::Rang>>;
using ParentCourant = TNetXiDeclare<TypeCalendrier, TypeNetCalendrier, ConversionCourante, TNetXiKel>;

using ConversionKelAvant2000 = Formats::TConversion<
    Formats::Copie<&TypeNetCalendrierKelAvant2000::Ident, &TypeCalendrier::Ident>,
    Formats::Copie<&TypeNetCalendrierKelAvant2000::Libelle, &TypeCalendrier::Libelle>,
    Formats::Copie<&TypeNetCalendrierKelAvant2000::ModeleCalendrier, &TypeCalendrier::ModeleCalendrier>,
    Formats::Copie<&TypeNetCalendrierKelAvant2000::Rang, &TypeCalendrier::Rang>>;
using ParentKelAvant2000 = TNetXiDeclareAncien<TypeCalendrier, TypeNetCalendrierKelAvant2000, ConversionKelAvant2000, TNetXiKel>;

}  // namespace NetTableKel_Calendrier

QL_NET_TABLE(TNetCalendrier, NetTableKel_Calendrier::ParentCourant)
QL_NET_TABLE(TNetCalendrierKelAvant2000, NetTableKel_Calendrier::ParentKelAvant2000)

namespace NetTableKel_Calendrier {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetCalendrierKelAvant2000>},
};
const Formats::TypeDeclarationFormat Declaration{u"CALENDRIER", u"", &TXiCalendrier::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetCalendrier>, nullptr};

}  // namespace NetTableKel_Calendrier

TNetXi* TInstanciateurCalendrier::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Calendrier::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurCalendrier::Declaration() { return NetTableKel_Calendrier::Declaration; }

void NetTableKel_Calendrier::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurCalendrier::Instancier);
}
void NetTableKel_Calendrier::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
