// Text forms of durations: hours and minutes, hours minutes and seconds, decimal hours, hours
// and hundredths, and a debugging form. Parsing never raises (except ChaineEnDuree): it answers
// the error and leaves the empty duration.
#pragma once

#include "foundation/values/Duree.h"
#include "foundation/values/Erreur.h"

namespace ql {

inline constexpr StringView FormateurDuree_RS_ErreurChaineEnDuree_S =
    u"Impossible de convertir en durée la chaîne \"%s\".";
inline constexpr StringView FormateurDuree_RS_CaractereInattendu_SS =
    u"Caractère inattendu \"%0:s\" après \"%1:s\".";
inline constexpr StringView FormateurDuree_RS_NombreDeMinutesIncorrect_D =
    u"Nombre de minutes incorrect \"%d\".";
inline constexpr StringView FormateurDuree_RS_NombreDeSecondesIncorrect_D =
    u"Nombre de secondes incorrect \"%d\".";
inline constexpr StringView FormateurDuree_RS_UniteInconnue_SS =
    u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".";
inline constexpr StringView FormateurDuree_RS_UniteInconnue_SSS =
    u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".";
inline constexpr StringView FormateurDuree_RS_UniteInconnue_SSSS =
    u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".";
inline constexpr StringView FormateurDuree_RS_FormatDureeNegative_S = u"- %s";
inline constexpr StringView FormateurDuree_RS_FormatNombreDecimalDHeures = u"0.00";

// A failed parse: the text, then the detail when there is one.
class TErreurChaineEnDuree : public TErreur {
  QL_OBJET_SERIALISABLE(TErreurChaineEnDuree, TErreur)

 public:
  explicit TErreurChaineEnDuree(bool liberationAutomatique) : TErreur(liberationAutomatique) {}
  TErreurChaineEnDuree(const String& AChaine, const String& ADetail);
};

class TCustomFormateurDuree : public TObject {
  QL_CLASS(TCustomFormateurDuree, TObject)

 public:
  virtual String DureeEnChaine(const TypeDuree& ADuree) = 0;
  // Null on success; on failure ADuree is the empty duration and the error is answered.
  virtual IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) = 0;

  TypeDuree ChaineEnDureeDef(const String& AChaine, const TypeDuree& ADefaut);
  // Raises Exception with the error's message.
  TypeDuree ChaineEnDuree(const String& AChaine);
};

// "1 234h05": grouped hours, the hours unit, two-digit minutes, the minutes unit.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
  QL_CLASS(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)

 public:
  TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures, const String& AUniteMinutes,
                                   const String& ASeparateurMilliers);

  String DureeEnChaine(const TypeDuree& ADuree) override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;

 private:
  String FUniteHeures;
  String FUniteMinutes;
  String FSeparateurMilliers;
  String FMasqueUnites;
  String FMasqueSeparateurMilliers;
};

// "1h 02mn 03s".
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
  QL_CLASS(TFormateurDureeEnHeuresEtMinutesEtSecondes, TCustomFormateurDuree)

 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(const String& AUniteHeures,
                                             const String& AUniteMinutes,
                                             const String& AUniteSecondes,
                                             const String& ASeparateurMilliers);

  String DureeEnChaine(const TypeDuree& ADuree) override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;

 private:
  String FUniteHeures;
  String FUniteMinutes;
  String FUniteSecondes;
  String FSeparateurMilliers;
  String FMasqueUnites;
  String FMasqueSeparateurMilliers;
};

// Hours as a decimal number with two decimals, in the current regional settings.
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
  QL_CLASS(TFormateurDureeEnNombreDecimalDHeures, TCustomFormateurDuree)

 public:
  String DureeEnChaine(const TypeDuree& ADuree) override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
};

// Decimal hours whose hundredths read back as whole minutes (1 h 01 is "1,02").
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
  QL_CLASS(TFormateurDureeEnHeuresEtCentiemes, TFormateurDureeEnNombreDecimalDHeures)

 public:
  String DureeEnChaine(const TypeDuree& ADuree) override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
};

// "1.5 soit 1 jour 12 heures"; "NAN", "+ infini", "- infini", "0".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  QL_CLASS(TFormateurDureePourDebogage, TCustomFormateurDuree)

 public:
  String DureeEnChaine(const TypeDuree& ADuree) override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
};

}  // namespace ql
