// What makes the program this edition: its name, title, year, product, edition and version,
// as every layer asks for them, and the labels built from a version.
#pragma once

#include <functional>

#include "foundation/containers/Type_InformationBase.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/Type_Version.h"
#include "tables/types/I_InformationApplicationVD.h"

namespace ql {

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  QL_CLASS(TInformationApplication, TObjetInterfacable)

 public:
  TInformationApplication(String ANomProduit, TypeVersion AVersion);

  TypeInfoBaseTypeApplication GetTypeApplication() override { return FTypeApplication; }
  TypeVersion GetVersion() override { return FVersion; }
  String GetNomApplication() override { return FNomApplication; }
  String GetTitreApplication() override { return FTitreApplication; }
  String GetNomApplicationAvecAnnee() override { return FNomApplicationAvecAnnee; }
  // The application name and a blank, the extra text and a blank when given, then the first
  // ANombre numbers joined by "."; empty when the version has no application name.
  void LibelleVersion(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                      const String& AExtra) override;
  String GetNomProduit() override { return FNomProduit; }
  String GetEdition() override { return FEdition; }
  String GetAnnee() override { return FAnnee; }
  String GetCodeLangue() override { return FCodeLangue; }
  TypeProduitOrvalis GetProduit() override { return FProduit; }

 protected:
  TypeInfoBaseTypeApplication FTypeApplication = TypeInfoBaseTypeApplication::IBTA_NonDefini;
  TypeVersion FVersion;
  String FNomApplication;
  String FTitreApplication;
  String FNomApplicationAvecAnnee;
  String FAnnee;
  String FNomProduit;
  String FEdition;
  String FCodeLangue;
  TypeProduitOrvalis FProduit = TypeProduitOrvalis::PO_NONASSIGNE;
};

class TInformationApplicationVD : public TInformationApplication,
                                  public virtual IInformationApplicationVD {
  QL_CLASS(TInformationApplicationVD, TInformationApplication)

 public:
  TInformationApplicationVD(String ANomApplication, TypeInfoBaseTypeApplication ATypeApplication,
                            String ATitre, String AEdition);

  // Here the version label is the product label without blank or tag.
  void LibelleVersion(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                      const String& AExtra) override;
  void LibelleProduit(const TypeVersion& AVersion, bool AAvecBlanc, String& ATexte,
                      bool AAvecBalise, Integer ANombre) override;
  void LibelleProduitCourant(Integer ANombre, bool AAvecBalise, bool AAvecBlanc,
                             String& ATexte) override;
  void AnneeVersion(const TypeVersion& AVersion, String& ATexte) override;
};

// The version of this edition: 21.0.0.15, "Quillary".
TypeVersion GetVersionEdition();

namespace InformationApplication {
// The number of the interface language (0 French...), read when an information object is made;
// replaceable (the translation layer has no language number yet: 0 by default).
void DefinirLecteurLangue(std::function<Integer()> ALecteur);
// The code of a language number: "fr", "it", "be", "ch", "ne", "al", "an", "ar"; else empty.
String CodeLangue(Integer ANumero);
// The registered information, or nil.
IPtr<IInformationApplication> GetInformationApplication();
IPtr<IInformationApplicationVD> GetInformationApplicationVD();
}  // namespace InformationApplication

}  // namespace ql
