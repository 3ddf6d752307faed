// Dossiers: the entries of a pupil's school-life file (an incident or a matter), with their
// object, place, victim, witness and the staff member or teacher concerned, and the mark of
// the current extraction.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreCategorieDossier.h"

namespace ql {

class TXiActeurDossier;
class TXiEleve;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeDossier {
  Cardinal Ident = 0;
  TypeGenreCategorieDossier GenreCategorieDossier{};
  Cardinal NumeroEleve = 0;
  Cardinal NumeroObjetDossier = 0;
  Cardinal NumeroPersonnel = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroLieuDossier = 0;
  Cardinal NumeroVictime = 0;
  Cardinal NumeroTemoin = 0;
  TDateTime DateDossier;
  String Commentaire;
  ByteBool Deploye;
  ByteBool PublicationWeb;
  ByteBool EstExtrait;
};
QL_RECORD(TypeDossier, Ident, GenreCategorieDossier, NumeroEleve, NumeroObjetDossier, NumeroPersonnel, NumeroProfesseur,
          NumeroLieuDossier, NumeroVictime, NumeroTemoin, DateDossier, Commentaire, Deploye, PublicationWeb, EstExtrait)

class TXiDossier_Base : public TXiClientServeur<TypeDossier> {
  QL_CLASS(TXiDossier_Base, TXiClientServeur<TypeDossier>)

 public:
  TXiDossier_Base(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux, TXiObjetDossier* AObjets,
                  TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  using TIndex = TIndexComparaison<TypeDossier>;
  TXiActeurDossier* FActeurs;
  TXiEleve* FEleves;
  TXiLieuDossier* FLieux;
  TXiObjetDossier* FObjets;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndex* IndexEleveDate;         // N (NumeroEleve, DateDossier)
  TIndex* IndexExtraitEleveDate;  // N (!EstExtrait, NumeroEleve, DateDossier)
  TIndex* IndexExtraitDateEleve;  // N (!EstExtrait, DateDossier, NumeroEleve)
  TIndex* IndexTemoin;            // N (NumeroTemoin)
  TIndex* IndexVictime;           // N (NumeroVictime)
  TIndex* IndexLieu;              // N (NumeroLieuDossier)
  TIndex* IndexObjet;             // N (NumeroObjetDossier)
  TIndex* IndexPersonnel;         // N (NumeroPersonnel)
  TIndex* IndexProfesseur;        // N (NumeroProfesseur)
};

class TXiDossier : public TXiDossier_Base {
  QL_CLASS(TXiDossier, TXiDossier_Base)

 public:
  using TXiDossier_Base::TXiDossier_Base;
  // Extracted and shown expanded, nobody else concerned.
  void InitialiserArticle(TypeDossier& AContenu) override;

  // By date.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParTemoin(Cardinal AActeur);
  std::vector<Cardinal> ListeParVictime(Cardinal AActeur);
  std::vector<Cardinal> ListeParLieuDossier(Cardinal ALieu);
  std::vector<Cardinal> ListeParObjetDossier(Cardinal AObjet);
  std::vector<Cardinal> ListeParPersonnel(Cardinal APersonnel);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // Ascending: the behaviour dossiers whose date plus 12 calendar months is before today (the
  // event loop's clock).
  void ListeDossiersComportementDePlusDUnAn(std::vector<Cardinal>& AListe) const;

  // Sets the mark when the dossier exists and its mark differs; false when the table refuses
  // the modification.
  bool ModifierExtraitDossier(Cardinal ANumero, bool AValeur);
  // The same for each listed dossier in order; stops at the first refusal (false).
  bool ModifierExtrait(const std::vector<Cardinal>& ADossiers, bool AValeur);
  bool ModifierExtraitTous(bool AValeur);
  // Over the union of the pupils' dossiers, ascending.
  bool ModifierExtraitDesEleves(const std::vector<Cardinal>& AEleves, bool AValeur);
};

}  // namespace ql
