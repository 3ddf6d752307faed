// History lines of earlier years: for a year, a level, a pupil, a subject and optionally a
// teacher and a class, the pupil's and the class's averages; lines may be grouped under a father
// line. Pupils, teachers and classes are those of the base or those kept for the history, as the
// line's kinds say.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreClasseHistorique.h"
#include "tables/types/Type_GenreEleveHistorique.h"
#include "tables/types/Type_GenreProfesseurHistorique.h"

namespace ql {

class TXiClasse;
class TXiClasseHistorique;
class TXiEleve;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;
class TXiProfesseurHistorique;

struct TypeHistorique {
  Cardinal Ident = 0;
  Cardinal IdentHistoriquePere = 0;
  ByteBool EstPere;
  Cardinal Annee = 0;
  TypeGenreEleveHistorique GenreEleveHistorique{};
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique{};
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique{};
  Cardinal NumeroClasse = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal Occurrence = 0;
  Word MoyenneEleve = 0;
  Word MoyenneClasse = 0;
};
QL_RECORD(TypeHistorique, Ident, IdentHistoriquePere, EstPere, Annee, GenreEleveHistorique, NumeroEleve, NumeroMatiere,
          NumeroMetaMatiere, GenreProfesseurHistorique, NumeroProfesseur, NumeroEtablissement, GenreClasseHistorique,
          NumeroClasse, NumeroNiveau, Occurrence, MoyenneEleve, MoyenneClasse)

class TXiHistorique_Base : public TXiClientServeur<TypeHistorique> {
  QL_CLASS(TXiHistorique_Base, TXiClientServeur<TypeHistorique>)

 public:
  TXiHistorique_Base(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistorique, TXiEleve* AEleves,
                     TXiEleveHistorique* AElevesHistorique, TXiEtablissement* AEtablissements, TXiMatiere* AMatieres,
                     TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs,
                     TXiProfesseurHistorique* AProfesseursHistorique);
  // Pupils, teachers and classes go to their tables through the base's kinds.
  void DeclarerReferences() override;
  std::vector<Cardinal> ListeParEtablissement(Cardinal AEtablissement);

 protected:
  using TH = TypeHistorique;
  TXiClasse* FClasses;
  TXiClasseHistorique* FClassesHistorique;
  TXiEleve* FEleves;
  TXiEleveHistorique* FElevesHistorique;
  TXiEtablissement* FEtablissements;
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistorique;
  // U (Annee, NumeroNiveau, !GenreEleveHistorique, NumeroEleve, NumeroMetaMatiere, NumeroMatiere,
  // !GenreProfesseurHistorique, NumeroProfesseur, !GenreClasseHistorique, NumeroClasse)
  TIndexComparaison<TH>* IndexAnnee;
  // N (!GenreEleveHistorique, NumeroEleve, NumeroNiveau, NumeroMetaMatiere, NumeroMatiere,
  // !GenreProfesseurHistorique, NumeroProfesseur, !GenreClasseHistorique, NumeroClasse, !Annee)
  TIndexComparaison<TH>* IndexEleveNiveau;
  TIndexComparaison<TH>* IndexPere;           // N (IdentHistoriquePere, !EstPere, Ident)
  TIndexComparaison<TH>* IndexEleveAnnee;     // N (!GenreEleveHistorique, NumeroEleve, !Annee)
  TIndexComparaison<TH>* IndexClasseAnnee;    // N (!GenreClasseHistorique, NumeroClasse, Annee)
  TIndexComparaison<TH>* IndexEtablissement;  // N (NumeroEtablissement)
  TIndexComparaison<TH>* IndexMatiere;        // N (NumeroMatiere)
  TIndexComparaison<TH>* IndexMetaMatiere;    // N (NumeroMetaMatiere)
  TIndexComparaison<TH>* IndexNiveau;         // N (NumeroNiveau)
  TIndexComparaison<TH>* IndexProfesseur;     // N (GenreProfesseurHistorique, NumeroProfesseur)
};

class TXiHistorique : public TXiHistorique_Base {
  QL_CLASS(TXiHistorique, TXiHistorique_Base)

 public:
  using TXiHistorique_Base::TXiHistorique_Base;

  // The year argument that stands for every year (all bits set).
  static constexpr Cardinal ToutesAnnees = 0xFFFFFFFFu;

  Cardinal
  ChercherParAnneeNiveauGenreEleveHistoriqueEleveMetaMatiereMatiereGenreProfesseurHistoriqueProfesseurGenreClasseHistoriqueClasse(
      Cardinal AAnnee, Cardinal ANiveau, TypeGenreEleveHistorique AGenreEleve, Cardinal AEleve, Cardinal AMetaMatiere,
      Cardinal AMatiere, TypeGenreProfesseurHistorique AGenreProfesseur, Cardinal AProfesseur,
      TypeGenreClasseHistorique AGenreClasse, Cardinal AClasse);
  // Oldest year first.
  std::vector<Cardinal> ListeParGenreClasseHistoriqueClasse(Cardinal AClasse, TypeGenreClasseHistorique AGenre);
  // Newest year first.
  std::vector<Cardinal> ListeParGenreEleveHistoriqueEleve(Cardinal AEleve, TypeGenreEleveHistorique AGenre);
  std::vector<Cardinal> ListeParGenreProfesseurHistoriqueProfesseur(Cardinal AProfesseur,
                                                                    TypeGenreProfesseurHistorique AGenre);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);

  // The selections take the lines of the year (ToutesAnnees: of every year) that pass ATous (false
  // keeps the father lines only), in the order of the index they walk.
  std::vector<Cardinal> SelectionParAnnee(Cardinal AAnnee, bool ATous);
  std::vector<Cardinal> SelectionParAnneeNiveau(Cardinal ANiveau, Cardinal AAnnee, bool ATous);
  std::vector<Cardinal> SelectionParGenreClasseHistoriqueClasseAnnee(TypeGenreClasseHistorique AGenre, Cardinal AClasse,
                                                                     Cardinal AAnnee, bool ATous);
  std::vector<Cardinal> SelectionParGenreEleveHistoriqueEleveAnnee(TypeGenreEleveHistorique AGenre, Cardinal AEleve,
                                                                   Cardinal AAnnee, bool ATous);
  // The child lines of the father line N, in identifier order; raises EExceptionArticleInexistant
  // when N is no line.
  std::vector<Cardinal> SelectionParHistoriquePereEstPere(Cardinal ANumero);
  // The years of the class's father lines, ascending.
  std::vector<Cardinal> EnsembleAnneesDeClasse(TypeGenreClasseHistorique AGenre, Cardinal AClasse);
  // The lines of that key under the kept pupils' number, then under the current pupils' one.
  std::vector<Cardinal> ListeParAnneeNiveauEleveMetaMatiereMatiere(Cardinal AAnnee, Cardinal ANiveau, Cardinal AEleve,
                                                                   Cardinal AMetaMatiere, Cardinal AMatiere);

 private:
  template <typename F>
  std::vector<Cardinal> SelectionJusquALaFin(TIndexComparaison<TH>* AIndex, const TH& ACle, Integer ANbChamps,
                                             F&& ACondition);
};

}  // namespace ql
