// Objects whose consistency can be verified (a base, a reference tree): the options that drive a
// verification, the interface of verifiable objects and their traceable base class.
#pragma once

#include "foundation/core/I_Erreur.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/Trace.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionVerification : Byte {
  OV_AvecCorrection,      // correct what is found
  OV_ArretSurErreur,      // stop at the first error
  OV_AvecMessage,         // report
  OV_InvocationManuelle,  // the user asked for the check
};
QL_ENUM(TypeOptionVerification, OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage,
        OV_InvocationManuelle)

using TypeOptionsVerification = SetOf<TypeOptionVerification, 0, 3>;

// The options of one running verification and its stop request.
struct IOptionsVerification : virtual IInterface {
  QL_INTERFACE(IOptionsVerification, "{2BAE6594-EA0A-446D-A974-C925E5A3AC65}")
  virtual TypeOptionsVerification GetOptions() = 0;
  virtual bool GetArretDemande() = 0;
  // Answers the same object, so that calls can be chained.
  virtual IOptionsVerification* SetArretDemande(bool AValeur) = 0;
};

// Frees itself on its last release.
class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
  QL_CLASS(TImplOptionsVerification, TObjetInterfacable)

 public:
  explicit TImplOptionsVerification(TypeOptionsVerification AOptions)
      : TObjetInterfacable(true), FOptions(AOptions) {}

  TypeOptionsVerification GetOptions() override { return FOptions; }
  bool GetArretDemande() override { return FArretDemande; }
  IOptionsVerification* SetArretDemande(bool AValeur) override {
    FArretDemande = AValeur;
    return this;
  }

 protected:
  TypeOptionsVerification FOptions;
  bool FArretDemande = false;
};

// The options as a record check sees them: what the check did to the current record and what
// the loop should do next.
class TOptionsVerificationArticle : public TImplOptionsVerification {
  QL_CLASS(TOptionsVerificationArticle, TImplOptionsVerification)

 public:
  using TImplOptionsVerification::TImplOptionsVerification;

  // Corrections made on the current record.
  Integer FNombreCorrections = 0;
  // Test the current record again.
  bool FRetester = true;
  // Go on with the next records.
  bool FContinuer = true;
};

struct IVerifiable : virtual IInterface {
  QL_INTERFACE(IVerifiable, "{054F2355-AD92-4307-A8D3-DD618DBE771E}")
  virtual void AnnulerVerification() = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValeur) = 0;
  // Nothing in AErreur when nothing was found.
  virtual void Verifier(TypeOptionsVerification AOptions, IPtr<IErreur>& AErreur) = 0;
};

// Told with the object whenever its VerificationActive flag changes.
using TChangementVerificationEvent = Delegate<void(IVerifiable* AVerifiable)>;

// Base of verifiable objects; their tracing is answered by a tracing object made on first use.
class TCustomVerifiable : public TObjetInterfacable, public ITracable, public virtual IVerifiable {
  QL_CLASS(TCustomVerifiable, TObjetInterfacable)

 public:
  explicit TCustomVerifiable(bool ALiberationAutomatique) : TObjetInterfacable(ALiberationAutomatique) {}
  ~TCustomVerifiable() override;

  // --- Own virtual operations, in slot order --------------------------------------------------
  void AnnulerVerification() override { SetVerificationActive(false); }
  // The lines "VerificationActive" and "Options " when the tracer is active.
  virtual void TracerAttributs(TCustomTraceur* ATraceur, String& ATexte);
  virtual void TracerContenu(Integer ANiveau, TCustomTraceur* ATraceur, String& ATexte) { ATexte.clear(); }
  // A paragraph "classe" named after the class, one level deeper: attributes, then content.
  virtual void Tracer(Integer ANiveau, TCustomTraceur* ATraceur, String& ATexte);
  // Tracer at level 0 with the default tracer when tracing is active; empty otherwise.
  virtual void TracerSiActif(String& ATexte);
  // Nothing to report here.
  void Verifier(TypeOptionsVerification AOptions, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

  // --- IVerifiable ------------------------------------------------------------------------------
  bool GetVerificationActive() override { return FVerificationActive; }
  // A different value calls the change handler.
  void SetVerificationActive(bool AValeur) override;

  // --- ITracable: answered by the tracing object and the operations above ----------------------
  bool GetTracable() override;
  void SetTracable(bool ATracable) override;
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  String DescriptionTrace() override;

  void SetOnChangementVerification(TChangementVerificationEvent AEvenement) {
    FOnChangementVerification = AEvenement;
  }
  TypeOptionsVerification Options;

 protected:
  TCustomTracable& Tracage();
  // Tracing is active: the tracing object is traceable and the tracer writes.
  bool TracageActif(TCustomTraceur* ATraceur);

  bool FVerificationActive = true;
  TChangementVerificationEvent FOnChangementVerification;

 private:
  Possede<TCustomTracable> FTracage;
};

// The texts of the options.
class TChaineVerification : public TObject {
  QL_CLASS(TChaineVerification, TObject)

 public:
  // "Inconnu" outside the four options.
  static String StrOptionVerification(TypeOptionVerification AOption);
  // "[a..b,c]": runs of consecutive members; "[]" for none.
  static String StrOptionsVerification(TypeOptionsVerification AOptions);
};

}  // namespace ql
