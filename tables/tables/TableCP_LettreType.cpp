#include "tables/tables/TableCP_LettreType.h"

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Entete.h"

namespace ql {
using namespace OutilsTables;
using TLT = TypeLettreTypeCP;

TXiLettreTypeCP_Base::TXiLettreTypeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes) {
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
  IndexLibelleGenreDestinataire = DeclarerIndex(true, {u"Libelle", u"_GenreDestinataire"});
  IndexCategorieLibelle = DeclarerIndex(false, {u"_Categorie", u"Libelle"});
  IndexGenreDestinataireCategorieLibelle = DeclarerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
  IndexGenreDestinataireOrigine = DeclarerIndex(false, {u"_GenreDestinataire", u"_OrigineCreation"});
  IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
  IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
  IndexLettreTypeSuivante = DeclarerIndex(false, {u"IdentLettreTypeSuivante"});
}

void TXiLettreTypeCP_Base::DeclarerReferences() {
  TXiClientServeur<TLT>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, true);
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, false);
  DeclarerReferenceParIdent(u"IdentLettreTypeSuivante", this, true);
}

std::vector<Cardinal> TXiLettreTypeCP_Base::ListeParEntete(Cardinal AEntete) {
  return ListePar(IndexEntete, &TLT::NumeroEntete, AEntete);
}

void TXiLettreTypeCP::ProtegerLettreType(Cardinal ANumero) {
  TypeEnsembleCardinal proteges = EtatPropre().Proteges;
  proteges.Ajouter(ANumero);
  ModifierEtat(&TypeEtatLettreTypeCP::Proteges, proteges);
}

Cardinal TXiLettreTypeCP::ChercherParLibelle(const TLT& ALettre) {
  return ChercherPar(IndexLibelle, &TLT::Libelle, ALettre.Libelle);
}

std::vector<Cardinal> TXiLettreTypeCP::ListeParLibelle(const String& ALibelle) {
  return ListePar(IndexLibelle, &TLT::Libelle, ALibelle);
}

std::vector<Cardinal> TXiLettreTypeCP::ListeParValeursGenreDestinataireCategorie(Integer AGenreDestinataire,
                                                                                 Integer ACategorie) {
  return ListePar(IndexGenreDestinataireCategorieLibelle, &TLT::_GenreDestinataire, AGenreDestinataire,
                  &TLT::_Categorie, ACategorie);
}

std::vector<Cardinal> TXiLettreTypeCP::ListeParFichierExterne(Cardinal AFichierExterne) {
  return ListePar(IndexFichierExterne, &TLT::NumeroFichierExterne, AFichierExterne);
}

std::vector<Cardinal> TXiLettreTypeCP::ListeParLettreTypeSuivante(Cardinal AIdentLettreType) const {
  std::vector<Cardinal> lettres;
  for (Cardinal n : ListeNumerosArticles())
    if (Champ(*this, n, &TLT::IdentLettreTypeSuivante) == AIdentLettreType) lettres.push_back(n);
  return lettres;
}

bool TXiLettreTypeCP::EstFichierPresent(Cardinal ANumero) const {
  return bool(Champ(*this, ANumero, &TLT::FichierPresent));
}

String TXiLettreTypeCP::LibelleLettreType(Cardinal ANumero) const { return Champ(*this, ANumero, &TLT::Libelle); }

Integer TXiLettreTypeCP::CategorieLettreType(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TLT::_Categorie);
}

Integer TXiLettreTypeCP::GenreDestinataireLettreType(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TLT::_GenreDestinataire);
}

Cardinal TXiLettreTypeCP::NumeroEnteteLettreType(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TLT::NumeroEntete);
}

}  // namespace ql
