// Pupils' orientations: for each pupil, step of the orientation procedure and rank of the wish,
// the orientation, speciality, host establishment, options and zone asked for or decided, the
// class council's opinion on it and comments.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_AvisOrientation.h"
#include "tables/types/Type_GenreOrientation.h"
#include "tables/types/Type_OrigineSaisieOrientation.h"

namespace ql {

class TXiEleve;
class TXiEtablissement;
class TXiOrientation;
class TXiSpecialite;
class TXiZone;

struct TypeOrientationEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  TypeGenreOrientation GenreOrientation{};
  Cardinal Ordre = 0;
  Cardinal NumeroOrientation = 0;
  Cardinal NumeroSpecialite = 0;
  Cardinal NumeroEtablissement = 0;
  Cardinal NumeroOption = 0;
  String Commentaire;
  Cardinal NumeroZone = 0;
  Type_AvisOrientation::TypeAvisOrientation AvisConseil{};
  TypeOrigineSaisieOrientation OrigineSaisie{};
  String AvisDetaille;
};
QL_RECORD(TypeOrientationEleve, Ident, NumeroEleve, GenreOrientation, Ordre, NumeroOrientation, NumeroSpecialite,
          NumeroEtablissement, NumeroOption, Commentaire, NumeroZone, AvisConseil, OrigineSaisie, AvisDetaille)

class TXiOrientationEleve_Base : public TXiClientServeur<TypeOrientationEleve> {
  QL_CLASS(TXiOrientationEleve_Base, TXiClientServeur<TypeOrientationEleve>)

 public:
  // The options records (TXiOption, three option codes each) are taken as a table of the base.
  TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements, TXiClientServeur_* AOptions,
                           TXiOrientation* AOrientations, TXiSpecialite* ASpecialites, TXiZone* AZones);
  void DeclarerReferences() override;

  TIndexComparaison<TypeOrientationEleve>* IndexEleveGenreOrdre;  // U (NumeroEleve, GenreOrientation, Ordre)
  TIndexComparaison<TypeOrientationEleve>* IndexEtablissement;    // N (NumeroEtablissement)
  TIndexComparaison<TypeOrientationEleve>* IndexOption;           // N (NumeroOption)
  TIndexComparaison<TypeOrientationEleve>* IndexOrientation;      // N (NumeroOrientation)
  TIndexComparaison<TypeOrientationEleve>* IndexSpecialite;       // N (NumeroSpecialite)
  TIndexComparaison<TypeOrientationEleve>* IndexZone;             // N (NumeroZone)

 protected:
  TXiEleve* FEleves;
  TXiEtablissement* FEtablissements;
  TXiClientServeur_* FOptions;
  TXiOrientation* FOrientations;
  TXiSpecialite* FSpecialites;
  TXiZone* FZones;
};

class TXiOrientationEleve : public TXiOrientationEleve_Base {
  QL_CLASS(TXiOrientationEleve, TXiOrientationEleve_Base)

 public:
  using TXiOrientationEleve_Base::TXiOrientationEleve_Base;
  void InitialiserArticle(TypeOrientationEleve& AContenu) override;

  Cardinal ChercherParEleveGenreOrientationOrdre(Cardinal AEleve, TypeGenreOrientation AGenre, Cardinal AOrdre);
  // By step, then rank.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParEtablissement(Cardinal AEtablissement);
  std::vector<Cardinal> ListeParOption(Cardinal AOption);
  std::vector<Cardinal> ListeParOrientation(Cardinal AOrientation);
  std::vector<Cardinal> ListeParSpecialite(Cardinal ASpecialite);
  std::vector<Cardinal> ListeParZone(Cardinal AZone);

  // Texts of record N; empty when N, or the record it needs, does not exist.
  String LibelleOrientation(Cardinal ANumero) const;
  String LibelleSpecialite(Cardinal ANumero) const;
  // The three option codes, "%s %s %s" (empty codes keep their blanks).
  String LibelleOptions(Cardinal ANumero) const;
  String LibelleAvisConseil(Cardinal ANumero, bool ALong) const;
  // The text of the pupil's last record of that orientation (index order), even when empty.
  String LibelleSpecialiteParOrientationEleve(Cardinal AOrientation, Cardinal AEleve);
  String LibelleOptionsParOrientationEleve(Cardinal AOrientation, Cardinal AEleve);
};

}  // namespace ql
