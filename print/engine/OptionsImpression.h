// The options of a print: margins and gutters with their unit, print fonts in points, the report's
// options (orientation, job, page header and footer), a printable's options (title, fonts, text
// margins) and an output target's options (non-printable margins, printer settings).
#pragma once

#include <array>
#include <vector>

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "ui/lists/DessinImp.h"

namespace ql {

enum class TPrinterOrientation : Byte { poPortrait, poLandscape };

enum class TypeCibleRapport : Byte {
  impCibleAucune, impCibleImprimante, impCibleMail, impCiblePDF, impCibleICAL, impCiblePublication
};

enum class TypeGestionRenvoisImp : Byte {
  impRenvoisAucun, impRenvoisSousBloc, impRenvoisApresPage, impRenvoisCumulesALaFin
};

// Four extended values in a unit, read in device pixels through the print engine's current
// converter: index 0 left, 1 top, 2 right, 3 bottom; even indexes horizontally, odd vertically.
class TMargesBase {
 public:
  TMargesBase() = default;
  TMargesBase(Extended AGauche, Extended AHaut, Extended ADroite, Extended ABas,
              TypeUniteImp AUnite = TypeUniteImp::impCentimetre)
      : FVals{AGauche, AHaut, ADroite, ABas}, FUnite(AUnite) {}

  // In device pixels, rounded half up; without a current converter, at the screen's resolution.
  Integer GetByIndex(Integer I) const;
  Integer GetMargeEnPixels(Integer I) const { return GetByIndex(I); }
  void SetEnPixels(Integer I, Integer APixels) {
    FVals[I] = APixels;
    FUnite = TypeUniteImp::impPixel;
  }

  std::array<Extended, 4> FVals{};
  TypeUniteImp FUnite = TypeUniteImp::impCentimetre;
};

class TMarges : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
};
class TMargesHautEtBas : public TMargesBase {
 public:
  TMargesHautEtBas() = default;
  TMargesHautEtBas(Extended AHaut, Extended ABas, TypeUniteImp AUnite = TypeUniteImp::impCentimetre)
      : TMargesBase(0, AHaut, 0, ABas, AUnite) {}
};
class TGouttieres : public TMargesBase {
 public:
  TGouttieres() = default;
  TGouttieres(Extended AHorizontal, Extended AVertical, TypeUniteImp AUnite = TypeUniteImp::impCentimetre)
      : TMargesBase(AHorizontal, AVertical, 0, 0, AUnite) {}
};
class TMargeVerticale : public TMargesBase {
 public:
  TMargeVerticale() = default;
  explicit TMargeVerticale(Extended AVertical, TypeUniteImp AUnite = TypeUniteImp::impCentimetre)
      : TMargesBase(0, AVertical, 0, 0, AUnite) {}
};

// A print font: name, desired and minimum sizes in points.
class TPoliceImpression {
 public:
  TPoliceImpression() = default;
  TPoliceImpression(String ANom, TypePica ATailleSouhaitee, TypePica ATailleMin)
      : FNom(std::move(ANom)), FTailleSouhaitee(ATailleSouhaitee), FTailleMin(ATailleMin) {}
  // Through the print engine's current converter (the screen's resolution without one).
  Integer TailleSouhaiteeEnPixels(Integer ADelta = 0) const;
  Integer TailleMinEnPixels() const;

  String FNom = u"Arial";
  TypePica FTailleSouhaitee = 10;
  TypePica FTailleMin = 6;
};

struct TRenduTitre {
  TPoliceImpression FPolice{u"Arial", 13, 8};
  TFontStyles FStylePolice{TFontStyle::fsBold};
  TAlignment FAlignement = TAlignment::taCenter;
  TMargeVerticale FMargeTitre{0.5};
};

class TOptionsRapport : public TObject {
  QL_CLASS(TOptionsRapport, TObject)

 public:
  // The header is there when something is written in it.
  bool EnTetePagePresente() const;

  bool FDebugTrace = false;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
  String FNomDuJob;
  bool FAvecDate = true;
  bool FAvecPage = true;
  bool FAvecBase = false;
  bool FAvecLogo = false;
  bool FAvecEtablissement = true;
  String FEnteteGauche;
  bool FAvecPied = false;
  std::vector<String> FPied;
  TMarges FMargesPage{1.0, 1.0, 1.0, 1.0};
  // Header height at index 1, footer minimum height at index 3.
  TMargesHautEtBas FTaillesEnteteEtPied;
  TPoliceImpression FPoliceEntete{u"Arial", 8, 5};
  TPoliceImpression FPolicePied{u"Arial", 7, 5};
  TMargeVerticale FMargePiedPage{0.2};
  String FNomBase;
  String FNomProduit;
  Integer FNbRepetitionsPourMassicotage = 1;
  bool FInterdireSortie = false;
  bool FVersionTemporaireOrigineClientServeur = false;
  bool FAvecCopyright = false;
};

class TOptionsImprimable : public TObject {
  QL_CLASS(TOptionsImprimable, TObject)

 public:
  // The font size in pixels (plus ADeltaTaillePolice points) and the top and bottom text margins.
  Integer HauteurLigneStd(Integer ADeltaTaillePolice = 0) const;

  String FTitre;
  TRenduTitre FRenduTitre;
  TGouttieres FGouttieresBlocs;
  TMarges FMargesTexte{0.05, 0.05, 0.05, 0.05};
  TPoliceImpression FPolice;
  TPoliceImpression FPoliceCommentaire;
  TMargeVerticale FMargeCommentaire{0.2};
  bool FRenvoisSontDelegues = false;
  bool FEstRenvoisParBloc = false;
  TypeGestionRenvoisImp FGestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
};

class TOptionsCible : public TObject {
  QL_CLASS(TOptionsCible, TObject)

 public:
  // Copies the options a target of the same class or a parent class holds.
  virtual void Assign(const TOptionsCible& ASource);

  TMarges FMargesNonImprimable;
  bool FUnDocumentParRessource = false;
  bool FDeclencherAlerteCible = false;
  Integer FLimiteAlerteCible = 0;
};

// A paper of a printer: its name and its code (the system's paper numbers: 9 is A4).
struct TFormatPapier {
  String Nom;
  Integer Code = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
  QL_CLASS(TOptionsCibleImprimante, TOptionsCible)

 public:
  // The printer's physical offsets as non-printable margins (left = right, top = bottom), in
  // centimetres rounded up to the tenth of a millimetre.
  void CalculerMargesNonImprimable();
  // The printer options too; the papers offered are replaced by the source's, never appended.
  void Assign(const TOptionsCible& ASource) override;
  // The name of the paper whose code is FFormatPapier; empty when none.
  String GetTexteFormatPapier() const;

  Integer FNbCopies = 1;
  SmallInt FFormatPapier = 0;
  bool FCopiesTriees = false;
  Integer FQualite = 0;
  std::vector<TFormatPapier> FFormatPapierDisponible;
  bool FNoirEtBlanc = false;
};

}  // namespace ql
