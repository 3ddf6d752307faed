#include "tables/tables/TableCP_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TSMS = TypeSMSTypeCP;

TXiSMSTypeCP_Base::TXiSMSTypeCP_Base() {
  IndexGenreDestinataireLibelle = DeclarerIndex(true, {u"_GenreDestinataire", u"Libelle"});
  IndexCategorieLibelle = DeclarerIndex(true, {u"_Categorie", u"Libelle"});
  IndexGenreDestinataireCategorieLibelle = DeclarerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
}

void TXiSMSTypeCP::ProtegerSMSType(Cardinal ANumero) {
  TypeEnsembleCardinal proteges = EtatPropre().Proteges;
  proteges.Ajouter(ANumero);
  ModifierEtat(&TypeEtatSMSTypeCP::Proteges, proteges);
}

Cardinal TXiSMSTypeCP::ChercherPar_GenreDestinataireLibelle(const TSMS& ASMS) {
  return ChercherPar(IndexGenreDestinataireLibelle, &TSMS::_GenreDestinataire, ASMS._GenreDestinataire,
                     &TSMS::Libelle, ASMS.Libelle);
}

std::vector<Cardinal> TXiSMSTypeCP::ListeParValeursGenreDestinataireCategorie(Integer AGenreDestinataire,
                                                                              Integer ACategorie) {
  return ListePar(IndexGenreDestinataireCategorieLibelle, &TSMS::_GenreDestinataire, AGenreDestinataire,
                  &TSMS::_Categorie, ACategorie);
}

}  // namespace ql
