#include "ui/dialogs/AffichageResultat.h"

#include "ui/dialogs/OvMessages.h"

namespace ql {

namespace AffichageResultat {
inline constexpr const Char* RS_Detail = u"Détail :";
}

String TexteDuResultat(IResultat* AResultat) {
  if (!AResultat) return {};
  String s = AResultat->GetMessage();
  const TTableauResultats sous = AResultat->GetResultats();
  if (sous.empty()) return s;
  s += u"\r\n\r\n";
  s += AffichageResultat::RS_Detail;
  s += u"\r\n";
  for (const IPtr<IResultat>& r : sous) s += u"\r\n" + (r ? r->GetMessage() : String());
  return s;
}

String TexteErreurDetaille(IErreur* AErreur, bool AAvecTitres, StringView APrefixe) {
  if (!AErreur) return {};
  String s = AErreur->GetMessage();
  for (const IPtr<IResultat>& r : AErreur->GetResultats()) {
    s += u"\r\n";
    s += APrefixe;
    IPtr<IResultatAvecTitre> titre;
    if (AAvecTitres && Supports<IResultatAvecTitre>(r, titre)) s += titre->GetTitre() + u"\r\n";
    if (r) s += r->GetMessage();
  }
  return s;
}

Integer AfficherResultatErreur(IResultat* AResultat, StringView ATitre, bool AIgnorerAnnulation) {
  if (AIgnorerAnnulation && AResultat && AResultat->EstAnnulation()) return 1;
  const bool erreur = AResultat && AResultat->EstErreur();
  return AfficherBoiteMessage(true, TexteDuResultat(AResultat), ATitre,
                              erreur ? gbmInformation : gbmAvertissement, Bouton(bmValider));
}

}  // namespace ql
