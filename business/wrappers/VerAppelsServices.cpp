#include "business/wrappers/VerAppelsServices.h"

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Groupe.h"
#include "tables/tables/TableKel_Groupe.h"

namespace ql::VerAppelsServices {

namespace {
TXiCourant* Groupes() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiGroupe : nullptr;
}
}  // namespace

Cardinal CreerGroupe(const String& ANom, bool ACreeParTYM, bool AMAJAutoDepuisTYM) {
  return Enveloppe::N<&IServiceGroupe::Creer>(ANom, ACreeParTYM, AMAJAutoDepuisTYM);
}
bool CreerEtAccederGroupe(const String& ANom, bool ACreeParTYM, bool AMAJAutoDepuisTYM) {
  return Enveloppe::P<&IServiceGroupe::Creer>(Groupes(), ANom, ACreeParTYM, AMAJAutoDepuisTYM);
}
bool SupprimerGroupes(TOpenArray<Cardinal> ATableauGroupes) {
  return Enveloppe::T<&IServiceGroupe::SupprimerTableau>(ATableauGroupes);
}
bool ModifierNomVERDANEGroupe(Cardinal ANumeroGroupe, const String& ANomVERDANE) {
  return Enveloppe::A<&IServiceGroupe::ModifierNomVERDANE>(ANumeroGroupe, ANomVERDANE);
}
bool ModifierNomVERDANEGroupeCourant(const String& ANomVERDANE) {
  return Enveloppe::C<&IServiceGroupe::ModifierNomVERDANE>(Groupes(), ANomVERDANE);
}
bool ModifierNomGroupeGEPGroupe(Cardinal ANumeroGroupe, const String& ANomGroupeGEP) {
  return Enveloppe::A<&IServiceGroupe::ModifierNomGroupeGEP>(ANumeroGroupe, ANomGroupeGEP);
}
bool ReinitialiserNomsGroupeGEP() {
  bool sansEchec = false;
  const bool appele = Enveloppe::Garder([&] {
    const IPtr<IResultat> resultat = Enveloppe::Service<IServiceGroupe>()->ReinitialiserNomsGroupeGEP(
        TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    sansEchec = Enveloppe::ResultatSansEchec(resultat.get());
  });
  return appele && sansEchec;
}
bool ModifierMAJAutoDepuisTYMGroupe(Cardinal ANumeroGroupe, bool AMAJAutoDepuisTYM) {
  return Enveloppe::A<&IServiceGroupe::ModifierMAJAutoDepuisTYM>(ANumeroGroupe, AMAJAutoDepuisTYM);
}
bool ModifierGenreNotationGroupe(Cardinal ANumeroGroupe, TypeGenreNotation AGenreNotation) {
  return Enveloppe::A<&IServiceGroupe::ModifierGenreNotation>(ANumeroGroupe, AGenreNotation);
}
bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenreNotation) {
  return Enveloppe::C<&IServiceGroupe::ModifierGenreNotation>(Groupes(), AGenreNotation);
}
bool ActualiserGenreNotationGroupe(Cardinal ANumeroGroupe) {
  return Enveloppe::A<&IServiceGroupe::ActualiserGenreNotation>(ANumeroGroupe);
}

}  // namespace ql::VerAppelsServices
