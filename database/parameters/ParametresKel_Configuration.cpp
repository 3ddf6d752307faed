#include "database/parameters/ParametresKel_Configuration.h"

#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"

namespace ql {

using OutilsParametres::ModifierUn;
using OutilsParametres::TValeursOrdre;

bool& TypeParametresServiceParDefaut::Drapeau(Integer i) {
  bool* drapeaux[Nombre] = {&AvecSousServices, &AvecMoyennesSousServices, &AvecMoyenneMatiere,
                            &AppreciationParSousService, &ProfResponsable,
                            &AfficherProfServiceSansSousServices,
                            &AfficherProfServiceMonoEnseignant, &ToutProfSurLigneResponsable,
                            &ProfSousMatiere, &MatiereSousService, &MatiereProfSurMemeLigne};
  return *drapeaux[OutilsParametres::IndiceVerifie(Cardinal(i), 0, Nombre - 1)];
}

const Char* TypeParametresServiceParDefaut::Nom(Integer i) {
  static const Char* const noms[Nombre] = {u"ASS", u"AMSS", u"AMM",   u"APSS", u"PR", u"APSSS",
                                           u"APSME", u"TPLR", u"PSM", u"MSS",  u"MPSML"};
  return noms[OutilsParametres::IndiceVerifie(Cardinal(i), 0, Nombre - 1)];
}

TypeAffichageServiceParDefaut TParametresConfiguration::AffichageServiceParDefaut() const {
  TypeAffichageServiceParDefaut a;
  a.AfficherSousMatiere = FService.AvecSousServices;
  a.AfficherMoyenneSousMatiere = FService.AvecMoyennesSousServices;
  a.AvecMoyenneMatiere = FService.AvecMoyenneMatiere;
  a.AppreciationParSousService = FService.AppreciationParSousService;
  a.AfficherToutProfSurLigneResponsable = FService.ToutProfSurLigneResponsable;
  a.AfficherProfSousMatiere = FService.ProfSousMatiere;
  a.AfficherMatiereSousService = FService.MatiereSousService;
  a.AfficherMatiereProfSurMemeLigne = FService.MatiereProfSurMemeLigne;
  return a;
}

void TParametresConfiguration::InitialiserParDefaut() {
  FGestionParEleves = false;
  FGenreAffichage = TypeGenreAffichageRessourceEleve::greElevesDeClasse;
  FRang = 0;
  FAfficherSequences = false;
  FDisciplineAffichee = false;
  FCommentaire = String(ParametresKel_Configuration::CommentaireParDefaut);
  FFichierRacineHTML.clear();
  FDomaineVerrouillage = TypeDomaine::Vide();
  FClotureAutomatique = false;
  FNomFichierDOS = false;
  FCompresser = true;
  FGestionFilieres = OptionsKelvra::DefautsInstallation().GestionFilieresEtDemiJourneeBrute;
  FSuspension = TypeSuspensionImport{};
  FSuspension.Creneaux[0].HeureDebut = EncodeTime(8, 0, 0, 0);
  FSuspension.Creneaux[0].HeureFin = EncodeTime(12, 0, 0, 0);
  FSuspension.Creneaux[1].HeureDebut = EncodeTime(14, 0, 0, 0);
  FSuspension.Creneaux[1].HeureFin = EncodeTime(18, 0, 0, 0);
  FNumeroCourrier = 0;
  FEntreprise = true;
  FENT = false;
  FAppelsNonFaits = true;
  FRepas[TypeGenreRepasEleve::RepasMidi] = true;
  FRepas[TypeGenreRepasEleve::RepasSoir] = false;
  FService = TypeParametresServiceParDefaut{};
  FDeconnexion = false;
  FDelai = 3600;
  FTailleMaxDocJoint = 10240;
  FVerrouillerCDT = false;
  FSemainesCalendaires = false;
  FB2I = false;
  FECTS = false;
  FMiseAJourBrevet = false;
}

void TParametresConfiguration::SetGestionParEleves(bool v) { ModifierUn(*this, FGestionParEleves, v, 0); }

void TParametresConfiguration::SetGenreAffichageEtRangRessourceEleve(
    TypeGenreAffichageRessourceEleve genre, Integer rang) {
  TValeursOrdre valeurs;
  valeurs.SiDifferent(FGenreAffichage, genre, Cardinal(genre), u"GA");
  valeurs.SiDifferent(FRang, rang, u"RS");
  OutilsParametres::Modifier(*this, 1, valeurs, [&] {
    FGenreAffichage = genre;
    FRang = rang;
  });
}

void TParametresConfiguration::SetAffichageRessourceEleve(TypeGenreAffichageRessourceEleve genre) {
  ModifierUn(*this, FGenreAffichage, genre, 2, Cardinal(genre));
}
void TParametresConfiguration::SetRangRessourceEleve(Integer v) { ModifierUn(*this, FRang, v, 3); }
void TParametresConfiguration::SetAfficherSequences(bool v) { ModifierUn(*this, FAfficherSequences, v, 4); }
void TParametresConfiguration::SetDisciplineProfesseurAffichee(bool v) {
  ModifierUn(*this, FDisciplineAffichee, v, 5);
}
void TParametresConfiguration::SetCommentaireBase(const String& v) { ModifierUn(*this, FCommentaire, v, 6); }
void TParametresConfiguration::SetFichierRacineHTML(const String& v) {
  ModifierUn(*this, FFichierRacineHTML, v, 7);
}

void TParametresConfiguration::SetVerrouillageSemaines(const TypeDomaine& domaine,
                                                       bool clotureAutomatique) {
  TValeursOrdre valeurs;
  valeurs.SiDifferent(FClotureAutomatique, clotureAutomatique, u"ClotureAuto");
  valeurs.SiDifferent(FDomaineVerrouillage, domaine, u"DomaineVerrou");
  OutilsParametres::Modifier(*this, 8, valeurs, [&] {
    FClotureAutomatique = clotureAutomatique;
    FDomaineVerrouillage = domaine;
  });
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  if (!FClotureAutomatique || !FAnnee) return;
  TypeDomaine ecoulees;
  if (!(DateOf(BoucleEvenements::Maintenant()) < FAnnee->PremiereDate())) {
    // Today brought into the year; the weeks before its week are over.
    const Integer semaine = FAnnee->SemaineCourante();
    if (semaine > 1) ecoulees.InclureIntervalle(1, semaine - 1);
  }
  SetVerrouillageSemaines(TypeDomaine::DepuisBits((FDomaineVerrouillage + ecoulees).BitsMasques()),
                          FClotureAutomatique);
}

void TParametresConfiguration::SetNomFichierDOS(bool v) { ModifierUn(*this, FNomFichierDOS, v, 9); }
void TParametresConfiguration::SetCompresserFichierDeNotes(bool v) { ModifierUn(*this, FCompresser, v, 10); }

void TParametresConfiguration::SetGestionFilieres(bool v) {
  if (ModifierUn(*this, FGestionFilieres, v, 11)) Publier(&FGestionFilieres, u"FILIERE");
}

void TParametresConfiguration::SetSuspensionImport(const TypeSuspensionImport& v) {
  TValeursOrdre valeurs;
  valeurs.SiDifferent(FSuspension.DateFin, v.DateFin, u"DFSI");
  for (Integer i = 0; i < 2; ++i) {
    const String n = IntToStr(i + 1);
    valeurs.SiDifferent(FSuspension.Creneaux[i].Active, v.Creneaux[i].Active, u"SA" + n);
    valeurs.SiDifferent(FSuspension.Creneaux[i].HeureDebut, v.Creneaux[i].HeureDebut, u"SD" + n);
    valeurs.SiDifferent(FSuspension.Creneaux[i].HeureFin, v.Creneaux[i].HeureFin, u"SF" + n);
  }
  OutilsParametres::Modifier(*this, 12, valeurs, [&] { FSuspension = v; });
}

void TParametresConfiguration::SetNumeroCourrier(Cardinal v) { ModifierUn(*this, FNumeroCourrier, v, 13); }
void TParametresConfiguration::SetGestionEntrepriseActive(bool v) { ModifierUn(*this, FEntreprise, v, 14); }
void TParametresConfiguration::SetGestionENTActive(bool v) { ModifierUn(*this, FENT, v, 15); }
void TParametresConfiguration::SetGestionAppelsNonFaits(bool v) {
  ModifierUn(*this, FAppelsNonFaits, v, 16);
}

void TParametresConfiguration::SetActivationParGenreRepas(bool midi, bool soir) {
  TValeursOrdre valeurs;
  valeurs.SiDifferent(FRepas[TypeGenreRepasEleve::RepasMidi], midi, u"ADPM");
  valeurs.SiDifferent(FRepas[TypeGenreRepasEleve::RepasSoir], soir, u"ADPS");
  OutilsParametres::Modifier(*this, 17, valeurs, [&] {
    FRepas[TypeGenreRepasEleve::RepasMidi] = midi;
    FRepas[TypeGenreRepasEleve::RepasSoir] = soir;
  });
}

void TParametresConfiguration::SetActivationRepas(TypeGenreRepasEleve genre, bool v) {
  TableauEnum<TypeGenreRepasEleve, bool> repas = FRepas;
  repas[genre] = v;
  SetActivationParGenreRepas(repas[TypeGenreRepasEleve::RepasMidi],
                             repas[TypeGenreRepasEleve::RepasSoir]);
}

void TParametresConfiguration::SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& v) {
  TValeursOrdre valeurs;
  for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i)
    valeurs.SiDifferent(FService.Drapeau(i), v.Drapeau(i), String(TypeParametresServiceParDefaut::Nom(i)));
  OutilsParametres::Modifier(*this, 18, valeurs, [&] { FService = v; });
}

void TParametresConfiguration::SetDeconnexionAutomatique(bool active, Cardinal delai) {
  TValeursOrdre valeurs;
  valeurs.SiDifferent(FDeconnexion, active, u"DECO");
  valeurs.SiDifferent(FDelai, delai, u"DELAI");
  if (OutilsParametres::Modifier(*this, 19, valeurs, [&] {
        FDeconnexion = active;
        FDelai = delai;
      }))
    Publier(&FDeconnexion, u"DECONNEXION");
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(Integer v) {
  if (ModifierUn(*this, FTailleMaxDocJoint, v, 20))
    Publier(&FTailleMaxDocJoint, u"TAILLEMAXDOCJOINTETABLISSEMENT");
}
void TParametresConfiguration::SetVerrouillerCDTVises(bool v) { ModifierUn(*this, FVerrouillerCDT, v, 21); }
void TParametresConfiguration::SetSemainesCalendaires(bool v) {
  if (ModifierUn(*this, FSemainesCalendaires, v, 22))
    Publier(&FSemainesCalendaires, u"SEMAINESCALENDAIRES");
}
void TParametresConfiguration::SetGestionB2I(bool v) { ModifierUn(*this, FB2I, v, 23); }
void TParametresConfiguration::SetGestionECTS(bool v) { ModifierUn(*this, FECTS, v, 24); }
void TParametresConfiguration::SetMiseAJourBrevet(bool v) { ModifierUn(*this, FMiseAJourBrevet, v, 25); }

void TParametresConfiguration::AppliquerParametre(Integer identifiant,
                                                  const TDictionnaireParametres& p) {
  using OutilsParametres::EnumDepuisCardinal;
  switch (identifiant) {
    case 0: SetGestionParEleves(p.GetBoolean(u"")); break;
    case 1: {
      Cardinal genre = Cardinal(FGenreAffichage);
      Integer rang = FRang;
      p.TryGetCardinal(u"GA", genre);
      p.TryGetInteger(u"RS", rang);
      SetGenreAffichageEtRangRessourceEleve(EnumDepuisCardinal<TypeGenreAffichageRessourceEleve>(genre), rang);
      break;
    }
    case 2:
      SetAffichageRessourceEleve(EnumDepuisCardinal<TypeGenreAffichageRessourceEleve>(p.GetCardinal(u"")));
      break;
    case 3: SetRangRessourceEleve(p.GetInteger(u"")); break;
    case 4: SetAfficherSequences(p.GetBoolean(u"")); break;
    case 5: SetDisciplineProfesseurAffichee(p.GetBoolean(u"")); break;
    case 6: SetCommentaireBase(p.GetChaine(u"")); break;
    case 7: SetFichierRacineHTML(p.GetChaine(u"")); break;
    case 8: {
      bool cloture = FClotureAutomatique;
      TypeDomaine domaine = FDomaineVerrouillage;
      p.TryGetBoolean(u"ClotureAuto", cloture);
      p.TryGetDomaine(u"DomaineVerrou", domaine);
      SetVerrouillageSemaines(domaine, cloture);
      break;
    }
    case 9: SetNomFichierDOS(p.GetBoolean(u"")); break;
    case 10: SetCompresserFichierDeNotes(p.GetBoolean(u"")); break;
    case 11: SetGestionFilieres(p.GetBoolean(u"")); break;
    case 12: {
      TypeSuspensionImport s = FSuspension;
      p.TryGetDateTime(u"DFSI", s.DateFin);
      for (Integer i = 0; i < 2; ++i) {
        const String n = IntToStr(i + 1);
        p.TryGetBoolean(u"SA" + n, s.Creneaux[i].Active);
        p.TryGetDateTime(u"SD" + n, s.Creneaux[i].HeureDebut);
        p.TryGetDateTime(u"SF" + n, s.Creneaux[i].HeureFin);
      }
      SetSuspensionImport(s);
      break;
    }
    case 13: SetNumeroCourrier(p.GetCardinal(u"")); break;
    case 14: SetGestionEntrepriseActive(p.GetBoolean(u"")); break;
    case 15: SetGestionENTActive(p.GetBoolean(u"")); break;
    case 16: SetGestionAppelsNonFaits(p.GetBoolean(u"")); break;
    case 17: {
      bool midi = FRepas[TypeGenreRepasEleve::RepasMidi];
      bool soir = FRepas[TypeGenreRepasEleve::RepasSoir];
      p.TryGetBoolean(u"ADPM", midi);
      p.TryGetBoolean(u"ADPS", soir);
      SetActivationParGenreRepas(midi, soir);
      break;
    }
    case 18: {
      TypeParametresServiceParDefaut s = FService;
      for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i)
        p.TryGetBoolean(TypeParametresServiceParDefaut::Nom(i), s.Drapeau(i));
      SetParametresServiceParDefaut(s);
      break;
    }
    case 19: {
      bool active = FDeconnexion;
      Cardinal delai = FDelai;
      p.TryGetBoolean(u"DECO", active);
      p.TryGetCardinal(u"DELAI", delai);
      SetDeconnexionAutomatique(active, delai);
      break;
    }
    case 20: SetTailleMaxDocJointEtablissement(p.GetInteger(u"")); break;
    case 21: SetVerrouillerCDTVises(p.GetBoolean(u"")); break;
    case 22: SetSemainesCalendaires(p.GetBoolean(u"")); break;
    case 23: SetGestionB2I(p.GetBoolean(u"")); break;
    case 24: SetGestionECTS(p.GetBoolean(u"")); break;
    case 25: SetMiseAJourBrevet(p.GetBoolean(u"")); break;
    default: break;
  }
}

}  // namespace ql
