// The texts of current pupils that lists, identity sheets, prints, letters and merge fields
// show: names, address, birth date, regime, provenance, certificates, joined lists of pupils and
// the subjects a pupil chose. A number that designates no pupil gives the empty text.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiEleve;
class TXiGroupe;
class TXiMatiere;
class TXiProvenance;
class TXiRelationMatiereEleve;
class TRequetesEleve;
class TRequetesCoordonnees;
class TRequetesVisuCoordonnees;
class TRequetesVisuVille;
class TRequetesVisuRegimes;
struct TypeEleve;
struct TypeInfosAdresse;
struct TypeInfosTelephone;
struct TypeInfosWeb;
enum class TypeGenreAnnee : Byte;

namespace RequetesVisu_Eleve {
inline constexpr StringView RS_ASSRAucune = u"Aucune";
inline constexpr StringView RS_ASSR1Et2 = u"de l'ASSR 1 et ASSR 2";
inline constexpr StringView RS_ASSR1 = u"de l'ASSR 1";
inline constexpr StringView RS_ASSR2 = u"de l'ASSR 2";
inline constexpr StringView RS_Et = u"et";
}  // namespace RequetesVisu_Eleve

class TRequetesVisuEleve : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuEleve, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuEleve(TXiEleve* AEleves, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProvenance* AProvenances,
                     TXiRelationMatiereEleve* ARelationsMatiereEleve, TRequetesEleve* ARequetesEleve,
                     TRequetesCoordonnees* ARequetesCoordonnees, TRequetesVisuCoordonnees* AVisuCoordonnees,
                     TRequetesVisuVille* AVisuVille, TRequetesVisuRegimes* AVisuRegimes)
      : FEleves(AEleves),
        FGroupes(AGroupes),
        FMatieres(AMatieres),
        FProvenances(AProvenances),
        FRelationsMatiereEleve(ARelationsMatiereEleve),
        FRequetesEleve(ARequetesEleve),
        FRequetesCoordonnees(ARequetesCoordonnees),
        FVisuCoordonnees(AVisuCoordonnees),
        FVisuVille(AVisuVille),
        FVisuRegimes(AVisuRegimes) {}

  static String StrNomEtPrenomSelonMode(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode);
  String StrNomEtPrenomDEleve(Cardinal AEleve, TypeModeNomEtPrenom AMode) const;
  static String StrPremierPrenomFormatte(const TypeEleve& AEleve);
  // A pupil has no civility text.
  String StrCiviliteDEleve(Cardinal AEleve) const { return {}; }
  String StrAdresse1(Cardinal AEleve) const;
  String StrAdresse2(Cardinal AEleve) const;
  String StrAdresse3(Cardinal AEleve) const;
  String StrAdresse4(Cardinal AEleve) const;
  String StrCodePostal(Cardinal AEleve) const;
  String StrVille(Cardinal AEleve) const;
  String StrCodeDepartement(Cardinal AEleve) const;
  String StrPays(Cardinal AEleve) const;
  String StrEmailDEleve(Cardinal AEleve) const;
  // Emptied first, then filled for an existing pupil.
  void GetInfosAdresseDEleve(Cardinal AEleve, TypeInfosAdresse& AInfos) const;
  void GetInfosTelephoneDEleve(Cardinal AEleve, TypeInfosTelephone& AInfos) const;
  void GetInfosWebDEleve(Cardinal AEleve, TypeInfosWeb& AInfos) const;
  // In the short date format of the regional settings; empty for no date.
  String StrDateNaissance(Cardinal AEleve) const;
  String StrRegimeDEleve(Cardinal AEleve) const;
  String StrProvenance(Cardinal AEleve) const;
  String StrASSR1(Cardinal AEleve) const;
  String StrASSR2(Cardinal AEleve) const;
  String StrPSC1(Cardinal AEleve) const;
  // "Aucune" for an unknown pupil or no certificate delivered.
  String StrASSR(Cardinal AEleve) const;
  // The names (first first name formatted, then name) of the first AIndiceMax + 1 numbers, ", "
  // between them and " et " before the last element; unknown pupils skipped.
  String StrListeEleves(const std::vector<Cardinal>& AEleves, Integer AIndiceMax) const;
  // The labels of the subjects the pupil chose for the year kind from that order on, by ", ".
  String StrMatieresDEleve(Cardinal AEleve, TypeGenreAnnee AGenreAnnee, Cardinal AOrdreMin) const;

  // Messages.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteDEleve(ANumero); }
  String NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) override;
  String Adresse1IndividuNumero(Cardinal ANumero) override { return StrAdresse1(ANumero); }
  String Adresse2IndividuNumero(Cardinal ANumero) override { return StrAdresse2(ANumero); }
  String Adresse3IndividuNumero(Cardinal ANumero) override { return StrAdresse3(ANumero); }
  String Adresse4IndividuNumero(Cardinal ANumero) override { return StrAdresse4(ANumero); }
  String CodePostalIndividuNumero(Cardinal ANumero) override { return StrCodePostal(ANumero); }
  String VilleIndividuNumero(Cardinal ANumero) override { return StrVille(ANumero); }
  String DepartementIndividuNumero(Cardinal ANumero) override { return StrCodeDepartement(ANumero); }
  String PaysIndividuNumero(Cardinal ANumero) override { return StrPays(ANumero); }

 private:
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProvenance* FProvenances;
  TXiRelationMatiereEleve* FRelationsMatiereEleve;
  TRequetesEleve* FRequetesEleve;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
  TRequetesVisuVille* FVisuVille;
  TRequetesVisuRegimes* FVisuRegimes;

  const TypeEleve* Eleve(Cardinal AEleve) const;
  Cardinal Coordonnees(Cardinal AEleve) const;
};

}  // namespace ql
