// A school base with the query layer's makers installed (the test start-up runs them), a grid of
// 20 places a day (sequences of two places, ten a day), Monday to Saturday worked, the afternoon
// from place 10, hour labels every 30 minutes from 8:00 with a 5-minute break, and the year from
// Monday 1 September 2025 to Friday 3 July 2026.
#pragma once

#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"

namespace ql::BaseRequetesEssai {

inline TDateTime Date(Word AAnnee, Word AMois, Word AJour) { return EncodeDate(AAnnee, AMois, AJour); }

inline void PreparerGrille(TBaseXiVer& ABase) {
  TParametresGrille& g = *ABase.ParametresGrille;
  g.SetPlacesParSequence(2);
  g.SetSequencesParJour(10);
  g.SetJoursOuvres({true, true, true, true, true, true, false});
  g.SetPremierJourSemaine(2);
  g.SetPlaceDemiJourneeAbsence(10);
  TParametresLibelle& l = *ABase.ParametresLibelle;
  l.ReinitialiserHeures();
  for (Cardinal i = 0; i <= 20; ++i) {
    const Integer minutes = 8 * 60 + 30 * Integer(i);
    l.SetHeureLibelleHoraire(TypePositionPlage::H_Debut, i, EncodeTime(Word(minutes / 60), Word(minutes % 60), 0, 0));
    l.SetHeureLibelleHoraire(TypePositionPlage::H_Fin, i,
                             EncodeTime(Word((minutes + 25) / 60), Word((minutes + 25) % 60), 0, 0));
  }
  ABase.ParametresAnnee->SetPremiereEtDerniereDate(Date(2025, 9, 1), Date(2026, 7, 3), true);
}

inline Possede<TBaseXiVer> CreerBase() {
  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(0));
  PreparerGrille(*base);
  return base;
}

// Records of an empty school base: their defaults name records that only the initial-record
// managers make, so the checks of references are suspended.
template <typename T, typename X>
Cardinal Creer(X* ATable, T AContenu) {
  ATable->SuspendreVerifications(true);
  return ATable->Creer(&AContenu);
}
inline Cardinal Eleve(TBaseXiVer& ABase, const char16_t* ANom, const char16_t* APrenom = u"") {
  TypeEleve e = ABase.XiEleve->NouvelArticle();
  e.Nom = ANom;
  e.Prenom = APrenom;
  e.NumeroAuthentifiant = 0;
  e.NumeroAuthentifiantENT = 0;
  e.ScolariteActive.NumeroRegimeSortie = 0;
  return Creer(ABase.XiEleve, e);
}
inline Cardinal Classe(TBaseXiVer& ABase, const char16_t* ANom, TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle,
                       Cardinal ANiveau = 0) {
  TypeClasse c = ABase.XiClasse->NouvelArticle();
  c.Nom = ANom;
  c.GenreNotation = AGenre;
  c.NumeroNiveau = ANiveau;
  c.NumeroContraintes = 0;
  c.NumeroEtablissementBase = 0;
  c.NumeroMaquetteReleve = 0;
  return Creer(ABase.XiClasse, c);
}
inline Cardinal Groupe(TBaseXiVer& ABase, const char16_t* ANom, bool ADepuisTym = false) {
  TypeGroupe g = ABase.XiGroupe->NouvelArticle();
  g.NomVERDANE = ANom;
  g.NomTym = ANom;
  g.NumeroContrat = 0;
  g.MAJAutoDepuisTym = ADepuisTym;
  return Creer(ABase.XiGroupe, g);
}
inline Cardinal Relation(TBaseXiVer& ABase, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve,
                         TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve r = ABase.XiRelationRessourceEleve->NouvelArticle();
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.NumeroEleve = AEleve;
  r.DateDebut = ADebut;
  r.DateFin = AFin;
  return Creer(ABase.XiRelationRessourceEleve, r);
}

}  // namespace ql::BaseRequetesEssai
