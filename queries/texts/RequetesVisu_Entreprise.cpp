#include "queries/texts/RequetesVisu_Entreprise.h"

#include "platform/rtl/SysUtils.h"
#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/texts/RequetesVisu_DomaineProfessionnel.h"
#include "queries/texts/RequetesVisu_Metier.h"
#include "queries/texts/RequetesVisu_SiegeSocial.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_RelationEntrepriseMetier.h"
#include "tables/tables/UtilitaireFormatage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

const TypeEntreprise* TRequetesVisuEntreprise::Entreprise(Cardinal AEntreprise) const {
  return AEntreprise == 0 ? nullptr : OutilsTables::ContenuSiExiste(*FEntreprises, AEntreprise);
}

template <typename F>
String TRequetesVisuEntreprise::SiExiste(Cardinal AEntreprise, F AFonction) const {
  const TypeEntreprise* e = Entreprise(AEntreprise);
  return e ? AFonction(*e) : String();
}

Cardinal TRequetesVisuEntreprise::SiegeSocial(Cardinal AEntreprise) const {
  const TypeEntreprise* e = Entreprise(AEntreprise);
  return e ? e->NumeroSiegeSocial : 0;
}

// --- The company ---------------------------------------------------------------------------------

String TRequetesVisuEntreprise::StrNomEntreprise(const TypeEntreprise& AEntreprise) const {
  return AEntreprise.RaisonSociale;
}
String TRequetesVisuEntreprise::StrNomEntreprise(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrNomEntreprise(e); });
}

String TRequetesVisuEntreprise::StrNomEntrepriseEtResponsable(const TypeEntreprise& AEntreprise) const {
  String texte = AEntreprise.RaisonSociale;
  if (!StrNomResponsable(AEntreprise).empty())
    texte += u", " + StrNomEtPrenomSelonMode(AEntreprise, TypeModeNomEtPrenom::MNP_Civ_Nom);
  return texte;
}
String TRequetesVisuEntreprise::StrNomEntrepriseEtResponsable(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrNomEntrepriseEtResponsable(e); });
}

String TRequetesVisuEntreprise::ChampAdresse(Cardinal AEntreprise, String TypeCoordonnees::*AChamp) const {
  if (!Entreprise(AEntreprise)) return {};
  TypeCoordonnees c;
  FEntreprises->LireCoordonnees(AEntreprise, c);
  return c.*AChamp;
}
String TRequetesVisuEntreprise::StrAdresse1(Cardinal AEntreprise) const { return ChampAdresse(AEntreprise, &TypeCoordonnees::Adresse1); }
String TRequetesVisuEntreprise::StrAdresse2(Cardinal AEntreprise) const { return ChampAdresse(AEntreprise, &TypeCoordonnees::Adresse2); }
String TRequetesVisuEntreprise::StrAdresse3(Cardinal AEntreprise) const { return ChampAdresse(AEntreprise, &TypeCoordonnees::Adresse3); }
String TRequetesVisuEntreprise::StrAdresse4(Cardinal AEntreprise) const { return ChampAdresse(AEntreprise, &TypeCoordonnees::Adresse4); }
String TRequetesVisuEntreprise::StrCodePostal(Cardinal AEntreprise) const {
  return ChampAdresse(AEntreprise, &TypeCoordonnees::CodePostal);
}

String TRequetesVisuEntreprise::StrAdresseSurUneLigne(Cardinal AEntreprise) const {
  if (!Entreprise(AEntreprise)) return {};
  TypeCoordonnees c;
  FEntreprises->LireCoordonnees(AEntreprise, c);
  return Format(u"%s %s %s %s", {c.Adresse1, c.Adresse2, c.Adresse3, c.Adresse4});
}

String TRequetesVisuEntreprise::StrVille(const TypeEntreprise& AEntreprise) const {
  return FVisuCoordonnees->StrVille(AEntreprise.NumeroCoordonnees);
}
String TRequetesVisuEntreprise::StrVille(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrVille(e); });
}
String TRequetesVisuEntreprise::StrPays(const TypeEntreprise& AEntreprise) const {
  return FVisuCoordonnees->StrPays(AEntreprise.NumeroCoordonnees);
}
String TRequetesVisuEntreprise::StrPays(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrPays(e); });
}
String TRequetesVisuEntreprise::StrEmail(const TypeEntreprise& AEntreprise) const {
  return FVisuCoordonnees->StrEmail(AEntreprise.NumeroCoordonnees);
}
String TRequetesVisuEntreprise::StrEmail(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrEmail(e); });
}
String TRequetesVisuEntreprise::StrCodeDepartement(Cardinal) const { return {}; }

String TRequetesVisuEntreprise::StrTelephoneFixe(const TypeEntreprise& AEntreprise, bool AFormate) const {
  return FVisuCoordonnees->StrTelephoneFixe(AEntreprise.NumeroCoordonnees, AFormate);
}
String TRequetesVisuEntreprise::StrTelephoneFixe(Cardinal AEntreprise, bool AFormate) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrTelephoneFixe(e, AFormate); });
}
String TRequetesVisuEntreprise::StrAutreTelephone(const TypeEntreprise& AEntreprise, bool AFormate) const {
  return FVisuCoordonnees->StrAutreTelephone(AEntreprise.NumeroCoordonnees, AFormate);
}
String TRequetesVisuEntreprise::StrAutreTelephone(Cardinal AEntreprise, bool AFormate) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrAutreTelephone(e, AFormate); });
}
String TRequetesVisuEntreprise::StrTelephonePortable(const TypeEntreprise& AEntreprise, Byte AGenre) const {
  return FVisuCoordonnees->StrTelephonePortable(AEntreprise.NumeroCoordonnees, AGenre);
}
String TRequetesVisuEntreprise::StrTelephonePortable(Cardinal AEntreprise, Byte AGenre) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrTelephonePortable(e, AGenre); });
}

String TRequetesVisuEntreprise::StrDomaineProfessionnel(const TypeEntreprise& AEntreprise) const {
  return FVisuDomaine->StrDomaineProfessionnel(AEntreprise.NumeroDomaineProfessionnel);
}
String TRequetesVisuEntreprise::StrDomaineProfessionnel(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrDomaineProfessionnel(e); });
}

String TRequetesVisuEntreprise::StrMetiersDEntreprise(Cardinal AEntreprise) const {
  if (!Entreprise(AEntreprise)) return {};
  return FVisuMetier->StrListeMetiers(FRelationsMetier->ArticlesParEntreprise(AEntreprise));
}

String TRequetesVisuEntreprise::StrCommentaire(const TypeEntreprise& AEntreprise, bool ATelQuelSaisi) const {
  return ATelQuelSaisi ? AEntreprise.Commentaire : TUtilitaireChaine::EnleveRetourChariot(AEntreprise.Commentaire);
}
String TRequetesVisuEntreprise::StrCommentaire(Cardinal AEntreprise, bool ATelQuelSaisi) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrCommentaire(e, ATelQuelSaisi); });
}

String TRequetesVisuEntreprise::StrSIRET(const TypeEntreprise& AEntreprise) const { return AEntreprise.NoSIRET; }
String TRequetesVisuEntreprise::StrSIRET(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrSIRET(e); });
}
String TRequetesVisuEntreprise::StrURSSAF(const TypeEntreprise& AEntreprise) const { return AEntreprise.NoURSSAF; }
String TRequetesVisuEntreprise::StrURSSAF(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrURSSAF(e); });
}
String TRequetesVisuEntreprise::StrAPE(const TypeEntreprise& AEntreprise) const { return AEntreprise.NoAPE; }
String TRequetesVisuEntreprise::StrAPE(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrAPE(e); });
}
String TRequetesVisuEntreprise::StrPoliceAssurance(const TypeEntreprise& AEntreprise) const {
  return AEntreprise.PoliceAssurance;
}
String TRequetesVisuEntreprise::StrPoliceAssurance(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrPoliceAssurance(e); });
}
String TRequetesVisuEntreprise::StrCompagnieAssurance(const TypeEntreprise& AEntreprise) const {
  // A missing insurer reads as no record: nothing raises.
  if (AEntreprise.NumeroCompagnieAssurance == 0) return {};
  return OutilsTables::Champ(*FCompagnies, AEntreprise.NumeroCompagnieAssurance, &TypeCompagnieAssurance::Nom);
}
String TRequetesVisuEntreprise::StrCompagnieAssurance(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrCompagnieAssurance(e); });
}
bool TRequetesVisuEntreprise::EstHebergement(const TypeEntreprise& AEntreprise) const {
  return bool(AEntreprise.Hebergement);
}
bool TRequetesVisuEntreprise::EstHebergement(Cardinal AEntreprise) const {
  const TypeEntreprise* e = Entreprise(AEntreprise);
  return e && EstHebergement(*e);
}

// --- The contact person ----------------------------------------------------------------------------

String TRequetesVisuEntreprise::StrCiviliteResponsable(const TypeEntreprise& AEntreprise) const {
  return FVisuCivilite->StrCivilite(AEntreprise.NumeroCiviliteResponsable);
}
String TRequetesVisuEntreprise::StrCiviliteResponsable(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrCiviliteResponsable(e); });
}

String TRequetesVisuEntreprise::StrNomEtPrenomSelonMode(const TypeEntreprise& AEntreprise,
                                                        TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), AEntreprise.NomResponsable, AEntreprise.PrenomResponsable,
                             Trim(StrCiviliteResponsable(AEntreprise)));
}
String TRequetesVisuEntreprise::StrNomEtPrenomResponsable(Cardinal AEntreprise, TypeModeNomEtPrenom AMode) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrNomEtPrenomSelonMode(e, AMode); });
}
String TRequetesVisuEntreprise::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  return SiExiste(ANumero, [&](const TypeEntreprise& e) {
    return NomEtPrenom::Commun(AMode, e.NomResponsable, e.PrenomResponsable, Trim(StrCiviliteResponsable(e)));
  });
}

String TRequetesVisuEntreprise::StrNomResponsable(const TypeEntreprise& AEntreprise) const {
  return StrNomEtPrenomSelonMode(AEntreprise, TypeModeNomEtPrenom::MNP_Nom);
}
String TRequetesVisuEntreprise::StrNomResponsable(Cardinal AEntreprise) const {
  return StrNomEtPrenomResponsable(AEntreprise, TypeModeNomEtPrenom::MNP_Nom);
}
String TRequetesVisuEntreprise::StrPrenomResponsable(const TypeEntreprise& AEntreprise) const {
  return StrNomEtPrenomSelonMode(AEntreprise, TypeModeNomEtPrenom::MNP_Prenom);
}
String TRequetesVisuEntreprise::StrPrenomResponsable(Cardinal AEntreprise) const {
  return StrNomEtPrenomResponsable(AEntreprise, TypeModeNomEtPrenom::MNP_Prenom);
}
String TRequetesVisuEntreprise::StrEmailResponsable(const TypeEntreprise& AEntreprise) const {
  return AEntreprise.EmailResponsable;
}
String TRequetesVisuEntreprise::StrEmailResponsable(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrEmailResponsable(e); });
}

namespace {
String TelephoneEntrepriseSelonForme(const String& ATelephone, bool AFormate) {
  return AFormate && !ATelephone.empty() ? TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(ATelephone)
                                         : ATelephone;
}
}  // namespace

String TRequetesVisuEntreprise::StrTelephoneFixeResponsable(const TypeEntreprise& AEntreprise, bool AFormate) const {
  return TelephoneEntrepriseSelonForme(AEntreprise.TelephoneFixeResponsable, AFormate);
}
String TRequetesVisuEntreprise::StrTelephoneFixeResponsable(Cardinal AEntreprise, bool AFormate) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrTelephoneFixeResponsable(e, AFormate); });
}
String TRequetesVisuEntreprise::StrFaxResponsable(const TypeEntreprise& AEntreprise, bool AFormate) const {
  return TelephoneEntrepriseSelonForme(AEntreprise.FaxResponsable, AFormate);
}
String TRequetesVisuEntreprise::StrFaxResponsable(Cardinal AEntreprise, bool AFormate) const {
  return SiExiste(AEntreprise, [&](const TypeEntreprise& e) { return StrFaxResponsable(e, AFormate); });
}
String TRequetesVisuEntreprise::StrTelephonePortableResponsable(const TypeEntreprise& AEntreprise) const {
  return TUtilitaireTelephone::FormateNumeroDeTelephonePortable(AEntreprise.TelephoneMobileResponsable, true);
}
String TRequetesVisuEntreprise::StrTelephonePortableResponsable(Cardinal AEntreprise) const {
  return SiExiste(AEntreprise, [this](const TypeEntreprise& e) { return StrTelephonePortableResponsable(e); });
}

// --- The head office: an unknown company or one without head office gives 0, which the head-office
// texts answer with the empty text. ------------------------------------------------------------------

String TRequetesVisuEntreprise::StrNomSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrNomSiegeSocial(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrAdresse1SiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrAdresse1(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrAdresse2SiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrAdresse2(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrAdresse3SiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrAdresse3(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrAdresse4SiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrAdresse4(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrCodePostalSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrCodePostal(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrVilleSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrVille(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrPaysSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrPays(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrEmailSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrEmail(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrTelephoneFixeSiegeSocial(Cardinal AEntreprise, bool AFormate) const {
  return FVisuSiegeSocial->StrTelephoneFixe(SiegeSocial(AEntreprise), AFormate);
}
String TRequetesVisuEntreprise::StrAutreTelephoneSiegeSocial(Cardinal AEntreprise, bool AFormate) const {
  return FVisuSiegeSocial->StrAutreTelephone(SiegeSocial(AEntreprise), AFormate);
}
String TRequetesVisuEntreprise::StrTelephonePortableSiegeSocial(Cardinal AEntreprise, Byte AGenre) const {
  return FVisuSiegeSocial->StrTelephonePortable(SiegeSocial(AEntreprise), AGenre);
}
String TRequetesVisuEntreprise::StrSIRETSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrSIRET(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrURSSAFSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrURSSAF(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrCompagnieAssuranceSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrCompagnieAssurance(SiegeSocial(AEntreprise));
}
String TRequetesVisuEntreprise::StrPoliceAssuranceSiegeSocial(Cardinal AEntreprise) const {
  return FVisuSiegeSocial->StrPoliceAssurance(SiegeSocial(AEntreprise));
}

}  // namespace ql
