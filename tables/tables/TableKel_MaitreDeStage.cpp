#include "tables/tables/TableKel_MaitreDeStage.h"

#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TMDS = TypeMaitreDeStage;

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                             TXiCoordonnees* ACoordonnees, TXiEntreprise* AEntreprises,
                                             TXiFonctionEntreprise* AFonctions)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FEntreprises(AEntreprises),
      FFonctions(AFonctions) {
  IndexEntrepriseNom = DeclarerIndex(true, {u"NumeroEntreprise", u"Nom", u"Prenoms"});
  IndexNom = DeclarerIndex(false, {u"Nom", u"Prenoms"});
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexFonctionEntreprise = DeclarerIndex(false, {u"NumeroFonctionEntreprise"});
}

void TXiMaitreDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TMDS>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroFonctionEntreprise", FFonctions, true);
}

void TXiMaitreDeStage_Base::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) {
  FCoordonnees->LireOuNouvelArticle(Champ(*this, ANumero, &TMDS::NumeroCoordonnees), ACoordonnees);
}

void TXiMaitreDeStage::InitialiserArticle(TMDS& AContenu) {
  TXiMaitreDeStage_Base::InitialiserArticle(AContenu);
  AContenu.EstExtrait = true;
  AContenu.DestinataireLettre = true;
  AContenu.DestinataireBulletin = true;
  AContenu.NumeroAuthentifiant = 0;
  AContenu.NumeroAuthentifiantCAS = 0;
  AContenu.NumeroCivilite = 0;
  AContenu.NumeroCoordonnees = 0;
  AContenu.NumeroFonctionEntreprise = 0;
}

Cardinal TXiMaitreDeStage::ChercherParEntrepriseNomPrenoms(Cardinal AEntreprise, const String& ANom,
                                                           const String& APrenoms) {
  return ChercherPar(IndexEntrepriseNom, &TMDS::NumeroEntreprise, AEntreprise, &TMDS::Nom, ANom, &TMDS::Prenoms,
                     APrenoms);
}

std::vector<Cardinal> TXiMaitreDeStage::ListeParEntreprise(Cardinal AEntreprise) {
  return ListePar(IndexEntrepriseNom, &TMDS::NumeroEntreprise, AEntreprise);
}

std::vector<Cardinal> TXiMaitreDeStage::ListeParAuthentifiant(Cardinal AAuthentifiant) {
  return ListePar(IndexAuthentifiant, &TMDS::NumeroAuthentifiant, AAuthentifiant);
}

std::vector<Cardinal> TXiMaitreDeStage::ListeParAuthentifiantCAS(Cardinal AAuthentifiant) {
  return ListePar(IndexAuthentifiantCAS, &TMDS::NumeroAuthentifiantCAS, AAuthentifiant);
}

std::vector<Cardinal> TXiMaitreDeStage::ListeParAuthentifiantENT(Cardinal AAuthentifiant) {
  return ListePar(IndexAuthentifiantENT, &TMDS::NumeroAuthentifiantENT, AAuthentifiant);
}

std::vector<Cardinal> TXiMaitreDeStage::ListeParCivilite(Cardinal ACivilite) {
  return ListePar(IndexCivilite, &TMDS::NumeroCivilite, ACivilite);
}

bool TXiMaitreDeStage::EmailAutorise(Cardinal ANumero) {
  TypeCoordonnees coordonnees;
  LireCoordonnees(ANumero, coordonnees);
  return bool(coordonnees.EmailAutorise);
}

bool TXiMaitreDeStage::AUnEmail(Cardinal ANumero) {
  TypeCoordonnees coordonnees;
  LireCoordonnees(ANumero, coordonnees);
  return !Trim(coordonnees.Email).empty();
}

Cardinal TXiMaitreDeStage::NumeroParLogin(const TypeLoginCrypte& ALogin) {
  const Cardinal authentifiant = FAuthentifiants->ChercherParLoginGenreAuthentifiantGenreConnexion(
      ALogin, TypeGenreAuthentifiant::GAut_Kelvra, TypeGenreConnexion::GConnex_MaitresStages);
  // No tutor holds 0 as its own login.
  if (authentifiant == 0) return 0;
  // Equal keys come in ascending number: the first tutor holding that login.
  return ChercherPar(IndexAuthentifiant, &TMDS::NumeroAuthentifiant, authentifiant);
}

}  // namespace ql
