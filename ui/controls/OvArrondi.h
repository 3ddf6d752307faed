// The rounded outline of a control: the region of its rectangle with some corners rounded,
// made the control's window shape, and an optional border along it. Radius and corner set can
// follow the nearest rounded ancestor; setting them on a container hands them down.
#pragma once

#include "foundation/containers/CouleurActive.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"
#include "ui/graphics/RegionArrondie.h"

namespace ql {

class TCanvas;
class TControle;

enum class TCoinsArrondisKind : Byte { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
QL_ENUM(TCoinsArrondisKind, akHautGauche, akBasGauche, akHautDroit, akBasDroit)
using TCoinsArrondis = SetOf<TCoinsArrondisKind, 0, 3>;

struct IArrondissable : virtual IInterface {
  QL_INTERFACE(IArrondissable, "{0DFAF31E-B697-40A4-917B-A68180A263B6}")
  virtual Integer GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(Integer AValeur) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AValeur) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis AValeur) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AValeur) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool AValeur) = 0;
  virtual Cardinal GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(Cardinal AValeur) = 0;
  virtual TOvCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TOvCouleurActive* AValeur) = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AValeur) = 0;
  virtual void AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondie& Aregion, const TRect& ARect,
                                 bool APaint) = 0;
  virtual void InvalidateNC() = 0;
};

class TOvCustomArrondi : public TObject, public TControleCouleurs {
  QL_CLASS(TOvCustomArrondi, TObject)

 public:
  explicit TOvCustomArrondi(TControle* AParent);
  ~TOvCustomArrondi() override;

  // The rounded region of the rectangle (right and bottom edges included, as the platform's
  // rounded rectangles); the corners outside the set are squared again.
  static void CalculerRegion(TRegionArrondie& Aregion, const TRect& ARect, TCoinsArrondis ACoinsArrondis,
                             Integer ARayonCourbure);
  void AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondie& Aregion, const TRect& ARect, bool APaint);
  void InvalidateNC();

  Integer GetRayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(Integer AValeur);
  bool GetParentRayonCourbure() const { return FParentRayonCourbure; }
  void SetParentRayonCourbure(bool AValeur);
  TCoinsArrondis GetCoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis AValeur);
  bool GetParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AValeur);
  bool GetBordure() const { return FBordure; }
  void SetBordure(bool AValeur);
  Cardinal GetLargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(Cardinal AValeur);
  TOvCouleurActive* GetCouleurBordure() { return FCouleurBordure.get(); }
  // The colours are changed through GetCouleurBordure; this only repaints.
  void SetCouleurBordure(TOvCouleurActive*);
  bool GetMAJRegion() const { return FMAJregion; }
  void SetMAJRegion(bool AValeur) { FMAJregion = AValeur; }

  // Repaints the control (the border colours call it).
  void Invalidate() override;

 private:
  IArrondissable* AncetreArrondi() const;
  static void PropagerRayon(TControle* AControl, Integer AValeur);
  static void PropagerCoins(TControle* AControl, TCoinsArrondis AValeur);
  void Encadrer(TCanvas* ACanvas, const TRegionArrondie& ARegion) const;

  Integer FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                TCoinsArrondisKind::akBasDroit};
  bool FBordure = false;
  Cardinal FLargeurBordure = 2;
  Possede<TOvCouleurActive> FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJregion = true;
  bool FWindowRgn = false;
  TControle* FParent;
};

namespace OvArrondi {
// The border a container keeps inside a rounded outline, so that its content stays within the
// rounded corners: at least the outline's border plus 0.3 times its radius (rounded half to
// even).
Integer BordureDansArrondi(Integer ADemande, Cardinal ALargeurBordure, Integer ARayon);
}  // namespace OvArrondi

// Forwards the rounded outline's interface to an outline object.
class TArrondissableParObjet : public IArrondissable {
 public:
  TOvCustomArrondi& Arrondi() { return *FArrondi; }
  Integer GetRayonCourbure() override { return FArrondi->GetRayonCourbure(); }
  void SetRayonCourbure(Integer v) override { FArrondi->SetRayonCourbure(v); }
  bool GetParentRayonCourbure() override { return FArrondi->GetParentRayonCourbure(); }
  void SetParentRayonCourbure(bool v) override { FArrondi->SetParentRayonCourbure(v); }
  TCoinsArrondis GetCoinsArrondis() override { return FArrondi->GetCoinsArrondis(); }
  void SetCoinsArrondis(TCoinsArrondis v) override { FArrondi->SetCoinsArrondis(v); }
  bool GetParentCoinsArrondis() override { return FArrondi->GetParentCoinsArrondis(); }
  void SetParentCoinsArrondis(bool v) override { FArrondi->SetParentCoinsArrondis(v); }
  bool GetBordure() override { return FArrondi->GetBordure(); }
  void SetBordure(bool v) override { FArrondi->SetBordure(v); }
  Cardinal GetLargeurBordure() override { return FArrondi->GetLargeurBordure(); }
  void SetLargeurBordure(Cardinal v) override { FArrondi->SetLargeurBordure(v); }
  TOvCouleurActive* GetCouleurBordure() override { return FArrondi->GetCouleurBordure(); }
  void SetCouleurBordure(TOvCouleurActive* v) override { FArrondi->SetCouleurBordure(v); }
  bool GetMAJRegion() override { return FArrondi->GetMAJRegion(); }
  void SetMAJRegion(bool v) override { FArrondi->SetMAJRegion(v); }
  void AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondie& Aregion, const TRect& ARect,
                         bool APaint) override {
    FArrondi->AppliquerArrondis(APourContour, ACanvas, Aregion, ARect, APaint);
  }
  void InvalidateNC() override { FArrondi->InvalidateNC(); }

 protected:
  explicit TArrondissableParObjet(TControle* AControl);
  ~TArrondissableParObjet();

 private:
  Possede<TOvCustomArrondi> FArrondi;
};

}  // namespace ql
