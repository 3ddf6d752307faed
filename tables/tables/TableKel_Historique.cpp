#include "tables/tables/TableKel_Historique.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {
using namespace OutilsTables;
using TH = TypeHistorique;

TXiHistorique_Base::TXiHistorique_Base(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistorique, TXiEleve* AEleves,
                                       TXiEleveHistorique* AElevesHistorique, TXiEtablissement* AEtablissements,
                                       TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                                       TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistorique)
    : FClasses(AClasses),
      FClassesHistorique(AClassesHistorique),
      FEleves(AEleves),
      FElevesHistorique(AElevesHistorique),
      FEtablissements(AEtablissements),
      FMatieres(AMatieres),
      FMetaMatieres(AMetaMatieres),
      FNiveaux(ANiveaux),
      FProfesseurs(AProfesseurs),
      FProfesseursHistorique(AProfesseursHistorique) {
  IndexAnnee = DeclarerIndex(true, {u"Annee", u"NumeroNiveau", u"!GenreEleveHistorique", u"NumeroEleve",
                                    u"NumeroMetaMatiere", u"NumeroMatiere", u"!GenreProfesseurHistorique",
                                    u"NumeroProfesseur", u"!GenreClasseHistorique", u"NumeroClasse"});
  IndexEleveNiveau = DeclarerIndex(false, {u"!GenreEleveHistorique", u"NumeroEleve", u"NumeroNiveau",
                                           u"NumeroMetaMatiere", u"NumeroMatiere", u"!GenreProfesseurHistorique",
                                           u"NumeroProfesseur", u"!GenreClasseHistorique", u"NumeroClasse", u"!Annee"});
  IndexPere = DeclarerIndex(false, {u"IdentHistoriquePere", u"!EstPere", u"Ident"});
  IndexEleveAnnee = DeclarerIndex(false, {u"!GenreEleveHistorique", u"NumeroEleve", u"!Annee"});
  IndexClasseAnnee = DeclarerIndex(false, {u"!GenreClasseHistorique", u"NumeroClasse", u"Annee"});
  IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
  IndexProfesseur = DeclarerIndex(false, {u"GenreProfesseurHistorique", u"NumeroProfesseur"});
}

void TXiHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TH>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, true);
  DeclarerReferenceParIdent(u"IdentHistoriquePere", this, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreClasseHistorique>(), false, true, u"GenreClasseHistorique",
                            u"NumeroClasse");
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreEleveHistorique>(), false, false, u"GenreEleveHistorique",
                            u"NumeroEleve");
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreProfesseurHistorique>(), false, true, u"GenreProfesseurHistorique",
                            u"NumeroProfesseur");
}

std::vector<Cardinal> TXiHistorique_Base::ListeParEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexEtablissement, &TH::NumeroEtablissement, AEtablissement);
}

Cardinal TXiHistorique::
    ChercherParAnneeNiveauGenreEleveHistoriqueEleveMetaMatiereMatiereGenreProfesseurHistoriqueProfesseurGenreClasseHistoriqueClasse(
        Cardinal AAnnee, Cardinal ANiveau, TypeGenreEleveHistorique AGenreEleve, Cardinal AEleve, Cardinal AMetaMatiere,
        Cardinal AMatiere, TypeGenreProfesseurHistorique AGenreProfesseur, Cardinal AProfesseur,
        TypeGenreClasseHistorique AGenreClasse, Cardinal AClasse) {
  return ChercherPar(IndexAnnee, &TH::Annee, AAnnee, &TH::NumeroNiveau, ANiveau, &TH::GenreEleveHistorique, AGenreEleve,
                     &TH::NumeroEleve, AEleve, &TH::NumeroMetaMatiere, AMetaMatiere, &TH::NumeroMatiere, AMatiere,
                     &TH::GenreProfesseurHistorique, AGenreProfesseur, &TH::NumeroProfesseur, AProfesseur,
                     &TH::GenreClasseHistorique, AGenreClasse, &TH::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiHistorique::ListeParGenreClasseHistoriqueClasse(Cardinal AClasse,
                                                                         TypeGenreClasseHistorique AGenre) {
  return ListePar(IndexClasseAnnee, &TH::GenreClasseHistorique, AGenre, &TH::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiHistorique::ListeParGenreEleveHistoriqueEleve(Cardinal AEleve,
                                                                       TypeGenreEleveHistorique AGenre) {
  return ListePar(IndexEleveAnnee, &TH::GenreEleveHistorique, AGenre, &TH::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiHistorique::ListeParGenreProfesseurHistoriqueProfesseur(Cardinal AProfesseur,
                                                                                 TypeGenreProfesseurHistorique AGenre) {
  return ListePar(IndexProfesseur, &TH::GenreProfesseurHistorique, AGenre, &TH::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiHistorique::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TH::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiHistorique::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMetaMatiere, &TH::NumeroMetaMatiere, AMetaMatiere);
}

std::vector<Cardinal> TXiHistorique::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TH::NumeroNiveau, ANiveau);
}

// These selections do not stop where the key changes: they test every line up to the end of the
// index, so that "every year" finds the lines of each year wherever the index puts them.
template <typename F>
std::vector<Cardinal> TXiHistorique::SelectionJusquALaFin(TIndexComparaison<TH>* AIndex, const TH& ACle,
                                                          Integer ANbChamps, F&& ACondition) {
  std::vector<Cardinal> numeros;
  TypeParcoursIndexT<TH> parcours;
  if (ANbChamps == 0)
    AIndex->DebuterParcours(parcours);
  else
    AIndex->DebuterParcoursCle(parcours, ACle, ANbChamps);
  while (AIndex->ParcoursSuivant(parcours))
    if (ACondition(parcours.FArticle->Contenu)) numeros.push_back(parcours.FNumero);
  return numeros;
}

namespace TableKel_Historique {

bool AnneeConvient(Cardinal AAnnee, Cardinal AVoulue) {
  return AVoulue == TXiHistorique::ToutesAnnees || AAnnee == AVoulue;
}

}  // namespace TableKel_Historique

std::vector<Cardinal> TXiHistorique::SelectionParAnnee(Cardinal AAnnee, bool ATous) {
  const bool toutes = AAnnee == ToutesAnnees;
  return SelectionJusquALaFin(IndexAnnee, Cle<TH>(&TH::Annee, AAnnee), toutes ? 0 : 1, [&](const TH& ALigne) {
    return TableKel_Historique::AnneeConvient(ALigne.Annee, AAnnee) && (ATous || ALigne.EstPere);
  });
}

std::vector<Cardinal> TXiHistorique::SelectionParAnneeNiveau(Cardinal ANiveau, Cardinal AAnnee, bool ATous) {
  const Cardinal debut = AAnnee == ToutesAnnees ? 0 : AAnnee;
  return SelectionJusquALaFin(
      IndexAnnee, Cle<TH>(&TH::Annee, debut, &TH::NumeroNiveau, ANiveau), 2, [&](const TH& ALigne) {
        return ALigne.NumeroNiveau == ANiveau && TableKel_Historique::AnneeConvient(ALigne.Annee, AAnnee) &&
               (ATous || ALigne.EstPere);
      });
}

std::vector<Cardinal> TXiHistorique::SelectionParGenreClasseHistoriqueClasseAnnee(TypeGenreClasseHistorique AGenre,
                                                                                  Cardinal AClasse, Cardinal AAnnee,
                                                                                  bool ATous) {
  const Cardinal debut = AAnnee == ToutesAnnees ? 0 : AAnnee;
  return SelectionJusquALaFin(
      IndexClasseAnnee, Cle<TH>(&TH::GenreClasseHistorique, AGenre, &TH::NumeroClasse, AClasse, &TH::Annee, debut), 3,
      [&](const TH& ALigne) {
        return ALigne.NumeroClasse == AClasse && ALigne.GenreClasseHistorique == AGenre &&
               TableKel_Historique::AnneeConvient(ALigne.Annee, AAnnee) && (ATous || ALigne.EstPere);
      });
}

std::vector<Cardinal> TXiHistorique::SelectionParGenreEleveHistoriqueEleveAnnee(TypeGenreEleveHistorique AGenre,
                                                                                Cardinal AEleve, Cardinal AAnnee,
                                                                                bool ATous) {
  // Every year starts at the pupil's first line: years compare as signed numbers, so the year with
  // all bits set would sort after the pupil's lines and the walk would start past them.
  const bool toutes = AAnnee == ToutesAnnees;
  return SelectionJusquALaFin(
      IndexEleveAnnee, Cle<TH>(&TH::GenreEleveHistorique, AGenre, &TH::NumeroEleve, AEleve, &TH::Annee, AAnnee),
      toutes ? 2 : 3, [&](const TH& ALigne) {
        return ALigne.NumeroEleve == AEleve && ALigne.GenreEleveHistorique == AGenre &&
               TableKel_Historique::AnneeConvient(ALigne.Annee, AAnnee) && (ATous || ALigne.EstPere);
      });
}

std::vector<Cardinal> TXiHistorique::SelectionParHistoriquePereEstPere(Cardinal ANumero) {
  const Cardinal ident = GetArticleExistant(ANumero)->Contenu.Ident;
  return SelectionPar(
      IndexPere, [](Cardinal, const TH&) { return true; }, &TH::IdentHistoriquePere, ident, &TH::EstPere, false);
}

std::vector<Cardinal> TXiHistorique::EnsembleAnneesDeClasse(TypeGenreClasseHistorique AGenre, Cardinal AClasse) {
  TypeEnsembleCardinal annees;
  for (Cardinal n : SelectionParGenreClasseHistoriqueClasseAnnee(AGenre, AClasse, ToutesAnnees, false))
    annees.Ajouter(GetArticleExistant(n)->Contenu.Annee);
  return NumerosDeEnsemble(annees);
}

std::vector<Cardinal> TXiHistorique::ListeParAnneeNiveauEleveMetaMatiereMatiere(Cardinal AAnnee, Cardinal ANiveau,
                                                                                Cardinal AEleve, Cardinal AMetaMatiere,
                                                                                Cardinal AMatiere) {
  std::vector<Cardinal> liste;
  for (TypeGenreEleveHistorique genre :
       {TypeGenreEleveHistorique::EH_EleveHistorique, TypeGenreEleveHistorique::EH_Eleve}) {
    TH cle = NouvelArticle();
    cle.Annee = AAnnee;
    cle.NumeroNiveau = ANiveau;
    cle.GenreEleveHistorique = genre;
    cle.NumeroEleve = AEleve;
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.NumeroMatiere = AMatiere;
    const std::vector<Cardinal> deGenre = IndexAnnee->ChercherNumeros(cle, 6);
    liste.insert(liste.end(), deGenre.begin(), deGenre.end());
  }
  return liste;
}

}  // namespace ql
