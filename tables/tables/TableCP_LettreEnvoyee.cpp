#include "tables/tables/TableCP_LettreEnvoyee.h"

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_LettreType.h"

namespace ql {
using namespace OutilsTables;
using TLE = TypeLettreEnvoyeeCP;

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes,
                                                 TXiLettreType* ALettresTypes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes), FLettresTypes(ALettresTypes) {
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexGenreDate = DeclarerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
  IndexGenreDestinataire = DeclarerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
  IndexProduitDate = DeclarerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
  IndexDestinataire = DeclarerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
  IndexCible = DeclarerIndex(false, {u"NumeroCible", u"_GenreCible"});
  IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
  IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiLettreEnvoyeeCP_Base::DeclarerReferences() {
  TXiClientServeur<TLE>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, true);
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, true);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
}

std::vector<Cardinal> TXiLettreEnvoyeeCP_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TLE::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiLettreEnvoyeeCP_Base::ListeParEntete(Cardinal AEntete) {
  return ListePar(IndexEntete, &TLE::NumeroEntete, AEntete);
}

std::vector<Cardinal> TXiLettreEnvoyeeCP_Base::ListeParDestinataire(Cardinal ADestinataire, Integer AGenre) {
  return ListePar(IndexDestinataire, &TLE::NumeroDestinataire, ADestinataire, &TLE::_GenreDestinataire, AGenre);
}

std::vector<Cardinal> TXiLettreEnvoyeeCP_Base::ListeParCible(Cardinal ACible, Integer AGenre) {
  return ListePar(IndexCible, &TLE::NumeroCible, ACible, &TLE::_GenreCible, AGenre);
}

}  // namespace ql
