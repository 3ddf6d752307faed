#include "tables/tables/TableKel_InspecteurPedagogique.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TypeInspecteur = TypeInspecteurPedagogique;

TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                                             TXiCoordonnees* ACoordonnees)
    : FAuthentifiants(AAuthentifiants), FCivilites(ACivilites), FCoordonnees(ACoordonnees) {
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiInspecteurPedagogique_Base::DeclarerReferences() {
  TXiClientServeur<TypeInspecteur>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
}

Cardinal TXiInspecteurPedagogique_Base::ChercherParNomPrenom(const String& ANom, const String& APrenom) {
  return ChercherPar(IndexNomPrenom, &TypeInspecteur::Nom, ANom, &TypeInspecteur::Prenom, APrenom);
}

void TXiInspecteurPedagogique_Base::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu) {
  TypeInspecteur inspecteur;
  LireVerifie(ANumero, inspecteur);
  FCoordonnees->LireOuNouvelArticle(inspecteur.NumeroCoordonnees, AContenu);
}

Cardinal TXiInspecteurPedagogique_Base::NumeroVilleCoordonnees(Cardinal ANumero) {
  return ChampCoordonnees(ANumero, &TypeCoordonnees::NumeroVille);
}

bool TXiInspecteurPedagogique_Base::SMSAutorise(Cardinal ANumero) {
  return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::SMSAutorise));
}

bool TXiInspecteurPedagogique_Base::EmailAutorise(Cardinal ANumero) {
  return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::EmailAutorise));
}

bool TXiInspecteurPedagogique_Base::CourrierPapierAutorise(Cardinal ANumero) {
  return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::CourrierPapierAutorise));
}

TypeTelephonePortable TXiInspecteurPedagogique_Base::TelephonePortable(Cardinal ANumero) {
  return ChampCoordonnees(ANumero, &TypeCoordonnees::TelephonePortable);
}

String TXiInspecteurPedagogique_Base::Email(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Email); }

void TXiInspecteurPedagogique::InitialiserArticle(TypeInspecteur& AContenu) {
  TXiInspecteurPedagogique_Base::InitialiserArticle(AContenu);
  AContenu.EstExtrait = true;
}

Cardinal TXiInspecteurPedagogique::SelectionParNomPrenom(const String& ANom, const String& APrenom, bool ATolerant) {
  if (!ATolerant) return ChercherParNomPrenom(ANom, APrenom);
  return ChercherParTexteTolerant(IndexNomPrenom, &TypeInspecteur::Nom, ANom, &TypeInspecteur::Prenom, APrenom);
}

std::vector<Cardinal> TXiInspecteurPedagogique::ListeParAuthentifiant(Cardinal AAuthentifiant) {
  return ListePar(IndexAuthentifiant, &TypeInspecteur::NumeroAuthentifiant, AAuthentifiant);
}

std::vector<Cardinal> TXiInspecteurPedagogique::ListeParAuthentifiantCAS(Cardinal AAuthentifiant) {
  return ListePar(IndexAuthentifiantCAS, &TypeInspecteur::NumeroAuthentifiantCAS, AAuthentifiant);
}

std::vector<Cardinal> TXiInspecteurPedagogique::ListeParAuthentifiantENT(Cardinal AAuthentifiant) {
  return ListePar(IndexAuthentifiantENT, &TypeInspecteur::NumeroAuthentifiantENT, AAuthentifiant);
}

std::vector<Cardinal> TXiInspecteurPedagogique::ListeParCivilite(Cardinal ACivilite) {
  return ListePar(IndexCivilite, &TypeInspecteur::NumeroCivilite, ACivilite);
}

Integer TXiInspecteurPedagogique::NombreParEstExtrait() { return CompterPar(IndexExtraitNomPrenom, &TypeInspecteur::EstExtrait, true); }

std::vector<Cardinal> TXiInspecteurPedagogique::ListeParEstExtrait() {
  return ListePar(IndexExtraitNomPrenom, &TypeInspecteur::EstExtrait, true);
}

std::vector<Cardinal> TXiInspecteurPedagogique::ListeParVilleCoordonnees(Cardinal AVille) {
  std::vector<Cardinal> inspecteurs;
  for (Cardinal n : ListeNumerosArticles())
    if (NumeroVilleCoordonnees(n) == AVille) inspecteurs.push_back(n);
  return inspecteurs;
}

bool TXiInspecteurPedagogique::ExisteAvecEmail(const std::vector<Cardinal>& AInspecteurs) {
  return std::any_of(AInspecteurs.begin(), AInspecteurs.end(), [this](Cardinal n) {
    const TypeInspecteur* inspecteur = ContenuSiExiste(*this, n);
    return inspecteur && !FCoordonnees->EmailCoordonnees(inspecteur->NumeroCoordonnees).empty();
  });
}

void TXiInspecteurPedagogique::ExtraireTous() {
  for (Cardinal n : ListePar(IndexExtraitNomPrenom, &TypeInspecteur::EstExtrait, false)) {
    TypeInspecteur inspecteur;
    Lire(n, inspecteur);
    inspecteur.EstExtrait = true;
    Modifier(n, inspecteur);
  }
}

void TXiInspecteurPedagogique::ModifierExtraction(const std::vector<Cardinal>& AInspecteurs, bool AExact) {
  TypeEnsembleCardinal ensemble;
  for (Cardinal n : AInspecteurs) ensemble.Ajouter(n);
  for (Cardinal n : ListeNumerosArticles()) {
    TypeInspecteur inspecteur;
    Lire(n, inspecteur);
    const bool extrait = bool(inspecteur.EstExtrait);
    const bool membre = ensemble.Contient(n);
    const bool basculer = AExact ? membre != extrait : extrait && membre;
    if (!basculer) continue;
    inspecteur.EstExtrait = !extrait;
    Modifier(n, inspecteur);
  }
}

}  // namespace ql
