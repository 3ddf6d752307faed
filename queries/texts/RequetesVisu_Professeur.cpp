#include "queries/texts/RequetesVisu_Professeur.h"

#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_EquipePedagogique.h"
#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/texts/RequetesVisu_InspecteurPedagogique.h"
#include "queries/texts/RequetesVisu_Ville.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Grade.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_ModaliteAffectation.h"
#include "tables/tables/TableKel_ModaliteService.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace RequetesVisu_Professeur {
String TexteDate(TDateTime ADate) { return ADate.Valeur == 0 ? String() : DateToStr(ADate); }
}  // namespace RequetesVisu_Professeur

using RequetesVisu_Professeur::TexteDate;

const TypeProfesseur* TRequetesVisuProfesseur::Professeur(Cardinal AProfesseur) const {
  return OutilsTables::ContenuSiExiste(*FProfesseurs, AProfesseur);
}

Cardinal TRequetesVisuProfesseur::Coordonnees(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? p->NumeroCoordonnees : 0;
}

// ---- Names and lists ----

String TRequetesVisuProfesseur::StrNomEtPrenomSelonMode(const TypeProfesseur& AProfesseur,
                                                        TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), AProfesseur.Nom, AProfesseur.Prenom,
                             FVisuCivilite->StrCivilite(AProfesseur.NumeroCivilite));
}

String TRequetesVisuProfesseur::StrNomEtPrenomDeProfesseur(Cardinal AProfesseur, TypeModeNomEtPrenom AMode) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? StrNomEtPrenomSelonMode(*p, AMode) : String();
}

String TRequetesVisuProfesseur::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  const TypeProfesseur* p = Professeur(ANumero);
  return p ? NomEtPrenom::Commun(AMode, p->Nom, p->Prenom, FVisuCivilite->StrCivilite(p->NumeroCivilite)) : String();
}

String TRequetesVisuProfesseur::StrNomDeProfesseur(Cardinal AProfesseur) const {
  return StrNomEtPrenomDeProfesseur(AProfesseur, TypeModeNomEtPrenom::MNP_Nom);
}
String TRequetesVisuProfesseur::StrPrenomDeProfesseur(Cardinal AProfesseur) const {
  return StrNomEtPrenomDeProfesseur(AProfesseur, TypeModeNomEtPrenom::MNP_Prenom);
}
String TRequetesVisuProfesseur::StrAbreviationNom(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? p->AbreviationNom : String();
}
String TRequetesVisuProfesseur::StrCiviliteDeProfesseur(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? FVisuCivilite->StrCivilite(p->NumeroCivilite) : String();
}

String TRequetesVisuProfesseur::StrListeProfesseurs(const std::vector<Cardinal>& AProfesseurs, Integer AIndiceMax,
                                                    TypeModeNomEtPrenom AModeNomPrenom, StringView ASeparateur,
                                                    bool AAvecDiscipline) const {
  String resultat;
  const Integer dernier = std::min<Integer>(AIndiceMax, Integer(AProfesseurs.size()) - 1);
  for (Integer i = 0; i <= dernier; ++i) {
    const Cardinal professeur = AProfesseurs[std::size_t(i)];
    const String nom = StrNomEtPrenomDeProfesseur(professeur, AModeNomPrenom);
    resultat = resultat.empty() ? nom : resultat + String(ASeparateur) + nom;
    if (AAvecDiscipline) resultat += u" (" + StrDiscipline(professeur) + u")";
  }
  return Trim(resultat);
}

String TRequetesVisuProfesseur::StrMatieresDeProfesseur(Cardinal AProfesseur) const {
  std::vector<Cardinal> matieres;
  FEquipe->GetProfesseursDeCoursEtServices(AProfesseur, matieres);
  String texte;
  bool premiere = true;
  for (Cardinal m : matieres) {
    const TypeMatiere* matiere = OutilsTables::ContenuSiExiste(*FMatieres, m);
    if (!matiere) continue;
    if (!premiere) texte += u", ";
    texte += matiere->Libelle;
    premiere = false;
  }
  return texte;
}

// ---- Administrative fields ----

String TRequetesVisuProfesseur::StrNomJeuneFille(const TypeProfesseur& AProfesseur) { return AProfesseur.NomJeuneFille; }
String TRequetesVisuProfesseur::StrNomJeuneFille(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? StrNomJeuneFille(*p) : String();
}
String TRequetesVisuProfesseur::StrNUMEN(const TypeProfesseur& AProfesseur) { return AProfesseur.NUMEN; }
String TRequetesVisuProfesseur::StrDateNaissance(const TypeProfesseur& AProfesseur) {
  return TexteDate(AProfesseur.DateNaissance);
}
String TRequetesVisuProfesseur::StrVilleNaissance(const TypeProfesseur& AProfesseur) const {
  return FVisuVille->StrVille(AProfesseur.NumeroVilleNaissance);
}
String TRequetesVisuProfesseur::StrDiplome(const TypeProfesseur& AProfesseur) { return AProfesseur.Diplome; }
String TRequetesVisuProfesseur::StrGrade(const TypeProfesseur& AProfesseur) const {
  return OutilsTables::Champ(*FGrades, AProfesseur.NumeroGrade, &TypeGrade::Libelle);
}
String TRequetesVisuProfesseur::StrDateGrade(const TypeProfesseur& AProfesseur) { return TexteDate(AProfesseur.DateGrade); }
String TRequetesVisuProfesseur::StrEchelon(const TypeProfesseur& AProfesseur) {
  return AProfesseur.EchelonGrade == 0 ? String() : IntToStr(Int64(AProfesseur.EchelonGrade));
}
String TRequetesVisuProfesseur::StrDateEntreeEchelon(const TypeProfesseur& AProfesseur) {
  return TexteDate(AProfesseur.DateEntreeEchelon);
}
String TRequetesVisuProfesseur::StrModaliteService(const TypeProfesseur& AProfesseur) const {
  return OutilsTables::Champ(*FModalitesService, AProfesseur.NumeroModaliteService, &TypeModaliteService::Libelle);
}
String TRequetesVisuProfesseur::StrModaliteAffectation(const TypeProfesseur& AProfesseur) const {
  return OutilsTables::Champ(*FModalitesAffectation, AProfesseur.NumeroModaliteAffectation,
                             &TypeModaliteAffectation::Libelle);
}
String TRequetesVisuProfesseur::StrDateAffectation(const TypeProfesseur& AProfesseur) {
  return TexteDate(AProfesseur.DateAffectation);
}
String TRequetesVisuProfesseur::StrDateAffectation(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? StrDateAffectation(*p) : String();
}

String TRequetesVisuProfesseur::Discipline(Cardinal ADiscipline) const {
  const TypeDiscipline* d = OutilsTables::ContenuSiExiste(*FDisciplines, ADiscipline);
  return d ? d->Nom + u"   " + d->Libelle : String();
}
String TRequetesVisuProfesseur::StrDiscipline(const TypeProfesseur& AProfesseur) const {
  return Discipline(AProfesseur.NumeroDiscipline);
}
String TRequetesVisuProfesseur::StrDiscipline(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? StrDiscipline(*p) : String();
}
String TRequetesVisuProfesseur::StrDisciplineRecrutement(const TypeProfesseur& AProfesseur) const {
  return Discipline(AProfesseur.NumeroDisciplineRecrut);
}
String TRequetesVisuProfesseur::StrInspecteur(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode) const {
  return FVisuInspecteur->StrNomEtPrenomDInspecteur(AProfesseur.NumeroInspecteur, AMode);
}
String TRequetesVisuProfesseur::StrDateInspection(const TypeProfesseur& AProfesseur) {
  return TexteDate(AProfesseur.DateInspection);
}
String TRequetesVisuProfesseur::StrDateInspection(Cardinal AProfesseur) const {
  const TypeProfesseur* p = Professeur(AProfesseur);
  return p ? StrDateInspection(*p) : String();
}
String TRequetesVisuProfesseur::StrNoteInspection(const TypeProfesseur& AProfesseur) {
  return FloatToStrF(AProfesseur.NoteInspection, TFloatFormat::ffFixed, 6, 2);
}

// ---- Coordinates ----

String TRequetesVisuProfesseur::ChampAdresse(Cardinal AProfesseur, String TypeCoordonnees::*AChamp) const {
  if (!Professeur(AProfesseur)) return {};
  TypeCoordonnees c;
  FProfesseurs->LireCoordonnees(AProfesseur, c);
  return c.*AChamp;
}
String TRequetesVisuProfesseur::StrAdresse1(Cardinal AProfesseur) const { return ChampAdresse(AProfesseur, &TypeCoordonnees::Adresse1); }
String TRequetesVisuProfesseur::StrAdresse2(Cardinal AProfesseur) const { return ChampAdresse(AProfesseur, &TypeCoordonnees::Adresse2); }
String TRequetesVisuProfesseur::StrAdresse3(Cardinal AProfesseur) const { return ChampAdresse(AProfesseur, &TypeCoordonnees::Adresse3); }
String TRequetesVisuProfesseur::StrAdresse4(Cardinal AProfesseur) const { return ChampAdresse(AProfesseur, &TypeCoordonnees::Adresse4); }
String TRequetesVisuProfesseur::StrCodePostal(Cardinal AProfesseur) const {
  return ChampAdresse(AProfesseur, &TypeCoordonnees::CodePostal);
}
String TRequetesVisuProfesseur::StrVille(Cardinal AProfesseur) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrVille(Coordonnees(AProfesseur)) : String();
}
String TRequetesVisuProfesseur::StrCodeDepartement(Cardinal AProfesseur) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrCodeDepartement(Coordonnees(AProfesseur)) : String();
}
String TRequetesVisuProfesseur::StrPays(Cardinal AProfesseur) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrPays(Coordonnees(AProfesseur)) : String();
}
String TRequetesVisuProfesseur::StrTelephoneFixe(Cardinal AProfesseur, bool AFormate) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrTelephoneFixe(Coordonnees(AProfesseur), AFormate) : String();
}
String TRequetesVisuProfesseur::StrTelephonePortable(Cardinal AProfesseur, Byte AGenre) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrTelephonePortable(Coordonnees(AProfesseur), AGenre) : String();
}
String TRequetesVisuProfesseur::StrIndicatifTelPortable(Cardinal AProfesseur) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrIndicatifTelPortable(Coordonnees(AProfesseur)) : String();
}
String TRequetesVisuProfesseur::StrIndicatifTelPortableSelon(Cardinal AProfesseur, bool AToujours) const {
  if (!AToujours && StrTelephonePortable(AProfesseur, 0).empty()) return {};
  return StrIndicatifTelPortable(AProfesseur);
}
String TRequetesVisuProfesseur::StrEmailDeProfesseur(Cardinal AProfesseur) const {
  return Professeur(AProfesseur) ? FVisuCoordonnees->StrEmail(Coordonnees(AProfesseur)) : String();
}

}  // namespace ql
