#include "tables/tables/TableKel_Coordonnees.h"

#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiCoordonnees_Base::TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiDepartement* ADepartements,
                                         TXiPays* APays, TXiVille* AVilles)
    : FParametresContact(AParametresContact), FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  IndexCodePostal = DeclarerIndex(false, {u"CodePostal"});
  IndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
  IndexPays = DeclarerIndex(false, {u"NumeroPays"});
  IndexVille = DeclarerIndex(false, {u"NumeroVille"});
}

void TXiCoordonnees_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoordonnees>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
  DeclarerReference(u"NumeroPays", FPays, true);
  DeclarerReference(u"NumeroVille", FVilles, true);
}

void TXiCoordonnees::InitialiserArticle(TypeCoordonnees& AContenu) {
  TXiCoordonnees_Base::InitialiserArticle(AContenu);
  AContenu.CourrierPapierAutorise = true;
  AContenu.SMSAutorise = false;
  AContenu.EmailAutorise = false;
  AContenu.AdressePrivee = false;
  AContenu.TelephonePortable.Indicatif = FParametresContact->GetIndicatifTelephonique();
  AContenu.NumeroVille = 0;
  AContenu.NumeroDepartement = 0;
  AContenu.NumeroPays = 0;
}

std::vector<Cardinal> TXiCoordonnees::ListeParDepartement(Cardinal ADepartement) {
  return ListePar(IndexDepartement, &TypeCoordonnees::NumeroDepartement, ADepartement);
}

std::vector<Cardinal> TXiCoordonnees::ListeParPays(Cardinal APays) { return ListePar(IndexPays, &TypeCoordonnees::NumeroPays, APays); }

std::vector<Cardinal> TXiCoordonnees::ListeParVille(Cardinal AVille) {
  return ListePar(IndexVille, &TypeCoordonnees::NumeroVille, AVille);
}

Cardinal TXiCoordonnees::NumeroDepartementEffectif(Cardinal ANumero) const {
  VerifierArticleExiste(ANumero, false);
  const TypeCoordonnees& c = *ContenuSiExiste(*this, ANumero);
  if (c.NumeroDepartement != 0) return c.NumeroDepartement;
  return Champ(*FVilles, c.NumeroVille, &TypeVille::NumeroDepartement);
}

Cardinal TXiCoordonnees::NumeroVilleCoordonnees(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeCoordonnees::NumeroVille); }

Cardinal TXiCoordonnees::NumeroPaysCoordonnees(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeCoordonnees::NumeroPays); }

String TXiCoordonnees::EmailCoordonnees(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeCoordonnees::Email); }

String TXiCoordonnees::LibelleVilleCoordonnees(Cardinal ANumero) const {
  return FVilles->LibelleVille(NumeroVilleCoordonnees(ANumero));
}

String TXiCoordonnees::NomPaysCoordonnees(Cardinal ANumero) const { return FPays->NomPays(NumeroPaysCoordonnees(ANumero)); }

void TXiCoordonnees::LireOuNouvelArticle(Cardinal ANumero, TypeCoordonnees& AContenu) {
  if (ANumero == 0 || !Lire(ANumero, AContenu)) AContenu = NouvelArticle();
}

}  // namespace ql
