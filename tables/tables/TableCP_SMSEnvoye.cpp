#include "tables/tables/TableCP_SMSEnvoye.h"

#include "tables/tables/TableKel_SMSType.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSMSEnvoye = TypeSMSEnvoyeCP;

TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base(TXiSMSType* ASMSTypes) : FSMSTypes(ASMSTypes) {
  IndexVDSMID = DeclarerIndex(true, {u"VDSMID"});
  IndexDate = DeclarerIndex(false, {u"DateEnvoi"});
  IndexStatut = DeclarerIndex(false, {u"CodeStatut", u"Erreur"});
  IndexGenreDestinataireDate = DeclarerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
  IndexGenreDestinataireNumero = DeclarerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
  IndexProduitDate = DeclarerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
  IndexDestinataire = DeclarerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
  IndexCible = DeclarerIndex(false, {u"NumeroCible", u"_GenreCible"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSMSEnvoyeCP_Base::DeclarerReferences() {
  TXiClientServeur<TSMSEnvoye>::DeclarerReferences();
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiSMSEnvoyeCP_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TSMSEnvoye::NumeroSMSType, ASMSType);
}

std::vector<Cardinal> TXiSMSEnvoyeCP_Base::ListeParDestinataire(Cardinal ANumero, Integer AGenre) {
  return ListePar(IndexDestinataire, &TSMSEnvoye::NumeroDestinataire, ANumero, &TSMSEnvoye::_GenreDestinataire, AGenre);
}

Cardinal TXiSMSEnvoyeCP::ChercherParVDSMID(const String& AVDSMID) {
  return ChercherPar(IndexVDSMID, &TSMSEnvoye::VDSMID, AVDSMID);
}

std::vector<Cardinal> TXiSMSEnvoyeCP::ListeParCible(Cardinal ANumero, Integer AGenre) {
  return ListePar(IndexCible, &TSMSEnvoye::NumeroCible, ANumero, &TSMSEnvoye::_GenreCible, AGenre);
}

}  // namespace ql
