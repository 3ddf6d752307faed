#include "business/wrappers/VerEnveloppesPersonnel.h"

#include <vector>

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Authentifiant.h"
#include "database/services/ServiceKel_Personnel.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql::VerEnveloppesPersonnel {

namespace {
using S = IServicePersonnel;

// The result form: a result without failure (or none) is a success.
template <typename F>
bool SelonResultat(F&& AAppel) {
  bool sansEchec = false;
  const bool appele = Enveloppe::Garder([&] {
    const IPtr<IResultat> r = AAppel(*Enveloppe::Service<S>());
    sansEchec = Enveloppe::ResultatSansEchec(r.get());
  });
  return appele && sansEchec;
}

// The identity record a field of the staff record designates; 0 when the staff member or the
// record does not exist.
Cardinal Identite(Cardinal ANumero, Cardinal TypePersonnel::*AChamp) {
  TBaseXiVer* base = GetBaseCourante();
  TypePersonnel p;
  if (!base || !base->XiPersonnel || !base->XiPersonnel->Lire(ANumero, p)) return 0;
  const Cardinal n = p.*AChamp;
  return n != 0 && base->XiAuthentifiant && base->XiAuthentifiant->ArticleExiste(n) ? n : 0;
}

bool SupprimerIdentite(Cardinal ANumero, Cardinal TypePersonnel::*AChamp) {
  const Cardinal n = Identite(ANumero, AChamp);
  return n != 0 && Enveloppe::A<&IServiceAuthentifiant::Supprimer>(n);
}
}  // namespace

bool CreerPersonnel(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  Cardinal cree = 0;
  const bool ok = SelonResultat([&](S& s) { return s.Creer(ANom, APrenom, cree); });
  if (ok) ANumeroCree = cree;
  return ok;
}
bool ModifierPersonnelSurModele(Cardinal ANumero, const TypePersonnel& APersonnel) {
  TypePersonnel copie = APersonnel;
  return SelonResultat([&](S& s) { return s.ModifierSurModele(ANumero, copie); });
}
bool ModifierCivilitePersonnel(Cardinal N, Cardinal V) { return Enveloppe::A<&S::ModifierCivilite>(N, V); }
bool ModifierCivilitePersonnelTableau(TOpenArray<Cardinal> T, Cardinal V) {
  return Enveloppe::T<&S::ModifierCiviliteTableau>(T, V);
}
bool ModifierNomPersonnel(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierNom>(N, V); }
bool ModifierPrenomPersonnel(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierPrenom>(N, V); }
bool ModifierFonctionPersonnel(Cardinal N, Cardinal V) { return Enveloppe::A<&S::ModifierFonction>(N, V); }
bool ModifierFonctionPersonnelTableau(TOpenArray<Cardinal> T, Cardinal V) {
  return Enveloppe::T<&S::ModifierFonctionTableau>(T, V);
}
bool ModifierPaysPersonnelTableau(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierPaysTableau>(T, V); }
bool ModifierAutorisationPersonnel(Cardinal N, Cardinal V) { return Enveloppe::A<&S::ModifierAutorisation>(N, V); }
bool ModifierAutorisationPersonnelTableau(TOpenArray<Cardinal> T, Cardinal V) {
  return Enveloppe::T<&S::ModifierAutorisationTableau>(T, V);
}
bool ModifierAutoriseSanctionPersonnel(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierAutoriseSanction>(N, V); }
bool ModifierAutoriseSanctionPersonnelTableau(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierAutoriseSanctionTableau>(T, V);
}
bool ModifierLoginSelonModePersonnelTableau(TOpenArray<Cardinal> T, TypeModeCalculLogin V) {
  return Enveloppe::T<&S::ModifierLoginSelonModeTableau>(T, V);
}
bool AffecterMotDePasseAleatoirePersonnelTableau(TOpenArray<Cardinal> T) {
  return Enveloppe::T<&S::AffecterMotDePasseAleatoireTableau>(T);
}
bool ModifierCoordonneesPersonnel(Cardinal N, const TypeCoordonnees& ACoordonnees) {
  TypeCoordonnees copie = ACoordonnees;
  return Enveloppe::A<&S::ModifierCoordonnees>(N, copie);
}
bool ModifierAuthentifiantPersonnel(Cardinal N, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) {
  TypeAuthentifiant copie = AAuthentifiant;
  return Enveloppe::A<&S::ModifierAuthentifiant>(N, copie, AActualiserDate);
}
bool ModifierLoginInternetPersonnel(Cardinal N, const TypeLoginCrypte& ALogin) {
  return Enveloppe::A<&S::ModifierLoginInternet>(N, LoginCrypteEnHexa(ALogin));
}
bool ModifierMotDePasseInternetPersonnel(Cardinal N, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer) {
  return Enveloppe::A<&S::ModifierMotDePasseInternet>(N, MotDePasseCrypteEnHexa(AMotDePasse), AMasquer);
}
bool ModifierLoginENTPersonnel(Cardinal N, const TypeLoginCrypte& ALogin) {
  return Enveloppe::A<&S::ModifierLoginENT>(N, LoginCrypteEnHexa(ALogin));
}
bool ModifierLoginCASPersonnel(Cardinal N, const TypeLoginCrypte& ALogin) {
  return Enveloppe::A<&S::ModifierLoginCAS>(N, LoginCrypteEnHexa(ALogin));
}
bool ModifierLoginENTPersonnelTableau(TOpenArray<Cardinal> T) { return Enveloppe::T<&S::ModifierLoginENTTableau>(T); }
bool ModifierDestinataireInfosGeneralesPersonnel(Cardinal N, bool V) {
  return Enveloppe::A<&S::ModifierDestinataireInfosGenerales>(N, V);
}
bool ModifierDestinataireInfosGeneralesPersonnelTableau(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierDestinataireInfosGeneralesTableau>(T, V);
}
bool ModifierDestinataireInfosParentPersonnel(Cardinal N, bool V) {
  return Enveloppe::A<&S::ModifierDestinataireInfosParent>(N, V);
}
bool ModifierDestinataireInfosParentPersonnelTableau(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierDestinataireInfosParentTableau>(T, V);
}
bool ModifierAvecSMSPersonnel(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierAvecSMS>(N, V); }
bool ModifierAvecSMSPersonnelTableau(TOpenArray<Cardinal> T, bool V) { return Enveloppe::T<&S::ModifierAvecSMSTableau>(T, V); }
bool ModifierAccepteEmailPersonnel(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierAccepteEmail>(N, V); }
bool ModifierAccepteEmailPersonnelTableau(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierAccepteEmailTableau>(T, V);
}
bool ModifierAccepteCourrierPersonnel(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierAccepteCourrier>(N, V); }
bool ModifierAccepteCourrierPersonnelTableau(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierAccepteCourrierTableau>(T, V);
}
bool SupprimerPersonnelTableau(TOpenArray<Cardinal> T) { return Enveloppe::T<&S::SupprimerTableau>(T); }

bool SupprimerAuthentifiantENTPersonnel(Cardinal N) { return SupprimerIdentite(N, &TypePersonnel::NumeroAuthentifiantENT); }
bool SupprimerAuthentifiantCASPersonnel(Cardinal N) { return SupprimerIdentite(N, &TypePersonnel::NumeroAuthentifiantCAS); }

bool SupprimerAuthentifiantsCASPersonnelTableau(TOpenArray<Cardinal> ANumeros) {
  TBaseXiVer* base = GetBaseCourante();
  std::vector<Cardinal> cas;
  TypePersonnel p;
  for (const Cardinal n : ANumeros)
    if (base && base->XiPersonnel && base->XiPersonnel->Lire(n, p) && p.NumeroAuthentifiantCAS != 0)
      cas.push_back(p.NumeroAuthentifiantCAS);
  return Enveloppe::TToujours<&IServiceAuthentifiant::SupprimerTableau>(TOpenArray<Cardinal>(cas.data(), cas.size()));
}

}  // namespace ql::VerEnveloppesPersonnel
