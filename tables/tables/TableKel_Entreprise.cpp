#include "tables/tables/TableKel_Entreprise.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_DomaineProfessionnel.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/tables/TableKel_SiegeSocial.h"

namespace ql {
using namespace OutilsTables;
using TE = TypeEntreprise;

TXiEntreprise_Base::TXiEntreprise_Base(TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance,
                                       TXiCoordonnees* ACoordonnees, TXiDomaineProfessionnel* ADomaines,
                                       TXiFonctionEntreprise* AFonctions, TXiSiegeSocial* ASiegesSociaux)
    : FCivilites(ACivilites),
      FCompagniesAssurance(ACompagniesAssurance),
      FCoordonnees(ACoordonnees),
      FDomaines(ADomaines),
      FFonctions(AFonctions),
      FSiegesSociaux(ASiegesSociaux) {
  IndexRaisonSociale = DeclarerIndex(false, {u"RaisonSociale"});
  IndexExtrait = DeclarerIndex(false, {u"!EstExtrait"});
  IndexSiegeSocial = DeclarerIndex(false, {u"NumeroSiegeSocial"});
  IndexCiviliteResponsable = DeclarerIndex(false, {u"NumeroCiviliteResponsable"});
  IndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexDomaineProfessionnel = DeclarerIndex(false, {u"NumeroDomaineProfessionnel"});
  IndexFonctionResponsable = DeclarerIndex(false, {u"NumeroFonctionResponsable"});
}

void TXiEntreprise_Base::DeclarerReferences() {
  TXiClientServeur<TE>::DeclarerReferences();
  DeclarerReference(u"NumeroCiviliteResponsable", FCivilites, true);
  DeclarerReference(u"NumeroCompagnieAssurance", FCompagniesAssurance, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroDomaineProfessionnel", FDomaines, true);
  DeclarerReference(u"NumeroFonctionResponsable", FFonctions, true);
  DeclarerReference(u"NumeroSiegeSocial", FSiegesSociaux, true);
}

void TXiEntreprise_Base::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) {
  FCoordonnees->LireOuNouvelArticle(Champ(*this, ANumero, &TE::NumeroCoordonnees), ACoordonnees);
}

void TXiEntreprise::InitialiserArticle(TE& AContenu) {
  TXiEntreprise_Base::InitialiserArticle(AContenu);
  AContenu.EstExtrait = true;
}

std::vector<Cardinal> TXiEntreprise::ListeParCiviliteResponsable(Cardinal ACivilite) {
  return ListePar(IndexCiviliteResponsable, &TE::NumeroCiviliteResponsable, ACivilite);
}

std::vector<Cardinal> TXiEntreprise::ListeParCompagnieAssurance(Cardinal ACompagnie) {
  return ListePar(IndexCompagnieAssurance, &TE::NumeroCompagnieAssurance, ACompagnie);
}

std::vector<Cardinal> TXiEntreprise::ListeParDomaineProfessionnel(Cardinal ADomaine) {
  return ListePar(IndexDomaineProfessionnel, &TE::NumeroDomaineProfessionnel, ADomaine);
}

std::vector<Cardinal> TXiEntreprise::ListeParSiegeSocial(Cardinal ASiege) {
  return ListePar(IndexSiegeSocial, &TE::NumeroSiegeSocial, ASiege);
}

Integer TXiEntreprise::NombreParEstExtrait() { return CompterPar(IndexExtrait, &TE::EstExtrait, ByteBool(true)); }

Cardinal TXiEntreprise::ChercherParRaisonSociale(const String& ARaisonSociale, bool ASansCasseNiAccents) {
  if (ASansCasseNiAccents) return ChercherParTexteTolerant(IndexRaisonSociale, &TE::RaisonSociale, ARaisonSociale);
  return ChercherPar(IndexRaisonSociale, &TE::RaisonSociale, ARaisonSociale);
}

std::vector<Cardinal> TXiEntreprise::ListeOrdonneeParDomaineProfessionnel(Cardinal ADomaine) {
  std::vector<Cardinal> numeros;
  TypeParcoursIndexT<TE> parcours;
  IndexRaisonSociale->DebuterParcours(parcours);
  while (IndexRaisonSociale->ParcoursSuivant(parcours))
    if (parcours.FArticle->Contenu.NumeroDomaineProfessionnel == ADomaine) numeros.push_back(parcours.FNumero);
  return numeros;
}

void TXiEntreprise::AppliquerExtraction(const std::vector<Cardinal>& ANumeros, bool ARemplacer) {
  TypeEnsembleCardinal ensemble;
  for (Cardinal n : ANumeros) ensemble.Ajouter(n);
  // Rewrites do not move records in number order, so the walk sees each company once.
  TypeParcoursIndexT<TE> parcours;
  DebuterParcours(parcours);
  while (ParcoursSuivant(parcours)) {
    const bool membre = ensemble.Contient(parcours.FNumero);
    const bool extrait = bool(parcours.FArticle->Contenu.EstExtrait);
    const bool nouveau = ARemplacer ? membre : extrait && !membre;
    if (nouveau == extrait) continue;
    TE contenu = parcours.FArticle->Contenu;
    contenu.EstExtrait = nouveau;
    RemplacerArticle(parcours.FNumero, contenu);
  }
}

void TXiEntreprise::ModifierEstExtrait(Cardinal ANumero, bool AValeur) {
  const TE* entreprise = ContenuSiExiste(*this, ANumero);
  if (!entreprise) return;
  TE contenu = *entreprise;
  contenu.EstExtrait = AValeur;
  RemplacerArticle(ANumero, contenu);
}

}  // namespace ql
