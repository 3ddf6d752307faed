// Courses of the timetable: a block of time in the week grid for a subject, possibly a parent
// course with child courses placed at an offset from it.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/LongSet.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatCours.h"
#include "tables/types/Type_GenrePeriode.h"
#include "tables/types/Type_ModaliteDElection.h"
#include "tables/types/Type_RaisonEchec.h"

namespace ql {

class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;
class TXiSite;

enum class TypeStatutCours : Byte {
  EnseignementNormal,
  ConseilDeClasse,
  EnseignementRemplacement,
  EnseignementAnnule,
  EnseignementPermanence
};
QL_ENUM(TypeStatutCours, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
        EnseignementPermanence)
enum class TypeParenteCours : Byte { CoursSimple, CoursPere, CoursFils };
QL_ENUM(TypeParenteCours, CoursSimple, CoursPere, CoursFils)
enum class TypeSemaineFrequence : Byte { S1, S2 };
QL_ENUM(TypeSemaineFrequence, S1, S2)
using TypeChoixSemaine = SetOf<TypeSemaineFrequence, 0, 1>;
enum class TypeModeRepartition : Byte {
  Aucun,
  Simple,
  Alterne,
  SimpleQ,
  AlterneQ,
  Personnalise,
  QUnProf,
  AUnProf,
  SimplePermutable,
  QuinzainesClasses
};
QL_ENUM(TypeModeRepartition, Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise, QUnProf, AUnProf,
        SimplePermutable, QuinzainesClasses)
enum class TypeGenreHomogeneiteCours : Byte { hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene };
QL_ENUM(TypeGenreHomogeneiteCours, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene)
using TypeHomogeneiteCours = SetOf<TypeGenreHomogeneiteCours, 0, 3>;
enum class TypeStatusExportationVerdane : Byte {
  SVD_ExporterNotation,
  SVD_ExporterTYM,
  SVD_NonExporte,
  SVD_ExporterSeulementNotation
};
QL_ENUM(TypeStatusExportationVerdane, SVD_ExporterNotation, SVD_ExporterTYM, SVD_NonExporte,
        SVD_ExporterSeulementNotation)
enum class TypeStatutExportationSTSWEB : Byte { SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter };
QL_ENUM(TypeStatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter)
enum class TypeImpMonoBloc : Byte { TISC_Regroupement, TISC_Groupes, TISC_Parties };
QL_ENUM(TypeImpMonoBloc, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = SetOf<TypeImpMonoBloc, 0, 2>;
enum class TypeImpSeancesProfs : Byte { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
QL_ENUM(TypeImpSeancesProfs, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)
using TypeEnumereInfosCours = Byte;  // 0 to 15
using TypeInfosCours = SetOf<TypeEnumereInfosCours, 0, 15>;

struct TypeCours {
  Cardinal Ident = 0;
  TypeStatutCours StatutCours{};
  Cardinal Place = 0;
  Cardinal Duree = 0;
  TypeGenrePeriode Periode{};
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeParenteCours Parente{};
  Cardinal NumeroCoursPere = 0;
  ByteBool DansDomaine;
  TypeChoixSemaine ChoixSemaine;
  Integer ValeurTri1 = 0;
  Integer ValeurTri2 = 0;
  Cardinal AnciennePlace = 0;
  Cardinal NumeroLibelle = 0;
  ByteBool EstExtrait;
  TypeEtatCours Etat{};
  TypeSmallSet Familles;
  TypeRaisonEchec RaisonEchec{};
  Cardinal NumeroServiceEVS = 0;
  TypeModeRepartition ModeRepartition{};
  TypeModeRepartition ModeRepartitionReel{};
  TypeHomogeneiteCours Homogeneite;
  Cardinal IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection{};
  ByteBool AvecInterClasse;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  ByteBool Fractionnable;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSite = 0;
  Cardinal NumeroPonderation = 0;
  Cardinal NumeroAlternance = 0;
  Cardinal NumeroModalite = 0;
  Cardinal NumeroCalendrier = 0;
  ByteBool AlternanceAutomatique;
  ByteBool CoursFilsVolatiles;
  TypeStatusExportationVerdane StatusExportationVerdane{};
  TypeStatutExportationSTSWEB StatutExportationSTSWEB{};
  ByteBool CoEnseignement;
  ByteBool PersonnaliseForce;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs{};
  ByteBool VerrouJaune;
  Cardinal IdentTym = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
QL_RECORD(TypeCours, Ident, StatutCours, Place, Duree, Periode, DomaineCours, DomainePotentiel, Parente, NumeroCoursPere,
          DansDomaine, ChoixSemaine, ValeurTri1, ValeurTri2, AnciennePlace, NumeroLibelle, EstExtrait, Etat, Familles,
          RaisonEchec, NumeroServiceEVS, ModeRepartition, ModeRepartitionReel, Homogeneite, IdentifiantCours,
          ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif, Fractionnable, NumeroMatiere, NumeroSite,
          NumeroPonderation, NumeroAlternance, NumeroModalite, NumeroCalendrier, AlternanceAutomatique,
          CoursFilsVolatiles, StatusExportationVerdane, StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce,
          ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune, IdentTym, DomaineAppel, DomaineAppelSaisieProf)

// A simple course of normal teaching given by two teachers together.
bool EstCoursSimpleEnCoEnseignement(const TypeCours& AContenu);

class TXiCours_Base : public TXiClientServeur<TypeCours> {
  QL_CLASS(TXiCours_Base, TXiClientServeur<TypeCours>)

 public:
  TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);
  void DeclarerReferences() override;

  // A child course of a placed parent starts at the parent's place plus its offset; of a parent
  // not placed, at the parent's place. Raises EExceptionArticleInexistant when a child's parent
  // is missing.
  Cardinal PlaceEffective(const TypeCours& AContenu) const;
  // 0 for a missing course.
  Cardinal PlaceEffectiveDuCours(Cardinal ANumero) const;

  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiLibelleCours* FLibelles;
  TXiMatiere* FMatieres;
  TXiModalite* FModalites;
  TXiPonderation* FPonderations;
  TXiSite* FSites;

 protected:
  using TIndex = TIndexComparaison<TypeCours>;
  TIndex* IndexMatierePlace;             // N (NumeroMatiere, Place)
  TIndex* IndexPlaceMatiere;             // N (Place, NumeroMatiere)
  TIndex* IndexIdentTym;                 // N (IdentTym)
  TIndex* IndexMatierePlaceDecroissante; // N (NumeroMatiere, !Place)
  TIndex* IndexStatutPlace;              // N (StatutCours, Place)
  TIndex* IndexStatutEtat;               // N (StatutCours, !DansDomaine, !EstExtrait, Etat, Parente)
  TIndex* IndexStatutTri;                // N (StatutCours, !DansDomaine, !EstExtrait, ValeurTri1, ValeurTri2, NumeroCoursPere, Parente)
  TIndex* IndexServiceEVS;               // N (NumeroServiceEVS)
  TIndex* IndexStatutParentePere;        // N (StatutCours, Parente, NumeroCoursPere)
  TIndex* IndexStatutParenteEchec;       // N (StatutCours, Parente, !DansDomaine, !EstExtrait, Etat, RaisonEchec)
  TIndex* IndexStatutTriPere;            // N (StatutCours, ValeurTri1, ValeurTri2, NumeroCoursPere, Parente)
  TIndex* IndexIdentifiantCours;         // N (IdentifiantCours)
  TIndex* IndexAlternance;               // N (NumeroAlternance)
  TIndex* IndexCalendrier;               // N (NumeroCalendrier)
  TIndex* IndexCoursPere;                // N (NumeroCoursPere)
  TIndex* IndexLibelle;                  // N (NumeroLibelle)
  TIndex* IndexModalite;                 // N (NumeroModalite)
  TIndex* IndexPonderation;              // N (NumeroPonderation)
  TIndex* IndexSite;                     // N (NumeroSite)
};

class TXiCours : public TXiCours_Base {
  QL_CLASS(TXiCours, TXiCours_Base)

 public:
  using TXiCours_Base::TXiCours_Base;
  // The predefined subject, the default weighting, the empty alternation and the "CG" modality.
  void InitialiserArticle(TypeCours& AContenu) override;

  std::vector<Cardinal> ListeParAlternance(Cardinal ANumero);
  std::vector<Cardinal> ListeParCalendrier(Cardinal ANumero);
  std::vector<Cardinal> ListeParLibelle(Cardinal ANumero);
  std::vector<Cardinal> ListeParModalite(Cardinal ANumero);
  std::vector<Cardinal> ListeParPonderation(Cardinal ANumero);
  std::vector<Cardinal> ListeParSite(Cardinal ANumero);
  // By descending place.
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParIdentifiantCours(Cardinal AIdentifiant);
  // The courses of normal teaching, in the order of their index.
  std::vector<Cardinal> ListeParStatutCours();
  // The child courses of normal teaching of AP.
  std::vector<Cardinal> ListeParStatutCoursParenteCoursPere(Cardinal APere);
  // Reads N (EExceptionArticleInexistant when missing), then whether the first course at or
  // after its identifier in the identifier index bears the same identifier: as built, true for
  // every existing course.
  bool SelectionParIdentifiantCours(Cardinal ANumero);

  TypeStatutCours StatutCoursDe(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeCours::StatutCours); }
  Cardinal NumeroCoursPereDe(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeCours::NumeroCoursPere); }
  // Raises EExceptionArticleInexistant when N has no existing parent.
  void LireCoursPere(Cardinal ANumero, TypeCours& AContenu) const;
  // InitialiserPlaceEtDuree when N is no course.
  TypePlaceEtDuree PlaceEtDureeDuCours(Cardinal ANumero) const;
  TypeDomaine DomaineDuCours(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeCours::DomaineCours); }

  // The course-identifier counter: 0 after construction, kept by Vider.
  Cardinal ProchainIdentifiantCours() { return ++FIdentifiantCours; }
  void SignalerIdentifiantCours(Cardinal AIdentifiant) {
    if (AIdentifiant > FIdentifiantCours) FIdentifiantCours = AIdentifiant;
  }

 private:
  Cardinal FIdentifiantCours = 0;
};

}  // namespace ql
