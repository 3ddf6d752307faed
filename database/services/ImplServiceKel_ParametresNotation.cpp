#include "database/services/ImplServiceKel_ParametresNotation.h"

#include "database/parameters/OutilsParametres.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_Bulletin.h"

namespace ql {

void TServiceParametresNotation::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresNotation::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresNotation>(),
                   TypeDeClient::Serveur);
}

TParametresNotation& TServiceParametresNotation::Parametres() const { return TServiceKelvra::Parametres(GetBaseKel()->ParametresNotation); }

void TServiceParametresNotation::ModifierGenreSurmarkParDefaut(TypeGenreSurmark AGenre) {
  Parametres().SetGenreSurmarkParDefaut(OutilsParametres::EnumVerifiee(AGenre));
}

void TServiceParametresNotation::ModifierEcartSurmarkHaut(Cardinal AEcart) { Parametres().SetEcartSurmarkHaut(AEcart); }

void TServiceParametresNotation::ModifierEcartSurmarkBas(Cardinal AEcart) { Parametres().SetEcartSurmarkBas(AEcart); }

void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(bool AAfficher) {
  TGardeTransaction transaction(*this);
  Parametres().SetAfficherMoyenneGenerale(AAfficher);
  auto* bulletins = static_cast<TXiBulletin*>(GetBaseKel()->GetTableHeritee(TXiBulletin::ClassInfo()));
  if (bulletins)
    for (Cardinal numero : bulletins->ListeNumerosArticles()) {
      TypeBulletin bulletin;
      bulletins->LireVerifie(numero, bulletin);
      bulletin.AfficherMoyenneGenerale = Parametres().AfficherMoyenneGenerale();
      bulletins->Modifier(numero, bulletin);
    }
  transaction.Valider();
}

void TServiceParametresNotation::ModifierResultatAfficherRegroupement(bool AAfficher) {
  Parametres().SetResultatAfficherRegroupement(AAfficher);
}

void TServiceParametresNotation::ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) {
  Parametres().SetNotationParDefaut(OutilsParametres::EnumVerifiee(ANotationParDefaut));
}

void TServiceParametresNotation::ModifierBaremeServiceNotation(Cardinal ABaremeServiceNotation) {
  Parametres().SetBaremeServiceNotation(ABaremeServiceNotation);
}

void TServiceParametresNotation::ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                                               Cardinal ATailleMax) {
  TypeTaillesMaxAppreciation tailles = Parametres().TaillesMaxAppreciation();
  tailles[OutilsParametres::EnumVerifiee(AGenreAppreciation)] = ATailleMax;
  Parametres().SetTaillesMaxAppreciation(tailles);
}

void TServiceParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) {
  Parametres().SetAfficherMoyenneAnnuelleDesServices(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) {
  Parametres().SetAfficherMoyenneGeneraleSuiviPluriannuel(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) {
  Parametres().SetAfficherAbbreviationNiveauDAcquisition(AAfficher);
}

}  // namespace ql
