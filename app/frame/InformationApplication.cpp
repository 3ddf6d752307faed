#include "app/frame/InformationApplication.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace InformationApplication {

namespace {
std::function<Integer()>& LecteurLangue() {
  static std::function<Integer()> l;
  return l;
}

// The first ANombre numbers (from ADebut) joined by ".".
String Numeros(const TypeVersion& AVersion, std::size_t ADebut, std::size_t ANombre) {
  String t;
  for (std::size_t i = ADebut; i < ANombre && i < AVersion.Numeros.size(); ++i) {
    if (i > ADebut) t += u".";
    t += IntToStr(static_cast<Integer>(AVersion.Numeros[i]));
  }
  return t;
}
}  // namespace

void DefinirLecteurLangue(std::function<Integer()> ALecteur) { LecteurLangue() = std::move(ALecteur); }

String CodeLangue(Integer ANumero) {
  static const Char* const codes[] = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"an", u"ar"};
  return ANumero >= 0 && ANumero < 8 ? String(codes[ANumero]) : String();
}

IPtr<IInformationApplication> GetInformationApplication() {
  return TSingletonDictionnaireExtensions::Extension<IInformationApplication>();
}

IPtr<IInformationApplicationVD> GetInformationApplicationVD() {
  return TSingletonDictionnaireExtensions::Extension<IInformationApplicationVD>();
}

}  // namespace InformationApplication

TypeVersion GetVersionEdition() { return Type_Version::FabriqueVersion({21, 0, 0, 15}, u"Quillary"); }

TInformationApplication::TInformationApplication(String ANomProduit, TypeVersion AVersion)
    : TObjetInterfacable(true), FVersion(std::move(AVersion)), FNomProduit(std::move(ANomProduit)) {
  const auto& lecteur = InformationApplication::LecteurLangue();
  FCodeLangue = InformationApplication::CodeLangue(lecteur ? lecteur() : 0);
}

void TInformationApplication::LibelleVersion(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                                             const String& AExtra) {
  ATexte.clear();
  if (AVersion.NomApplication.empty()) return;
  ATexte = AVersion.NomApplication + u" ";
  if (!AExtra.empty()) ATexte += AExtra + u" ";
  ATexte += InformationApplication::Numeros(AVersion, 0, static_cast<std::size_t>(std::max<Integer>(ANombre, 0)));
}

TInformationApplicationVD::TInformationApplicationVD(String ANomApplication,
                                                     TypeInfoBaseTypeApplication ATypeApplication,
                                                     String ATitre, String AEdition)
    : TInformationApplication(u"VERDANE", GetVersionEdition()) {
  FNomApplication = std::move(ANomApplication);
  FTitreApplication = std::move(ATitre);
  FAnnee = u"2011";
  FNomApplicationAvecAnnee = FNomApplication + u" " + FAnnee;
  FEdition = std::move(AEdition);
  FTypeApplication = ATypeApplication;
  FProduit = TypeProduitOrvalis::PO_VERDANE;  // the teachers' edition of that product
}

void TInformationApplicationVD::LibelleVersion(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                                               const String&) {
  LibelleProduit(AVersion, false, ATexte, false, ANombre);
}

void TInformationApplicationVD::LibelleProduit(const TypeVersion& AVersion, bool AAvecBlanc, String& ATexte,
                                               bool AAvecBalise, Integer ANombre) {
  const std::size_t n = ANombre >= 2 ? static_cast<std::size_t>(ANombre) : 1;
  if (AVersion.Numeros.empty() || AVersion.Numeros[0] < 9) {
    ATexte = u"Quillary " + InformationApplication::Numeros(AVersion, 0, n);
    return;
  }
  ATexte = u"Quillary";
  if (AAvecBlanc) ATexte += u" ";
  if (AAvecBalise) ATexte += u" VS ";
  if (ANombre >= 1) {
    String annee;
    AnneeVersion(AVersion, annee);
    ATexte += u" " + annee;
  }
  if (ANombre >= 2) ATexte += u" - " + InformationApplication::Numeros(AVersion, 1, n);
}

void TInformationApplicationVD::LibelleProduitCourant(Integer ANombre, bool AAvecBalise, bool AAvecBlanc,
                                                      String& ATexte) {
  LibelleProduit(FVersion, AAvecBlanc, ATexte, AAvecBalise, ANombre);
}

void TInformationApplicationVD::AnneeVersion(const TypeVersion& AVersion, String& ATexte) {
  const Integer premier = AVersion.Numeros.empty() ? 0 : AVersion.Numeros[0];
  ATexte = premier == 21 ? String(u"2011") : IntToStr(premier + 1998);
}

}  // namespace ql
