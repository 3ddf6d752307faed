#include "tables/tables/TableCP_RapportDImport.h"

#include "tables/tables/TableCP_FichierExterne.h"

namespace ql {
using namespace OutilsTables;
using TRDI = TypeRapportDImport;

TXiRapportDImport_Base::TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  IndexLibelleDate = DeclarerIndex(false, {u"Libelle", u"Date"});
  IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiRapportDImport_Base::DeclarerReferences() {
  TXiClientServeur<TRDI>::DeclarerReferences();
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, true);
}

String TXiRapportDImport_Base::NomFichierRapport(const String& ALibelle) { return ALibelle + u".xml"; }

Cardinal TXiRapportDImport_Base::ListeParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelleDate, &TRDI::Libelle, ALibelle);
}

bool TXiRapportDImport_Base::FichierRapportExiste(Cardinal ANumero) {
  const TRDI* rapport = ContenuSiExiste(*this, ANumero);
  if (!rapport) return false;
  const String chemin = Champ(*FFichiersExternes, rapport->NumeroFichierExterne, &TypeFichierExterne::CheminRelatif);
  // The base's paths separate folders with "/"; older ones with "\".
  const std::size_t separateur = chemin.find_last_of(u"/\\:");
  const String nom = separateur == String::npos ? chemin : chemin.substr(separateur + 1);
  return FFichiersExternes->ExisteFichier(GenreFichierRapport, nom);
}

}  // namespace ql
