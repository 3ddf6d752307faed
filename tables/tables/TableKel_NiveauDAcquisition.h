// Acquisition levels: the scale on which evaluations, items and competences are assessed. The
// predefined levels are found by their origin; a level may be changed only when Modifiable.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/SetOf.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

enum class TypeOrigineCreationNiveauDAcquisition : Byte {
  OCNDA_Utilisateur,
  OCNDA_Expert,
  OCNDA_Acquis,
  OCNDA_PresqueAcquis,
  OCNDA_EnCoursAcquisition,
  OCNDA_DebutAcquisition,
  OCNDA_NonAcquis,
  OCNDA_Absent,
  OCNDA_NonEvalue
};
QL_ENUM(TypeOrigineCreationNiveauDAcquisition, OCNDA_Utilisateur, OCNDA_Expert, OCNDA_Acquis, OCNDA_PresqueAcquis,
        OCNDA_EnCoursAcquisition, OCNDA_DebutAcquisition, OCNDA_NonAcquis, OCNDA_Absent, OCNDA_NonEvalue)

// What a level may be used for: assessments, items, competences.
enum class TypeGenreValidationCompetence : Byte { tGVC_Evaluation, tGVC_Item, tGVC_Competence };
QL_ENUM(TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Item, tGVC_Competence)
using TypeChoixValidationCompetence = SetOf<TypeGenreValidationCompetence, 0, 2>;

struct TypeNiveauDAcquisition {
  Cardinal Ident = 0;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation{};
  Integer Ordre = 0;
  String Abreviation;
  String Libelle;
  Integer Couleur = 0;
  TypeChoixValidationCompetence ActifPour;
  ByteBool Modifiable;
};
QL_RECORD(TypeNiveauDAcquisition, Ident, OrigineCreation, Ordre, Abreviation, Libelle, Couleur, ActifPour, Modifiable)

class TXiNiveauDAcquisition_Base : public TXiClientServeur<TypeNiveauDAcquisition> {
  QL_CLASS(TXiNiveauDAcquisition_Base, TXiClientServeur<TypeNiveauDAcquisition>)

 public:
  TXiNiveauDAcquisition_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeNiveauDAcquisition& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypeNiveauDAcquisition>;
  TIndex* IndexOrdre;    // U (Ordre)
  TIndex* IndexLibelle;  // U (Libelle)
  TIndex* IndexOrigine;  // by filter (OrigineCreation): the eight predefined origins
};

class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
  QL_CLASS(TXiNiveauDAcquisition, TXiNiveauDAcquisition_Base)

 public:
  using TOrigine = TypeOrigineCreationNiveauDAcquisition;

  // Only an existing level whose Modifiable is set.
  bool EstModifiable(Cardinal ANumero) override;
  // The user's origin, used for nothing, modifiable.
  void InitialiserArticle(TypeNiveauDAcquisition& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeNiveauDAcquisition& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // 0 for the user's origin.
  Cardinal ChercherParOrigineCreation(TOrigine AOrigine);
  Cardinal NumeroNiveauAcquis() { return ChercherParOrigineCreation(TOrigine::OCNDA_Acquis); }
  Cardinal NumeroNiveauNonAcquis() { return ChercherParOrigineCreation(TOrigine::OCNDA_NonAcquis); }
  Cardinal NumeroNiveauPresqueAcquis() { return ChercherParOrigineCreation(TOrigine::OCNDA_PresqueAcquis); }
  Cardinal NumeroNiveauEnCoursAcquisition() { return ChercherParOrigineCreation(TOrigine::OCNDA_EnCoursAcquisition); }
  Cardinal NumeroNiveauAbsent() { return ChercherParOrigineCreation(TOrigine::OCNDA_Absent); }
  Cardinal NumeroNiveauNonEvalue() { return ChercherParOrigineCreation(TOrigine::OCNDA_NonEvalue); }

  TOrigine OrigineCreationDeNiveau(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNiveauDAcquisition::OrigineCreation);
  }
  Integer OrdreDeNiveau(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeNiveauDAcquisition::Ordre); }
  String LibelleNiveau(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeNiveauDAcquisition::Libelle); }
  String AbreviationNiveau(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNiveauDAcquisition::Abreviation);
  }
  TypeChoixValidationCompetence ActifPourDeNiveau(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeNiveauDAcquisition::ActifPour);
  }
  bool EstActifPourEvaluation(Cardinal ANumero) const {
    return ActifPourDeNiveau(ANumero).Contains(TypeGenreValidationCompetence::tGVC_Evaluation);
  }
  bool EstActifPourItem(Cardinal ANumero) const {
    return ActifPourDeNiveau(ANumero).Contains(TypeGenreValidationCompetence::tGVC_Item);
  }
  bool EstActifPourCompetence(Cardinal ANumero) const {
    return ActifPourDeNiveau(ANumero).Contains(TypeGenreValidationCompetence::tGVC_Competence);
  }
  // Expert or acquired.
  bool EstNiveauAcquis(Cardinal ANumero) const;
  bool EstNiveauNonAcquis(Cardinal ANumero) const {
    return OrigineCreationDeNiveau(ANumero) == TOrigine::OCNDA_NonAcquis;
  }

  // Every level, by Ordre; the lists below keep that order.
  std::vector<Cardinal> ListeOrdonnee() { return IndexOrdre->ListeNumeros(); }
  // Ordre of the last level; 0 when there is none.
  Integer OrdreMaxNiveau();
  std::vector<Cardinal> ListeNiveauxActifsPourEvaluation();
  std::vector<Cardinal> ListeNiveauxActifsPourItem();
  std::vector<Cardinal> ListeNiveauxActifsPourCompetence();
  std::vector<Cardinal> ListeNiveauxActifsPourEvaluationOuItem();
  std::vector<Cardinal> ListeNiveauxAcquis();
  // Acquired, not acquired or absent.
  std::vector<Cardinal> ListeNiveauxAcquisNonAcquisAbsent();

  // The picture that shows the level on screen ("ImageVide16x16" for a user's or missing level).
  String NomImageNiveau(Cardinal ANumero) const;
  // The picture that prints it, in colour or in black and white; empty when there is none.
  String NomImageImpressionNiveau(Cardinal ANumero, bool ANoirEtBlanc) const;

 private:
  template <typename F>
  std::vector<Cardinal> ListeNiveauxSi(F ACondition);
};

}  // namespace ql
