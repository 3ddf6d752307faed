#include "business/wrappers/VerEnveloppesProfesseur.h"

#include <vector>

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Authentifiant.h"
#include "database/services/ServiceKel_Professeur.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql::VerEnveloppesProfesseur {

namespace {
using S = IServiceProfesseur;
TXiProfesseur* Professeurs() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiProfesseur : nullptr;
}
}  // namespace

Cardinal CreerProfesseur(const String& ANom, const String& APrenom) { return Enveloppe::N<&S::Creer>(ANom, APrenom); }
bool CreerProfesseurEtAcceder(const String& ANom, const String& APrenom) {
  return Enveloppe::P<&S::Creer>(Professeurs(), ANom, APrenom);
}
bool ModifierProfesseurSurModele(Cardinal ANumero, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) {
  return Enveloppe::A<&S::ModifierSurModele>(ANumero, AProfesseur, ATenterDeRestaurer);
}
bool ModifierNomProfesseur(Cardinal ANumero, const String& ANom) { return Enveloppe::A<&S::ModifierNom>(ANumero, ANom); }
bool ModifierPrenomProfesseur(Cardinal ANumero, const String& APrenom) {
  return Enveloppe::A<&S::ModifierPrenom>(ANumero, APrenom);
}
bool ModifierEmailProfesseur(Cardinal ANumero, const String& AEmail) {
  return Enveloppe::A<&S::ModifierEmail>(ANumero, AEmail, true);
}
bool ModifierCiviliteProfesseur(Cardinal ANumero, Cardinal ANumeroCivilite) {
  return Enveloppe::A<&S::ModifierCivilite>(ANumero, ANumeroCivilite);
}
bool ModifierCiviliteProfesseurCourant(Cardinal ANumeroCivilite) {
  return Enveloppe::C<&S::ModifierCivilite>(Professeurs(), ANumeroCivilite);
}
bool ModifierDisciplineProfesseur(Cardinal ANumero, Cardinal ANumeroDiscipline) {
  return Enveloppe::A<&S::ModifierDiscipline>(ANumero, ANumeroDiscipline);
}
bool ModifierDisciplineProfesseurCourant(Cardinal ANumeroDiscipline) {
  return Enveloppe::C<&S::ModifierDiscipline>(Professeurs(), ANumeroDiscipline);
}
bool ModifierDateNaissanceProfesseur(Cardinal ANumero, TDateTime ADate) {
  return Enveloppe::A<&S::ModifierDateNaissance>(ANumero, ADate);
}
bool ModifierVilleNaissanceProfesseur(Cardinal ANumero, Cardinal ANumeroVille) {
  return Enveloppe::A<&S::ModifierVilleNaissance>(ANumero, ANumeroVille);
}
bool ModifierNumeroInseeProfesseur(Cardinal ANumero, const String& ANumeroInsee) {
  return Enveloppe::A<&S::ModifierNumeroInsee>(ANumero, ANumeroInsee);
}
bool ModifierCoordonneesProfesseur(Cardinal ANumero, const TypeCoordonnees& ACoordonnees) {
  return Enveloppe::A<&S::ModifierCoordonnees>(ANumero, ACoordonnees);
}
bool ModifierAccepteSMSProfesseur(Cardinal ANumero, bool AValeur) {
  return Enveloppe::A<&S::ModifierAccepteSMS>(ANumero, AValeur);
}
bool ModifierAutorisationProfesseur(Cardinal ANumero, Cardinal ANumeroAutorisation) {
  return Enveloppe::A<&S::ModifierAutorisation>(ANumero, ANumeroAutorisation);
}
bool ModifierPaysProfesseur(Cardinal ANumero, Cardinal ANumeroPays) {
  return Enveloppe::A<&S::ModifierPays>(ANumero, ANumeroPays);
}
bool ModifierLoginInternetProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  return Enveloppe::A<&S::ModifierLoginInternet>(ANumero, LoginCrypteEnHexa(ALogin));
}
bool ModifierNomJeuneFilleProfesseur(Cardinal ANumero, const String& ANom) {
  return Enveloppe::A<&S::ModifierNomJeuneFille>(ANumero, ANom);
}
bool ModifierInspecteurProfesseur(Cardinal ANumero, Cardinal ANumeroInspecteur) {
  return Enveloppe::A<&S::ModifierInspecteur>(ANumero, ANumeroInspecteur);
}
bool ModifierMotDePasseQuillaryProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse) {
  return Enveloppe::A<&S::ModifierMotDePasseQuillary>(ANumero, MotDePasseCrypteEnHexa(AMotDePasse), true);
}
bool ModifierNumeroGenerationProfesseur(Cardinal ANumero, Cardinal ANumeroGeneration) {
  return Enveloppe::A<&S::ModifierNumeroGeneration>(ANumero, ANumeroGeneration);
}
bool ModifierNumeroGenerationDesProfesseurs(TOpenArray<Cardinal> AListe, Cardinal ANumeroGeneration) {
  bool tous = true;
  for (const Cardinal n : AListe) tous = ModifierNumeroGenerationProfesseur(n, ANumeroGeneration) && tous;
  return tous;
}
bool ModifierNUMENProfesseur(Cardinal ANumero, const String& ANUMEN) {
  return Enveloppe::A<&S::ModifierNUMEN>(ANumero, ANUMEN);
}
bool ModifierAutorisationConsultationCDTProfesseur(Cardinal ANumero, bool AValeur) {
  return Enveloppe::A<&S::ModifierAutorisationConsultationCDT>(ANumero, AValeur);
}
bool ProfesseursSansPhoto(TCardinalDynArray& ANumeros) {
  ANumeros = TCardinalDynArray();
  return Enveloppe::A<&S::RemplirTableauSansPhoto>(ANumeros);
}

bool SupprimerProfesseurs(TOpenArray<Cardinal> ANumeros) { return Enveloppe::T<&S::SupprimerTableau>(ANumeros); }
bool ModifierCiviliteDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroCivilite) {
  return Enveloppe::T<&S::ModifierCiviliteTableau>(ANumeros, ANumeroCivilite);
}
bool ModifierDisciplineDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroDiscipline) {
  return Enveloppe::T<&S::ModifierDisciplineTableau>(ANumeros, ANumeroDiscipline);
}
bool ModifierAccepteSMSDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur) {
  return Enveloppe::T<&S::ModifierAccepteSMSTableau>(ANumeros, AValeur);
}
bool ModifierAutorisationDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroAutorisation) {
  return Enveloppe::T<&S::ModifierAutorisationTableau>(ANumeros, ANumeroAutorisation);
}
bool ModifierPaysDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroPays) {
  return Enveloppe::T<&S::ModifierPaysTableau>(ANumeros, ANumeroPays);
}
bool InitialiserMotDePasseQuillaryDesProfesseurs(TOpenArray<Cardinal> ANumeros) {
  if (ANumeros.empty()) return true;
  bool sansEchec = false;
  const bool appele = Enveloppe::Garder([&] {
    const IPtr<IResultat> r = Enveloppe::Service<S>()->InitialiserMotDePasseQuillaryTableau(ANumeros);
    sansEchec = Enveloppe::ResultatSansEchec(r.get());
  });
  return appele && sansEchec;
}
bool ModifierAutorisationConsultationCDTDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur) {
  return Enveloppe::T<&S::ModifierAutorisationConsultationCDTTableau>(ANumeros, AValeur);
}

bool SupprimerAuthentifiantCASProfesseur(Cardinal ANumero) {
  TXiProfesseur* profs = Professeurs();
  TypeProfesseur p;
  if (!profs || !profs->Lire(ANumero, p) || p.NumeroAuthentifiantCAS == 0) return true;
  return Enveloppe::A<&IServiceAuthentifiant::Supprimer>(p.NumeroAuthentifiantCAS);
}

bool SupprimerAuthentifiantsCASDesProfesseurs(TOpenArray<Cardinal> ANumeros) {
  TXiProfesseur* profs = Professeurs();
  std::vector<Cardinal> cas;
  TypeProfesseur p;
  for (const Cardinal n : ANumeros)
    if (profs && profs->Lire(n, p) && p.NumeroAuthentifiantCAS != 0) cas.push_back(p.NumeroAuthentifiantCAS);
  // Called also when none was collected, as the authenticator wrappers of the other people are.
  return Enveloppe::TToujours<&IServiceAuthentifiant::SupprimerTableau>(TOpenArray<Cardinal>(cas.data(), cas.size()));
}

bool ModifierAdresse1Professeur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierAdresse1>(N, V); }
bool ModifierAdresse2Professeur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierAdresse2>(N, V); }
bool ModifierAdresse3Professeur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierAdresse3>(N, V); }
bool ModifierAdresse4Professeur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierAdresse4>(N, V); }
bool ModifierCodePostalProfesseur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierCodePostal>(N, V); }
bool ModifierVilleProfesseur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierVille>(N, V); }
bool ModifierTelephoneFixeProfesseur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierTelephoneFixe>(N, V); }
bool ModifierTelephonePortableProfesseur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierTelephonePortable>(N, V); }
bool ModifierIndicatifProfesseur(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierIndicatif>(N, V); }
bool ModifierAccepteEmailProfesseur(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierAccepteEmail>(N, V); }
bool ModifierAccepteCourrierProfesseur(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierAccepteCourrier>(N, V); }
bool ModifierDestinataireInfosGeneralesProfesseur(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierDestinataireInfosGenerales>(N, V); }
bool ModifierDestinataireInfosParentProfesseur(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierDestinataireInfosParent>(N, V); }
bool ModifierAuthentifiantProfesseur(Cardinal N, const TypeAuthentifiant& V, bool AActualiser) {
  return Enveloppe::A<&S::ModifierAuthentifiant>(N, V, AActualiser);
}
bool ModifierAuthentifiantENTProfesseur(Cardinal N, const TypeAuthentifiant& V, bool AActualiser) {
  return Enveloppe::A<&S::ModifierAuthentifiantENT>(N, V, AActualiser);
}
bool ModifierAuthentifiantCASProfesseur(Cardinal N, const TypeAuthentifiant& V, bool AActualiser) {
  return Enveloppe::A<&S::ModifierAuthentifiantCAS>(N, V, AActualiser);
}
bool ModifierAuthentifiantQuillaryProfesseur(Cardinal N, const TypeAuthentifiant& V, bool AActualiser) {
  return Enveloppe::A<&S::ModifierAuthentifiantQuillary>(N, V, AActualiser);
}
bool ModifierLoginCASProfesseur(Cardinal N, const TypeLoginCrypte& V) {
  return Enveloppe::A<&S::ModifierLoginCAS>(N, LoginCrypteEnHexa(V));
}
bool ModifierLoginENTProfesseur(Cardinal N, const TypeLoginCrypte& V) {
  return Enveloppe::A<&S::ModifierLoginENT>(N, LoginCrypteEnHexa(V));
}
bool ModifierMotDePasseInternetProfesseur(Cardinal N, const TypeMotDePasseCrypte& V, bool AValeur) {
  return Enveloppe::A<&S::ModifierMotDePasseInternet>(N, MotDePasseCrypteEnHexa(V), AValeur);
}
bool ModifierDiplomeDesProfesseurs(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierDiplomeTableau>(T, V); }
bool ModifierGradeDesProfesseurs(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierGradeTableau>(T, V); }
bool ModifierEchelonGradeDesProfesseurs(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierEchelonGradeTableau>(T, V); }
bool ModifierModaliteAffectationDesProfesseurs(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierModaliteAffectationTableau>(T, V); }
bool ModifierModaliteServiceDesProfesseurs(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierModaliteServiceTableau>(T, V); }
bool ModifierDisciplineRecrutDesProfesseurs(TOpenArray<Cardinal> T, Cardinal V) { return Enveloppe::T<&S::ModifierDisciplineRecrutTableau>(T, V); }
bool ModifierDestinataireInfosGeneralesDesProfesseurs(TOpenArray<Cardinal> T, bool V) { return Enveloppe::T<&S::ModifierDestinataireInfosGeneralesTableau>(T, V); }
bool ModifierDestinataireInfosParentDesProfesseurs(TOpenArray<Cardinal> T, bool V) { return Enveloppe::T<&S::ModifierDestinataireInfosParentTableau>(T, V); }
bool ModifierAccepteEmailDesProfesseurs(TOpenArray<Cardinal> T, bool V) { return Enveloppe::T<&S::ModifierAccepteEmailTableau>(T, V); }
bool ModifierAccepteCourrierDesProfesseurs(TOpenArray<Cardinal> T, bool V) { return Enveloppe::T<&S::ModifierAccepteCourrierTableau>(T, V); }
bool ModifierLoginInternetSelonModeDesProfesseurs(TOpenArray<Cardinal> T, TypeModeCalculLogin V) {
  return Enveloppe::T<&S::ModifierLoginInternetSelonModeTableau>(T, V);
}
bool ModifierLoginENTSelonModeDesProfesseurs(TOpenArray<Cardinal> T, TypeModeCalculLogin V) {
  return Enveloppe::T<&S::ModifierLoginENTSelonModeTableau>(T, V);
}
bool ModifierAleatoirementMotDePasseInternetDesProfesseurs(TOpenArray<Cardinal> T) {
  return Enveloppe::T<&S::ModifierAleatoirementMotDePasseInternetTableau>(T);
}

}  // namespace ql::VerEnveloppesProfesseur
