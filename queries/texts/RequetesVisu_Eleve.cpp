#include "queries/texts/RequetesVisu_Eleve.h"

#include "foundation/core/ListeString.h"
#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_Coordonnees.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/texts/RequetesVisu_Regimes.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RelationMatiereEleve.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatAttestation.h"

namespace ql {

const TypeEleve* TRequetesVisuEleve::Eleve(Cardinal AEleve) const { return OutilsTables::ContenuSiExiste(*FEleves, AEleve); }

Cardinal TRequetesVisuEleve::Coordonnees(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? eleve->NumeroCoordonnees : 0;
}

String TRequetesVisuEleve::StrNomEtPrenomSelonMode(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode) {
  return NomEtPrenom::Eleve(Byte(AMode), AEleve.Nom, AEleve.Prenom, AEleve.Prenom2, AEleve.Prenom3);
}

String TRequetesVisuEleve::StrNomEtPrenomDEleve(Cardinal AEleve, TypeModeNomEtPrenom AMode) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? StrNomEtPrenomSelonMode(*eleve, AMode) : String();
}

String TRequetesVisuEleve::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  const TypeEleve* eleve = Eleve(ANumero);
  return eleve ? NomEtPrenom::Eleve(AMode, eleve->Nom, eleve->Prenom, eleve->Prenom2, eleve->Prenom3) : String();
}

String TRequetesVisuEleve::StrPremierPrenomFormatte(const TypeEleve& AEleve) {
  return AEleve.Prenom.empty() ? String() : NomEtPrenom::PremierPrenomFormatte(AEleve.Prenom);
}

namespace RequetesVisu_Eleve {
// The field of the pupil's coordinates record; empty for an unknown pupil.
String ChampAdresse(TXiEleve& AEleves, Cardinal AEleve, String TypeCoordonnees::*AChamp) {
  if (!AEleves.ArticleExiste(AEleve)) return {};
  TypeCoordonnees c;
  AEleves.LireCoordonnees(AEleve, c);
  return c.*AChamp;
}
}  // namespace RequetesVisu_Eleve

String TRequetesVisuEleve::StrAdresse1(Cardinal AEleve) const {
  return RequetesVisu_Eleve::ChampAdresse(*FEleves, AEleve, &TypeCoordonnees::Adresse1);
}
String TRequetesVisuEleve::StrAdresse2(Cardinal AEleve) const {
  return RequetesVisu_Eleve::ChampAdresse(*FEleves, AEleve, &TypeCoordonnees::Adresse2);
}
String TRequetesVisuEleve::StrAdresse3(Cardinal AEleve) const {
  return RequetesVisu_Eleve::ChampAdresse(*FEleves, AEleve, &TypeCoordonnees::Adresse3);
}
String TRequetesVisuEleve::StrAdresse4(Cardinal AEleve) const {
  return RequetesVisu_Eleve::ChampAdresse(*FEleves, AEleve, &TypeCoordonnees::Adresse4);
}
String TRequetesVisuEleve::StrCodePostal(Cardinal AEleve) const {
  return RequetesVisu_Eleve::ChampAdresse(*FEleves, AEleve, &TypeCoordonnees::CodePostal);
}

String TRequetesVisuEleve::StrVille(Cardinal AEleve) const {
  return Eleve(AEleve) ? FVisuCoordonnees->StrVille(Coordonnees(AEleve)) : String();
}
String TRequetesVisuEleve::StrCodeDepartement(Cardinal AEleve) const {
  return Eleve(AEleve) ? FVisuCoordonnees->StrCodeDepartement(Coordonnees(AEleve)) : String();
}
String TRequetesVisuEleve::StrPays(Cardinal AEleve) const {
  return Eleve(AEleve) ? FVisuCoordonnees->StrPays(Coordonnees(AEleve)) : String();
}
String TRequetesVisuEleve::StrEmailDEleve(Cardinal AEleve) const {
  return Eleve(AEleve) ? FVisuCoordonnees->StrEmail(Coordonnees(AEleve)) : String();
}

void TRequetesVisuEleve::GetInfosAdresseDEleve(Cardinal AEleve, TypeInfosAdresse& AInfos) const {
  AInfos = TypeInfosAdresse{};
  if (Eleve(AEleve)) FRequetesCoordonnees->GetInfosAdresse(Coordonnees(AEleve), AInfos);
}
void TRequetesVisuEleve::GetInfosTelephoneDEleve(Cardinal AEleve, TypeInfosTelephone& AInfos) const {
  AInfos = TypeInfosTelephone{};
  if (Eleve(AEleve)) FRequetesCoordonnees->GetInfosTelephone(Coordonnees(AEleve), AInfos);
}
void TRequetesVisuEleve::GetInfosWebDEleve(Cardinal AEleve, TypeInfosWeb& AInfos) const {
  AInfos = TypeInfosWeb{};
  if (Eleve(AEleve)) FRequetesCoordonnees->GetInfosWeb(Coordonnees(AEleve), AInfos);
}

String TRequetesVisuEleve::StrDateNaissance(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  if (!eleve || eleve->InfoNaissance.Date.Valeur == 0) return {};
  return DateToStr(eleve->InfoNaissance.Date);
}

String TRequetesVisuEleve::StrRegimeDEleve(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? FVisuRegimes->StrRegime(eleve->ScolariteActive.NumeroRegimeEleve, true) : String();
}

String TRequetesVisuEleve::StrProvenance(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? OutilsTables::Champ(*FProvenances, eleve->NumeroProvenance, &TypeProvenance::LibelleLong) : String();
}

String TRequetesVisuEleve::StrASSR1(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? LibelleEtatAttestation(eleve->ASSR1) : String();
}
String TRequetesVisuEleve::StrASSR2(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? LibelleEtatAttestation(eleve->ASSR2) : String();
}
String TRequetesVisuEleve::StrPSC1(Cardinal AEleve) const {
  const TypeEleve* eleve = Eleve(AEleve);
  return eleve ? LibelleEtatAttestation(eleve->PSC1) : String();
}

String TRequetesVisuEleve::StrASSR(Cardinal AEleve) const {
  using namespace RequetesVisu_Eleve;
  const TypeEleve* eleve = Eleve(AEleve);
  if (!eleve) return String(RS_ASSRAucune);
  const bool un = eleve->ASSR1 == TypeEtatAttestation::ATT_Delivree;
  const bool deux = eleve->ASSR2 == TypeEtatAttestation::ATT_Delivree;
  if (un) return String(deux ? RS_ASSR1Et2 : RS_ASSR1);
  return String(deux ? RS_ASSR2 : RS_ASSRAucune);
}

String TRequetesVisuEleve::StrListeEleves(const std::vector<Cardinal>& AEleves, Integer AIndiceMax) const {
  String resultat;
  const Integer dernier = std::min<Integer>(AIndiceMax, Integer(AEleves.size()) - 1);
  for (Integer i = 0; i <= dernier; ++i) {
    const String nom =
        Trim(StrNomEtPrenomDEleve(AEleves[std::size_t(i)], TypeModeNomEtPrenom::MNP_PremierPrenomFormatte_Nom));
    if (nom.empty()) continue;
    if (!resultat.empty()) resultat += i < dernier ? String(u", ") : u" " + String(RequetesVisu_Eleve::RS_Et) + u" ";
    resultat += nom;
  }
  return resultat;
}

String TRequetesVisuEleve::StrMatieresDEleve(Cardinal AEleve, TypeGenreAnnee AGenreAnnee, Cardinal AOrdreMin) const {
  TypeListeString matieres;
  for (Cardinal n : FRelationsMatiereEleve->SelectionParGenreAnneeEleveOrdre(AEleve, AGenreAnnee, AOrdreMin)) {
    const TypeRelationMatiereEleve* relation = OutilsTables::ContenuSiExiste(*FRelationsMatiereEleve, n);
    if (relation) matieres.Ajouter(FMatieres->LibelleMatiere(relation->NumeroMatiere));
  }
  return matieres.JoindreVirgule();
}

}  // namespace ql
