// The texts of teachers: names in every format, joined lists, the administrative fields of the
// record (career, inspection, grade), the teacher's subjects, and the civility, address,
// telephones and e-mail of its coordinates. A number that designates no teacher gives the empty
// text; dates of 0 give the empty text.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiProfesseur;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiMatiere;
class TXiGrade;
class TXiDiscipline;
class TRequetesVisuVille;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesEquipePedagogique;
struct TypeProfesseur;
struct TypeCoordonnees;

class TRequetesVisuProfesseur : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuProfesseur, TRequetesVisu)

 public:
  // Nothing is owned; the inputs in the order the base gives them.
  TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiDiscipline* ADisciplines, TXiGrade* AGrades,
                          TXiMatiere* AMatieres, TXiModaliteService* AModalitesService,
                          TXiModaliteAffectation* AModalitesAffectation, TRequetesEquipePedagogique* AEquipe,
                          TRequetesVisuCoordonnees* AVisuCoordonnees, TRequetesVisuCivilite* AVisuCivilite,
                          TRequetesVisuInspecteurPedagogique* AVisuInspecteur, TRequetesVisuVille* AVisuVille)
      : FProfesseurs(AProfesseurs),
        FDisciplines(ADisciplines),
        FGrades(AGrades),
        FMatieres(AMatieres),
        FModalitesService(AModalitesService),
        FModalitesAffectation(AModalitesAffectation),
        FEquipe(AEquipe),
        FVisuCoordonnees(AVisuCoordonnees),
        FVisuCivilite(AVisuCivilite),
        FVisuInspecteur(AVisuInspecteur),
        FVisuVille(AVisuVille) {}

  // --- Names and lists ---
  String StrNomEtPrenomSelonMode(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode) const;
  String StrNomEtPrenomDeProfesseur(Cardinal AProfesseur, TypeModeNomEtPrenom AMode) const;
  String StrNomDeProfesseur(Cardinal AProfesseur) const;
  String StrPrenomDeProfesseur(Cardinal AProfesseur) const;
  String StrAbreviationNom(Cardinal AProfesseur) const;
  String StrCiviliteDeProfesseur(Cardinal AProfesseur) const;
  // The names of the first AIndiceMax + 1 numbers joined by the separator (an empty name keeps
  // its separator), each followed by " (" discipline ")" when asked; trimmed.
  String StrListeProfesseurs(const std::vector<Cardinal>& AProfesseurs, Integer AIndiceMax,
                             TypeModeNomEtPrenom AModeNomPrenom, StringView ASeparateur, bool AAvecDiscipline) const;
  // The labels of the subjects of the teacher's courses and services, by ", ".
  String StrMatieresDeProfesseur(Cardinal AProfesseur) const;

  // --- Administrative fields ---
  static String StrNomJeuneFille(const TypeProfesseur& AProfesseur);
  String StrNomJeuneFille(Cardinal AProfesseur) const;
  static String StrNUMEN(const TypeProfesseur& AProfesseur);
  static String StrDateNaissance(const TypeProfesseur& AProfesseur);
  String StrVilleNaissance(const TypeProfesseur& AProfesseur) const;
  static String StrDiplome(const TypeProfesseur& AProfesseur);
  String StrGrade(const TypeProfesseur& AProfesseur) const;
  static String StrDateGrade(const TypeProfesseur& AProfesseur);
  static String StrEchelon(const TypeProfesseur& AProfesseur);
  static String StrDateEntreeEchelon(const TypeProfesseur& AProfesseur);
  String StrModaliteService(const TypeProfesseur& AProfesseur) const;
  String StrModaliteAffectation(const TypeProfesseur& AProfesseur) const;
  static String StrDateAffectation(const TypeProfesseur& AProfesseur);
  String StrDateAffectation(Cardinal AProfesseur) const;
  // Its code, three spaces, its label ("L1300   MATHEMATIQUES").
  String StrDiscipline(const TypeProfesseur& AProfesseur) const;
  String StrDiscipline(Cardinal AProfesseur) const;
  String StrDisciplineRecrutement(const TypeProfesseur& AProfesseur) const;
  String StrInspecteur(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode) const;
  static String StrDateInspection(const TypeProfesseur& AProfesseur);
  String StrDateInspection(Cardinal AProfesseur) const;
  // Two decimals with the regional separator; never empty.
  static String StrNoteInspection(const TypeProfesseur& AProfesseur);

  // --- Coordinates ---
  String StrAdresse1(Cardinal AProfesseur) const;
  String StrAdresse2(Cardinal AProfesseur) const;
  String StrAdresse3(Cardinal AProfesseur) const;
  String StrAdresse4(Cardinal AProfesseur) const;
  String StrCodePostal(Cardinal AProfesseur) const;
  String StrVille(Cardinal AProfesseur) const;
  String StrCodeDepartement(Cardinal AProfesseur) const;
  String StrPays(Cardinal AProfesseur) const;
  String StrTelephoneFixe(Cardinal AProfesseur, bool AFormate) const;
  String StrTelephonePortable(Cardinal AProfesseur, Byte AGenre) const;
  String StrIndicatifTelPortable(Cardinal AProfesseur) const;
  // Always, or only when the teacher has a mobile number.
  String StrIndicatifTelPortableSelon(Cardinal AProfesseur, bool AToujours) const;
  String StrEmailDeProfesseur(Cardinal AProfesseur) const;

  // Messages.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteDeProfesseur(ANumero); }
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
  TXiProfesseur* FProfesseurs;
  TXiDiscipline* FDisciplines;
  TXiGrade* FGrades;
  TXiMatiere* FMatieres;
  TXiModaliteService* FModalitesService;
  TXiModaliteAffectation* FModalitesAffectation;
  TRequetesEquipePedagogique* FEquipe;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuInspecteurPedagogique* FVisuInspecteur;
  TRequetesVisuVille* FVisuVille;

  const TypeProfesseur* Professeur(Cardinal AProfesseur) const;
  Cardinal Coordonnees(Cardinal AProfesseur) const;
  String ChampAdresse(Cardinal AProfesseur, String TypeCoordonnees::*AChamp) const;
  String Discipline(Cardinal ADiscipline) const;
};

}  // namespace ql
