#include "business/wrappers/VerEnveloppesEleve.h"

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Cours.h"
#include "database/services/ServiceKel_Eleve.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql::VerEnveloppesEleve {

namespace {
using S = IServiceEleve;
TXiEleve* Eleves() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiEleve : nullptr;
}
}  // namespace

bool CreerEleveDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal ANumeroClasse) {
  return Enveloppe::P<&S::CreerDansClasse>(Eleves(), ANom, APrenom, ADateNaissance, ANumeroClasse);
}
bool ModifierSurModele(Cardinal N, TypeEleve& AEleve, bool ATenterDeRestaurer, bool AGererSortieEtablissement) {
  return Enveloppe::A<&S::ModifierSurModele>(N, AEleve, ATenterDeRestaurer, AGererSortieEtablissement);
}
bool ModifierNom(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierNom>(N, V); }
bool ModifierNomEleveCourant(const String& V) { return Enveloppe::C<&S::ModifierNom>(Eleves(), V); }
bool ModifierPrenom(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierPrenom>(N, V); }
bool ModifierPrenomEleveCourant(const String& V) { return Enveloppe::C<&S::ModifierPrenom>(Eleves(), V); }
bool ModifierEmail(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierEmail>(N, V, true); }
bool ModifierEmailEleveCourant(const String& V) { return Enveloppe::C<&S::ModifierEmail>(Eleves(), V, true); }
bool ModifierLogin(Cardinal N, const TypeLoginCrypte& ALogin) {
  return Enveloppe::A<&S::ModifierLogin>(N, LoginCrypteEnHexa(ALogin));
}
bool ModifierMotDePasse(Cardinal N, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer) {
  return Enveloppe::A<&S::ModifierMotDePasse>(N, MotDePasseCrypteEnHexa(AMotDePasse), AMasquer);
}
bool ModifierDateSortieEtablissement(Cardinal N, TDateTime ADate) {
  return Enveloppe::A<&S::ModifierDateSortieEtablissement>(N, ADate, true);
}
bool ModifierRegimeEleve(Cardinal N, Cardinal V) { return Enveloppe::A<&S::ModifierRegimeEleve>(N, V); }
bool ModifierRegimeEleveEleveCourant(Cardinal V) { return Enveloppe::C<&S::ModifierRegimeEleve>(Eleves(), V); }
bool ModifierDateDebutScolarite(Cardinal N, TDateTime ADate, bool AScolaritePrecedente) {
  return AScolaritePrecedente ? Enveloppe::A<&S::ModifierDateDebutScolaritePrecedente>(N, ADate)
                              : Enveloppe::A<&S::ModifierDateDebutScolariteActive>(N, ADate);
}
bool ReserverIdPrvSiNonAttribue(Cardinal N, Cardinal& AIdPrvTrouve) {
  Cardinal trouve = 0;
  const bool ok = Enveloppe::A<&S::ReserverIdPrvSiNonAttribue>(N, trouve);
  AIdPrvTrouve = ok ? trouve : 0xFFFFFFFFu;
  return ok;
}
bool ModifierRegimeTableau(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierRegimeTableau>(T, V); }
bool ModifierSexeTableau(TOpenArray<Cardinal> T, Byte V) { return Enveloppe::TToujours<&S::ModifierSexeTableau>(T, V); }
bool SupprimerLoginCASTableau(TOpenArray<Cardinal> T) {
  return Enveloppe::Garder([&] {
    Enveloppe::Service<S>()->SupprimerLoginCASTableau(T, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  });
}
bool SupprimerTableau(TOpenArray<Cardinal> T) { return Enveloppe::T<&S::SupprimerTableau>(T, true, false); }
bool SupprimerCours(Cardinal ACours) {
  TypeOptionsSuppressionCours options;
  options.Include(TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles);
  options.Include(TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture);
  return Enveloppe::A<&IServiceCours::Supprimer>(ACours, options);
}

}  // namespace ql::VerEnveloppesEleve
