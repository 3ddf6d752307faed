// Media of exchange (telephone, letter, fax, e-mail, interview, SMS and the user's own), each
// a sending or a receiving medium; the six predefined media are fixed.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationMedia.h"

namespace ql {

struct TypeMedia {
  Cardinal Ident = 0;
  TypeOrigineCreationMedia OrigineCreation{};
  Cardinal Ordre = 0;
  String Code;
  String Libelle;
  ByteBool Envoi;
};
QL_RECORD(TypeMedia, Ident, OrigineCreation, Ordre, Code, Libelle, Envoi)

class TXiMedia_Base : public TXiClientServeur<TypeMedia> {
  QL_CLASS(TXiMedia_Base, TXiClientServeur<TypeMedia>)

 public:
  TXiMedia_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMedia& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypeMedia>;
  TIndex* IndexLibelleEnvoi;  // U (Libelle, Envoi)
  TIndex* IndexOrdre;         // N (Ordre, Libelle)
  TIndex* IndexEnvoiOrdre;    // N (Envoi, Ordre, Libelle)
  TIndex* IndexOrigineEnvoi;  // by filter (OrigineCreation, Envoi)
};

class TXiMedia : public TXiMedia_Base {
  QL_CLASS(TXiMedia, TXiMedia_Base)

 public:
  // Only the user's media may be changed or deleted.
  bool EstModifiable(Cardinal ANumero) override { return EstMediaUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstMediaUtilisateur(ANumero); }
  void InitialiserArticle(TypeMedia& AContenu) override;
  // The predefined origins (1 to 6) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeMedia& AContenu) override;

  Cardinal ChercherParLibelleEnvoi(const String& ALibelle, bool AEnvoi);
  // 0 for the user's origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationMedia AOrigine, bool AEnvoi);
  Cardinal NumeroMediaLettre() { return ChercherParOrigineCreation(TypeOrigineCreationMedia::OCM_Pre_Lettre, true); }
  Cardinal NumeroMediaSMS() { return ChercherParOrigineCreation(TypeOrigineCreationMedia::OCM_Pre_SMS, true); }
  // The predefined origin whose label ALibelle is (case ignored), else OCM_Utilisateur.
  static TypeOrigineCreationMedia OrigineCreationDepuisLibelle(StringView ALibelle);
  bool EstEnvoi(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeMedia::Envoi)); }
  String LibelleMedia(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeMedia::Libelle); }
  // The picture of the medium's origin, "Reception" added for a receiving medium; empty for a
  // user medium or a missing one.
  String NomImageMedia(Cardinal ANumero) const;
  static bool EstTelephone(const TypeMedia& AMedia) {
    return AMedia.OrigineCreation == TypeOrigineCreationMedia::OCM_Pre_Telephone;
  }
  static bool EstLettre(const TypeMedia& AMedia) {
    return AMedia.OrigineCreation == TypeOrigineCreationMedia::OCM_Pre_Lettre;
  }
  static bool EstFax(const TypeMedia& AMedia) {
    return AMedia.OrigineCreation == TypeOrigineCreationMedia::OCM_Pre_Fax;
  }
  static bool EstMail(const TypeMedia& AMedia) {
    return AMedia.OrigineCreation == TypeOrigineCreationMedia::OCM_Pre_Mail;
  }
  static bool EstEntretien(const TypeMedia& AMedia) {
    return AMedia.OrigineCreation == TypeOrigineCreationMedia::OCM_Pre_Entretien;
  }
  static bool EstSMS(const TypeMedia& AMedia) {
    return AMedia.OrigineCreation == TypeOrigineCreationMedia::OCM_Pre_SMS;
  }

 private:
  bool EstMediaUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
