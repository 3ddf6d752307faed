#include "print/lists/RapportListe.h"

#include "engine/base/ListeNetBases.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "print/lists/ImprimableListe.h"

namespace ql {

namespace RapportListe {
inline constexpr const char16_t* SNomProduit = u"VERDANE";
}  // namespace RapportListe

TRapportKel::TRapportKel() {
  Options().FNomProduit = RapportListe::SNomProduit;
  Options().FNomBase = ListeNetBases::ObtenirListeNetBases().NomAffichageNetBase(ListeNetBases::BaseCourante());
}

TImprimableListe& TRapportListe::GetImprimableListe() const {
  auto* l = dynamic_cast<TImprimableListe*>(GetImprimable(0));
  if (!l) throw EInvalidCast(STranstypageIncorrect);
  return *l;
}

TOptionsImprimableListe& TRapportListe::GetOptionsImprimable() const { return GetImprimableListe().OptionsListe(); }

}  // namespace ql
