// The resources of the courses (teachers, groups, classes, class parts, rooms): one record per
// resource of a course, with the weeks in which it takes part. Week domains meet on weeks 1 to
// 52 only. Also the operations that the timetable adds to the course table.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/containers/TypesParcours.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Domaine.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiAlternance;
class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPonderation;
class TXiProfesseur;
class TXiSalle;

using TypeEnsembleStatutsCours = SetOf<TypeStatutCours, 0, 7>;
using TypeEnsembleParentesCours = SetOf<TypeParenteCours, 0, 7>;
// Indexed by TypeGenreRessource.
using TypeEnsemblesParGenre = std::array<TypeEnsembleCardinal, 5>;
using TypeListesParGenre = std::array<std::vector<Cardinal>, 5>;

struct TypeRelationCoursRessource {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Cardinal NumeroRessource = 0;
  TypeGenreRessource GenreRessource{};
  String NomGroupe;
  TypeDomaine DomaineRelation;
  Cardinal NumeroAlternance = 0;
  Cardinal NumeroPonderation = 0;
  Cardinal NumeroMatiere = 0;  // the empty subject: the course's own
  ByteBool RessourceObligatoire;
};
QL_RECORD(TypeRelationCoursRessource, Ident, NumeroCours, NumeroRessource, GenreRessource, NomGroupe, DomaineRelation,
          NumeroAlternance, NumeroPonderation, NumeroMatiere, RessourceObligatoire)

void ViderEnsemblesParGenre(TypeEnsemblesParGenre& AEnsembles);
void ViderListesParGenre(TypeListesParGenre& AListes);
// For each kind, the first array's set loses the second's.
void RetirerEnsemblesParGenre(TypeEnsemblesParGenre& AEnsembles, const TypeEnsemblesParGenre& ARetirer);

class TXiRelationCoursRessource_Base : public TXiClientServeur<TypeRelationCoursRessource> {
  QL_CLASS(TXiRelationCoursRessource_Base, TXiClientServeur<TypeRelationCoursRessource>)

 public:
  // The resource tables are reached through the base's association by kind.
  TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours,
                                 TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPartieDeClasse* AParties,
                                 TXiPonderation* APonderations, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);
  void DeclarerReferences() override;

  // By kind, then resource.
  std::vector<Cardinal> ListeParCours(Cardinal ACours);
  std::vector<Cardinal> ListeParCoursDansDomaine(Cardinal ACours, const TypeDomaine& ADomaine);
  // The resources of the course's relations meeting the domain, by kind (repeats kept).
  void RessourcesDuCoursParGenre(Cardinal ACours, const TypeDomaine& ADomaine, TypeListesParGenre& AListes);
  void EnsemblesRessourcesDuCoursParGenre(Cardinal ACours, const TypeDomaine& ADomaine,
                                          TypeEnsemblesParGenre& AEnsembles);
  // The courses of the resource whose status is allowed and whose parenté is not excluded.
  TypeEnsembleCardinal ListeCoursDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                             TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                             TypeEnsembleParentesCours AParentesExclues, bool AToutesSemaines);

  TXiAlternance* FAlternances;
  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiPartieDeClasse* FParties;
  TXiPonderation* FPonderations;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;

 protected:
  using TIndex = TIndexComparaison<TypeRelationCoursRessource>;
  TIndex* IndexRessourceCours;  // N (GenreRessource, NumeroRessource, NumeroCours)
  TIndex* IndexCoursRessource;  // N (NumeroCours, GenreRessource, NumeroRessource)
  TIndex* IndexGenreMatiere;    // N (GenreRessource, NumeroMatiere)
  TIndex* IndexNomGroupe;       // N (NomGroupe)
  TIndex* IndexAlternance;      // N (NumeroAlternance)
  TIndex* IndexMatiere;         // N (NumeroMatiere)
  TIndex* IndexPonderation;     // N (NumeroPonderation)
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
  QL_CLASS(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)

 public:
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

  // All weeks, required, a teacher, the empty alternation, the course's own subject.
  void InitialiserArticle(TypeRelationCoursRessource& AContenu) override;

  std::vector<Cardinal> ListeParAlternance(Cardinal AAlternance);
  // In course order.
  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  std::vector<Cardinal> ListeParCoursGenreRessourceDansDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                               const TypeDomaine& ADomaine);
  std::vector<Cardinal> ListeParCoursGenreRessource(Cardinal ACours, TypeGenreRessource AGenre);
  std::vector<Cardinal> ListeParCoursGenreRessourceRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                             Cardinal ARessource);
  std::vector<Cardinal> ListeParCoursRessourceDansDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                          Cardinal ARessource, const TypeDomaine& ADomaine);
  Cardinal ChercherParCoursGenreRessourceRessource(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource);
  TypeEnsembleCardinal RessourcesDuCoursDansDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                    const TypeDomaine& ADomaine);
  TypeEnsembleCardinal RessourcesDuCours(Cardinal ACours, TypeGenreRessource AGenre);
  TypeEnsembleCardinal EnsembleProfesseursDuCours(Cardinal ACours) {
    return RessourcesDuCours(ACours, TypeGenreRessource::Professeur);
  }
  Cardinal PremiereClasseDuCours(Cardinal ACours);
  Cardinal PremierGroupeDuCours(Cardinal ACours);
  // The first non-empty name among the course's rooms by number.
  String NomSalleDuCours(Cardinal ACours);
  bool EstProfesseurDuCours(Cardinal AProfesseur, Cardinal ACours);
  // The (kind, resource) pairs of the relations meeting the domain (or all with AToutesSemaines;
  // those with no week at all too with AAvecVides); a pair once unless AAvecDoublons.
  void GenresEtNumerosRessourcesDuCours(Cardinal ACours, bool AToutesSemaines, bool AAvecVides, bool AAvecDoublons,
                                        const TypeDomaine& ADomaine, TypeListeGenreRessourceEtNumero& APaires);
  void EnsemblesRessourcesDuCours(Cardinal ACours, const TypeDomaine& ADomaine, bool AToutesSemaines, bool AAvecVides,
                                  TypeEnsemblesParGenre& AEnsembles);
  // The group name of the course's only teacher relation meeting the domain; empty otherwise.
  String NomGroupeDuProfesseurDuCours(Cardinal ACours, const TypeDomaine& ADomaine);
  TypeDomaine DomaineDeRessourceDansCours(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                          const TypeDomaine& ADomaine);
  Cardinal CoursDeLaRelation(Cardinal ARelation) const;
  // A teacher's own subject, else the course's. EExceptionArticleInexistant for a missing relation.
  Cardinal MatiereDeLaRelation(Cardinal ARelation);
  // The relation of the same kind and resource at the same rank in course ACours2; 0 when none.
  Cardinal RelationCorrespondanteDansCours(Cardinal ARelation, Cardinal ACours2);
  // Relation numbers in walk order; EExceptionArticleInexistant for a missing course.
  std::vector<Cardinal> SelectionParGenreRessourceRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                            TypeEnsembleStatutsCours AStatuts,
                                                            const TypeDomaine& ADomaine, bool AToutesSemaines);
  TypeEnsembleCardinal CoursDeRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  TypeEnsembleCardinal CoursDuProfesseur(Cardinal AProfesseur) { return CoursDeRessource(AProfesseur, TypeGenreRessource::Professeur); }
  TypeEnsembleCardinal CoursDuGroupe(Cardinal AGroupe) { return CoursDeRessource(AGroupe, TypeGenreRessource::Groupe); }
  TypeEnsembleCardinal CoursDeLaClasse(Cardinal AClasse) { return CoursDeRessource(AClasse, TypeGenreRessource::Classe); }
  TypeEnsembleCardinal MatieresDuProfesseur(Cardinal AProfesseur, TypeEnsembleStatutsCours AStatuts,
                                            const TypeDomaine& ADomaine, bool AToutesSemaines);
  TypeNumerosEtDomaines CoursEtDomainesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                   TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine);
  TypeEnsembleCardinal CoursDeRessourceSurCreneau(TypeGenreRessource AGenre, Cardinal ARessource,
                                                  TypeEnsembleStatutsCours AStatuts, const TypePlaceEtDuree& ACreneau);
  // The courses of the class (else of the group) with the model's subject, length, place and
  // status (the TousStatuts form leaves the status out).
  std::vector<Cardinal> CoursIdentiquesDeClasseOuGroupe(const TypeCours& AModele, Cardinal AClasse, Cardinal AGroupe);
  std::vector<Cardinal> CoursIdentiquesDeClasseOuGroupeTousStatuts(const TypeCours& AModele, Cardinal AClasse,
                                                                   Cardinal AGroupe);
  // Classes and groups need one visible resource; other kinds always pass.
  bool CoursAvecRessourceVisible(Cardinal ACours, TypeGenreRessource AGenre);

 private:
  std::vector<Cardinal> CoursIdentiques(const TypeCours& AModele, Cardinal AClasse, Cardinal AGroupe, bool AStatut);
  bool Selectionnee(const TypeRelationCoursRessource& AContenu, const TypeDomaine& ADomaine, bool AToutesSemaines,
                    bool AAvecVides) const;
};

// --- Operations of the course table -------------------------------------------------------------

namespace OperationsCours {
bool EstCoursPere(const TXiCours& ACours, Cardinal ANumero);
bool EstCoursFils(const TXiCours& ACours, Cardinal ANumero);
// A child course's state is its parent's; EnEchec for a missing course (or parent).
TypeEtatCours EtatDuCours(const TXiCours& ACours, Cardinal ANumero);
TypeDomaine DomaineAppelDuCours(const TXiCours& ACours, Cardinal ANumero);
// The courses of that status that are no child course.
Integer NombreCoursNonFils(TXiCours& ACours, TypeStatutCours AStatut);
// The other child courses of normal teaching of N's parent whose slots overlap N's in a
// compatible week parity.
std::vector<Cardinal> CoursFreresSuperposes(TXiCours& ACours, Cardinal ANumero);
// One bit per differing field, numbered as the course's change notifications number them.
using TypeChampsCoursModifies = SetOf<Byte, 0, 39>;
TypeChampsCoursModifies ChampsModifies(const TypeCours& ANouveau, const TypeCours& AAncien);
}  // namespace OperationsCours

}  // namespace ql
