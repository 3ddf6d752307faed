#include "tables/tables/TableKel_Responsable.h"

#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_Situation.h"

namespace ql {
using namespace OutilsTables;
using TR = TypeResponsable;

TXiResponsable_Base::TXiResponsable_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                         TXiCoordonnees* ACoordonnees, TXiVeraDud* AVeraDud,
                                         TXiProfession* AProfessions, TXiSituation* ASituations)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FVeraDud(AVeraDud),
      FProfessions(AProfessions),
      FSituations(ASituations) {
  IndexNom = DeclarerIndex(true, {u"Nom", u"Prenoms", u"NumeroCivilite", u"NumeroCoordonnees"});
  IndexIdPrv = DeclarerIndexFiltreMethode(
      {u"IdPrv"}, Delegate<TypeModeIndexation(const TR&)>(this, &TXiResponsable_Base::FiltreIndexIdPrv));
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexVeraDud = DeclarerIndex(false, {u"NumeroVeraDud"});
  IndexProfession = DeclarerIndex(false, {u"NumeroProfession"});
  IndexSituation = DeclarerIndex(false, {u"NumeroSituation"});
}

void TXiResponsable_Base::DeclarerReferences() {
  TXiClientServeur<TR>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroVeraDud", FVeraDud, true);
  DeclarerReference(u"NumeroProfession", FProfessions, true);
  DeclarerReference(u"NumeroSituation", FSituations, true);
}

Cardinal TXiResponsable_Base::ChercherParIdPrv(Cardinal AIdPrv) {
  return AIdPrv == IdPrvNonAttribue ? 0 : ChercherPar(IndexIdPrv, &TR::IdPrv, AIdPrv);
}

void TXiResponsable::InitialiserArticle(TR& AContenu) {
  TXiResponsable_Base::InitialiserArticle(AContenu);
  AContenu.NumeroCivilite = 0;
  AContenu.EstDelegue = false;
  AContenu.EstExtrait = true;
  AContenu.DestinataireInfosGenerales = true;
  AContenu.IdPrv = IdPrvNonAttribue;
  AContenu.NumeroSituation = 0;
  AContenu.NumeroProfession = 0;
  AContenu.NbEnfantsACharge = 0;
  AContenu.NbEnfantsSecondDegre = 0;
}

TypeModeIndexation TXiResponsable::FiltreIndexIdPrv(const TR& AContenu) {
  return AContenu.IdPrv == IdPrvNonAttribue ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeUnique;
}

std::vector<Cardinal> TXiResponsable::ListeParAuthentifiant(Cardinal AValeur) {
  return ListePar(IndexAuthentifiant, &TR::NumeroAuthentifiant, AValeur);
}
std::vector<Cardinal> TXiResponsable::ListeParAuthentifiantCAS(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantCAS, &TR::NumeroAuthentifiantCAS, AValeur);
}
std::vector<Cardinal> TXiResponsable::ListeParAuthentifiantENT(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantENT, &TR::NumeroAuthentifiantENT, AValeur);
}
std::vector<Cardinal> TXiResponsable::ListeParCivilite(Cardinal AValeur) {
  return ListePar(IndexCivilite, &TR::NumeroCivilite, AValeur);
}
std::vector<Cardinal> TXiResponsable::ListeParCoordonnees(Cardinal AValeur) {
  return ListePar(IndexCoordonnees, &TR::NumeroCoordonnees, AValeur);
}
std::vector<Cardinal> TXiResponsable::ListeParProfession(Cardinal AValeur) {
  return ListePar(IndexProfession, &TR::NumeroProfession, AValeur);
}
std::vector<Cardinal> TXiResponsable::ListeParSituation(Cardinal AValeur) {
  return ListePar(IndexSituation, &TR::NumeroSituation, AValeur);
}

void TXiResponsable::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu) {
  FCoordonnees->LireOuNouvelArticle(Champ(*this, ANumero, &TR::NumeroCoordonnees), AContenu);
}

String TXiResponsable::Ville(Cardinal ANumero) {
  const TR* responsable = ContenuSiExiste(*this, ANumero);
  return responsable && FCoordonnees->ArticleExiste(responsable->NumeroCoordonnees)
             ? FCoordonnees->LibelleVilleCoordonnees(responsable->NumeroCoordonnees)
             : String();
}

String TXiResponsable::Pays(Cardinal ANumero) {
  const TR* responsable = ContenuSiExiste(*this, ANumero);
  return responsable && FCoordonnees->ArticleExiste(responsable->NumeroCoordonnees)
             ? FCoordonnees->NomPaysCoordonnees(responsable->NumeroCoordonnees)
             : String();
}

bool TXiResponsable::EstDelegue(Cardinal ANumero) const { return bool(Champ(*this, ANumero, &TR::EstDelegue)); }

bool TXiResponsable::EstDestinataireInfosGenerales(Cardinal ANumero) const {
  const TR* responsable = ContenuSiExiste(*this, ANumero);
  if (!responsable) throw EExceptionArticleInexistant(this, ANumero);
  return bool(responsable->DestinataireInfosGenerales);
}

String TXiResponsable::EmailVeraDud(Cardinal ANumero) const {
  return FVeraDud->LireEmail(Champ(*this, ANumero, &TR::NumeroVeraDud));
}

TypeEtatVeraDud TXiResponsable::EtatVeraDud(Cardinal ANumero) const {
  return FVeraDud->LireEtat(Champ(*this, ANumero, &TR::NumeroVeraDud));
}

void TXiResponsable::LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const {
  AMotDePasse = TypeMotDePasseCrypte{};
  if (const TR* responsable = ContenuSiExiste(*this, ANumero)) FVeraDud->LireMotDePasse(responsable->NumeroVeraDud, AMotDePasse);
}

Integer TXiResponsable::NombreDelegues() {
  Integer nombre = 0;
  TypeParcoursIndexT<TR> parcours;
  DebuterParcours(parcours);
  while (ParcoursSuivant(parcours))
    if (parcours.FArticle->Contenu.EstDelegue) ++nombre;
  return nombre;
}

std::vector<Cardinal> TXiResponsable::ListeTrieeParNom() {
  std::vector<Cardinal> numeros;
  TypeParcoursIndexT<TR> parcours;
  IndexNom->DebuterParcours(parcours);
  while (IndexNom->ParcoursSuivant(parcours)) numeros.push_back(parcours.FNumero);
  return numeros;
}

std::vector<Cardinal> TXiResponsable::ListeParNomSi(bool AAvecEmail) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeTrieeParNom())
    if (AEmail(n) == AAvecEmail) numeros.push_back(n);
  return numeros;
}

std::vector<Cardinal> TXiResponsable::ListeAvecEmail() { return ListeParNomSi(true); }

std::vector<Cardinal> TXiResponsable::ListeSansEmail() { return ListeParNomSi(false); }

std::vector<Cardinal> TXiResponsable::ListeParVille(Cardinal AVille) {
  std::vector<Cardinal> numeros;
  TypeParcoursIndexT<TR> parcours;
  DebuterParcours(parcours);
  while (ParcoursSuivant(parcours))
    if (NumeroVille(parcours.FNumero) == AVille) numeros.push_back(parcours.FNumero);
  return numeros;
}

std::vector<Cardinal> TXiResponsable::ListeParNomPrenoms(const String& ANom, const String& APrenoms,
                                                         bool AApproximative) {
  if (!AApproximative) return ListePar(IndexNom, &TR::Nom, ANom, &TR::Prenoms, APrenoms);
  std::vector<Cardinal> numeros;
  TR cle = NouvelArticle();
  cle.Nom = CleTolerante(ANom);
  cle.Prenoms = CleTolerante(APrenoms);
  TypeParcoursIndexT<TR> parcours;
  IndexNom->DebuterParcoursCle(parcours, cle, 2);
  while (IndexNom->ParcoursSuivant(parcours)) {
    const TR& contenu = parcours.FArticle->Contenu;
    if (!MemeTexteTolerant(contenu.Nom, ANom) || !MemeTexteTolerant(contenu.Prenoms, APrenoms)) break;
    numeros.push_back(parcours.FNumero);
  }
  return numeros;
}

Cardinal TXiResponsable::ChercherResponsableIdentique(const String& ANom, const String& APrenoms,
                                                      const String& AAdresse1, Cardinal ACivilite,
                                                      bool AApproximative) {
  if (!AApproximative) {
    for (Cardinal n : ListePar(IndexNom, &TR::Nom, ANom, &TR::Prenoms, APrenoms, &TR::NumeroCivilite, ACivilite))
      if (ArticleExiste(n) && Adresse1(n) == AAdresse1) return n;
    return 0;
  }
  TR cle = NouvelArticle();
  cle.Nom = CleTolerante(ANom);
  cle.Prenoms = CleTolerante(APrenoms);
  cle.NumeroCivilite = ACivilite;
  const String adresse = CleTolerante(AAdresse1);
  TypeParcoursIndexT<TR> parcours;
  IndexNom->DebuterParcoursCle(parcours, cle, 3);
  while (IndexNom->ParcoursSuivant(parcours)) {
    const TR& contenu = parcours.FArticle->Contenu;
    if (TextesDifferents(contenu.Nom, ANom) || TextesDifferents(contenu.Prenoms, APrenoms) ||
        contenu.NumeroCivilite != ACivilite)
      break;
    if (!TextesDifferents(Adresse1(parcours.FNumero), adresse)) return parcours.FNumero;
  }
  return 0;
}

bool TXiResponsable::AdresseDifferente(Cardinal A, Cardinal B) {
  TypeCoordonnees a, b;
  LireCoordonnees(A, a);
  LireCoordonnees(B, b);
  for (String TypeCoordonnees::*champ : {&TypeCoordonnees::Adresse1, &TypeCoordonnees::Adresse2,
                                         &TypeCoordonnees::CodePostal})
    if (TextesDifferents(a.*champ, b.*champ) && !(b.*champ).empty()) return true;
  return b.NumeroVille != a.NumeroVille && b.NumeroVille != 0;
}

bool TXiResponsable::TextesDifferents(StringView A, StringView B) { return !MemeTexteTolerant(Trim(A), Trim(B)); }

}  // namespace ql
