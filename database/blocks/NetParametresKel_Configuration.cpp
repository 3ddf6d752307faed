#include "database/blocks/NetParametresKel_Configuration.h"

#include <vector>


#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

using namespace OutilsParametres;

TNetParametresConfiguration::TNetParametresConfiguration(TNetBase* base,
                                                         TParametresConfiguration* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresConfiguration::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresConfiguration& j = *FJeu;
  EcrireBooleen(f, j.GetGestionParEleves());
  f->EcrireCardinal(Cardinal(j.GetGenreAffichageRessourceEleve()));
  f->EcrireInteger(j.GetRangRessourceEleve());
  EcrireBooleen(f, j.GetAfficherSequences());
  EcrireBooleen(f, j.GetDisciplineProfesseurAffichee());
  f->EcrireString(j.GetCommentaireBase());
  EcrireBooleen(f, j.GetClotureAutomatique());
  f->EcrireInt64(Int64(j.GetDomaineVerrouillage().Bits()));
  f->EcrireString(j.GetFichierRacineHTML());
  EcrireBooleen(f, j.GetNomFichierDOS());
  EcrireBooleen(f, j.GetCompresserFichierDeNotes());
  EcrireBooleen(f, j.GetGestionFilieres());
  f->EcrireInteger(j.GetTailleMaxDocJointEtablissement());
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireDateTime(j.GetSuspensionImport().DateFin);
  for (const auto& c : j.GetSuspensionImport().Creneaux) {
    EcrireBooleen(f, c.Active);
    f->EcrireDateTime(c.HeureDebut);
    f->EcrireDateTime(c.HeureFin);
  }
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireCardinal(j.GetNumeroCourrier());
  EcrireBooleen(f, j.GetGestionEntrepriseActive());
  EcrireBooleen(f, j.GetGestionENTActive());
  EcrireBooleen(f, j.GetGestionAppelsNonFaits());
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, j.GetActivationRepas(TypeGenreRepasEleve::RepasMidi));
  EcrireBooleen(f, j.GetActivationRepas(TypeGenreRepasEleve::RepasSoir));
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i)
    EcrireBooleen(f, j.GetParametresServiceParDefaut().Drapeau(i));
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, j.GetActivationDeconnexionAutomatique());
  f->EcrireCardinal(j.GetDelaiDeconnexionAutomatique());
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, j.GetVerrouillerCDTVises());
  EcrireBooleen(f, j.GetSemainesCalendaires());
  EcrireBooleen(f, j.GetGestionB2I());
  EcrireBooleen(f, j.GetGestionECTS());
  EcrireBooleen(f, j.GetMiseAJourBrevet());
}

namespace NetParametresKel_Configuration {
namespace {

// What a layout holds besides the rows of the current one.
constexpr Integer DeuxDatesPropriete = 100;   // the properties block's two dates
constexpr Integer AlarmeImpression = 101;     // the printing set's page alarm and threshold


std::vector<Integer> LignesDe(Integer premiere, Integer derniere) {
  std::vector<Integer> lignes;
  for (Integer n = premiere; n <= derniere; ++n) lignes.push_back(n);
  return lignes;
}

// The rows a block holds, in file order, by product and data version.
std::vector<Integer> Disposition(Integer code, const TypeVersion& version) {
  if (code == CodeProduitTym && VersionAvant(version, 20)) {
    std::vector<Integer> lignes = LignesDe(2, 7);
    lignes.push_back(AlarmeImpression);
    return lignes;
  }
  if (code == CodeProduitVer && VersionAvant(version, 12))
    return {10, 11, 12, DeuxDatesPropriete, 14, 15, 16, 17, 18, 19, 20, 21};
  if (code == CodeProduitVer && VersionAvant(version, 20))
    return {10, 11, 12, 13, DeuxDatesPropriete, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  return LignesDe(2, VersionAvant(version, 21) ? 23 : 26);
}

Double DoubleDe(const Byte* octets) { return PrendreLE<Double>(octets); }

}  // namespace
}  // namespace NetParametresKel_Configuration

using namespace NetParametresKel_Configuration;

void TNetParametresConfiguration::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  const bool brut = FormeBrute();
  for (Integer ligne : Disposition(CodeProduit(*this), GetVersionBase())) LireLigne(f, ligne, brut);
}

// Before 11 the import suspension and the service layout are fixed records without marks.
bool TNetParametresConfiguration::FormeBrute() const { return VersionAvant(GetVersionBase(), 11); }

void TNetParametresConfiguration::LireLigne(IFormatter* f, Integer ligne, bool brut) {
  TParametresConfiguration& j = *FJeu;
  switch (ligne) {
    case 2: j.SetGestionParEleves(LireBooleen(f)); break;
    case 3: j.SetAffichageRessourceEleve(EnumDepuisCardinal<TypeGenreAffichageRessourceEleve>(LireCardinal(f))); break;
    case 4: j.SetRangRessourceEleve(LireInteger(f)); break;
    case 5: j.SetAfficherSequences(LireBooleen(f)); break;
    case 6: j.SetDisciplineProfesseurAffichee(LireBooleen(f)); break;
    case 7: j.SetCommentaireBase(LireChaine(f)); break;
    case 8: {
      const bool cloture = LireBooleen(f);
      j.SetVerrouillageSemaines(TypeDomaine::DepuisBits(UInt64(LireInt64(f))), cloture);
      break;
    }
    case 9: j.SetFichierRacineHTML(LireChaine(f)); break;
    case 10: j.SetNomFichierDOS(LireBooleen(f)); break;
    case 11: j.SetCompresserFichierDeNotes(LireBooleen(f)); break;
    case 12: j.SetGestionFilieres(LireBooleen(f)); break;
    case 13: j.SetTailleMaxDocJointEtablissement(LireInteger(f)); break;
    case 14: LireSuspensionImport(f, brut); break;
    case 15: j.SetNumeroCourrier(LireCardinal(f)); break;
    case 16: j.SetGestionEntrepriseActive(LireBooleen(f)); break;
    case 17: j.SetGestionENTActive(LireBooleen(f)); break;
    case 18: j.SetGestionAppelsNonFaits(LireBooleen(f)); break;
    case 19: {
      NetParametresBase::LireMarqueSection(f);
      const bool midi = LireBooleen(f);
      const bool soir = LireBooleen(f);
      j.SetActivationParGenreRepas(midi, soir);
      NetParametresBase::LireMarqueSection(f);
      break;
    }
    case 20: LireParametresServiceParDefaut(f, brut); break;
    case 21: {
      NetParametresBase::LireMarqueSection(f);
      const bool deconnexion = LireBooleen(f);
      const Cardinal delai = LireCardinal(f);
      j.SetDeconnexionAutomatique(deconnexion, delai);
      NetParametresBase::LireMarqueSection(f);
      break;
    }
    case 22: j.SetVerrouillerCDTVises(LireBooleen(f)); break;
    case 23: j.SetSemainesCalendaires(LireBooleen(f)); break;
    case 24: j.SetGestionB2I(LireBooleen(f)); break;
    case 25: j.SetGestionECTS(LireBooleen(f)); break;
    case 26: j.SetMiseAJourBrevet(LireBooleen(f)); break;
    case DeuxDatesPropriete: {
      const TDateTime premiere = LireDateHeure(f);
      const TDateTime seconde = LireDateHeure(f);
      if (auto* propriete = ChercherParametres<TParametresPropriete>(GetBaseXi()))
        propriete->SetDatesPortees(premiere, seconde);
      break;
    }
    case AlarmeImpression: {
      const bool alarme = LireBooleen(f);
      const Integer seuil = LireInteger(f);
      if (auto* impression = ChercherParametres<TParametresImpression>(GetBaseXi())) {
        impression->SetImpressionAlarmeSurNombrePages(alarme);
        impression->SetImpressionSeuilAlarmeSurNombrePages(Cardinal(seuil));
      }
      break;
    }
    default: break;
  }
}

void TNetParametresConfiguration::LireSuspensionImport(IFormatter* f, bool brut) {
  TypeSuspensionImport s;
  if (brut) {
    // The end date, then per window its flag padded to 8 bytes and its two times.
    Byte e[56];
    NetParametresBase::LireOctets(f, e, 56);
    s.DateFin = TDateTime(DoubleDe(e));
    for (Integer i = 0; i < 2; ++i) {
      const Byte* c = e + 8 + 24 * i;
      s.Creneaux[i].Active = c[0] != 0;
      s.Creneaux[i].HeureDebut = TDateTime(DoubleDe(c + 8));
      s.Creneaux[i].HeureFin = TDateTime(DoubleDe(c + 16));
    }
  } else {
    NetParametresBase::LireMarqueSection(f);
    s.DateFin = LireDateHeure(f);
    for (auto& c : s.Creneaux) {
      c.Active = LireBooleen(f);
      c.HeureDebut = LireDateHeure(f);
      c.HeureFin = LireDateHeure(f);
    }
    NetParametresBase::LireMarqueSection(f);
  }
  FJeu->SetSuspensionImport(s);
}

void TNetParametresConfiguration::LireParametresServiceParDefaut(IFormatter* f, bool brut) {
  TypeParametresServiceParDefaut service;
  if (brut) {
    Byte e[TypeParametresServiceParDefaut::Nombre];
    NetParametresBase::LireOctets(f, e, TypeParametresServiceParDefaut::Nombre);
    for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i) service.Drapeau(i) = e[i] != 0;
  } else {
    NetParametresBase::LireMarqueSection(f);
    for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i) service.Drapeau(i) = LireBooleen(f);
    NetParametresBase::LireMarqueSection(f);
  }
  FJeu->SetParametresServiceParDefaut(service);
}

}  // namespace ql
