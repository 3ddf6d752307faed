#include "database/blocks/RecepteurParametresAnciensKel.h"

#include "database/blocks/NetParametresKel_Annee.h"
#include "database/blocks/NetParametresKel_Brevet.h"
#include "database/blocks/NetParametresKel_Configuration.h"
#include "database/blocks/NetParametresKel_Impression.h"
#include "database/blocks/NetParametresKel_Monoposte.h"
#include "database/blocks/NetParametresKel_Propriete.h"
#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/NetBaseKel.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {

using namespace OutilsParametres;

namespace RecepteurParametresAnciensKel {
namespace {

namespace Places = PlacesAnciennes;

constexpr Integer MinutesParJour = 1440;
// The header record of the oldest identity layout.
constexpr Integer TailleEnteteAncienne = 624;

IRecepteurParametresAnciens* Fabriquer(TNetBaseKel* base) {
  return Construire<TRecepteurParametresAnciensKel>(base);
}

// Bytes read and not used, as far as the stream goes.
void SauterDisponibles(IFormatter* f, Cardinal nombre) {
  Byte tampon[4096];
  while (nombre > 0) {
    const Integer morceau = Integer(nombre < sizeof tampon ? nombre : sizeof tampon);
    const Integer lus = NetParametresBase::LireOctetsDisponibles(f, tampon, morceau);
    if (lus < morceau) return;
    nombre -= Cardinal(lus);
  }
}

}  // namespace

void Initialiser() { NetBaseKel::DefinirFabriqueRecepteur(&Fabriquer); }
void Finaliser() { NetBaseKel::DefinirFabriqueRecepteur(nullptr); }

}  // namespace RecepteurParametresAnciensKel

TRecepteurParametresAnciensKel::TRecepteurParametresAnciensKel(TNetBaseKel* base)
    : TObjetInterfacable(true), FBase(base) {}

TRecepteurParametresAnciensKel::~TRecepteurParametresAnciensKel() = default;

template <typename T>
T* TRecepteurParametresAnciensKel::Bloc(StringView tag) const {
  return FBase ? dynamic_cast<T*>(FBase->GetNetParametres(String(tag))) : nullptr;
}

void TRecepteurParametresAnciensKel::RecevoirValeur(TypeJeuParametres jeu, Integer place,
                                                    const TValeurAncienne& valeur) {
  namespace Places = RecepteurParametresAnciensKel::Places;
  switch (jeu) {
    case TypeJeuParametres::Annee:
      if ((place == Places::Domaine1 || place == Places::Domaine2) && valeur.Genre == TypeValeurAncienne::Domaine)
        if (auto* annee = Bloc<TNetParametresBaseKelvra>(u"ANNEE"))
          if (auto* jeuAnnee = dynamic_cast<TParametresAnnee*>(annee->GetParametres()))
            jeuAnnee->SetDomaineFrequence(place == Places::Domaine1 ? TypeFrequencePlace::QZ1 : TypeFrequencePlace::QZ2,
                                          valeur.Domaine);
      return;
    case TypeJeuParametres::Grille:
      // The grid's duration, in minutes (the timetabling block, and block B below 11).
      if (place == Places::DureeGrilleMinutes || place == Places::BlocB + 24)
        if (auto* grille = Bloc<TNetParametresBaseKelvra>(u"GRL"))
          if (auto* jeuGrille = dynamic_cast<TParametresGrille*>(grille->GetParametres()))
            jeuGrille->SetDureeSequence(
                TypeDuree::CreerDepuisQuotient(Integer(valeur.Entier), RecepteurParametresAnciensKel::MinutesParJour));
      return;
    case TypeJeuParametres::TachesAuto:
      if (place >= Places::LectureAutoTym && place <= Places::LectureAutoTymFin)
        RecevoirLectureAuto(place - Places::LectureAutoTym, valeur);
      return;
    default:
      // The sets name no setting for the other old values: they are dropped.
      return;
  }
}

void TRecepteurParametresAnciensKel::RecevoirLectureAuto(Integer decalage, const TValeurAncienne& v) {
  auto* bloc = Bloc<TNetParametresBaseKelvra>(u"PTA");
  auto* taches = bloc ? dynamic_cast<TParametresTachesAuto*>(bloc->GetParametres()) : nullptr;
  if (!taches) return;
  // The current record first: the fields an old record does not hold keep their values.
  if (decalage == 0 || !FLectureAuto)
    FLectureAuto = std::make_unique<TypeParametresLectureAutoTym>(taches->GetParametresLectureAutoTym());
  TypeParametresLectureAutoTym& l = *FLectureAuto;
  constexpr Integer Fin = PlacesAnciennes::LectureAutoTymFin - PlacesAnciennes::LectureAutoTym;
  if (decalage == 0) l.FrequenceDActivation = EnumDepuisCardinal<TypeFrequenceDActivation>(v.Entier & 0xFF);
  else if (decalage == 8) l.HeureImport = v.DateHeure;
  else if (decalage == 16) l.IntervalleDImport = v.Entier;
  else if (decalage == 20) l.RepertoireDeLecture = v.Texte;
  else if (decalage >= 280 && decalage < 280 + 7 * 8 && (decalage - 280) % 8 == 0)
    l.DateGenerationTym[(decalage - 280) / 8] = v.DateHeure;
  else if (decalage == 336) l.MessagesDAlerte = CardinalEnEnsemble<TypeEnsembleMessagesDAlerte>(v.Entier & 0xFFFF);
  else if (decalage == 344) l.DateTimeProchainImportAutoTym = v.DateHeure;
  else if (decalage == 352) l.ImportAutomatiqueDe = EnumDepuisCardinal<TypeImportAutomatique>(v.Entier & 0xFF);
  else if (decalage == Fin) {
    taches->SetParametresLectureAutoTym(l);
    FLectureAuto.reset();
  }
}

void TRecepteurParametresAnciensKel::LireSousBlocAncien(TypeJeuParametres jeu, Integer numero, IFormatter* f) {
  bool lu = false;
  switch (jeu) {
    case TypeJeuParametres::Annee:
      if (auto* a = Bloc<TNetParametresAnnee>(TNetParametresAnnee::Tag)) {
        lu = true;
        if (numero == 1) a->LireAnneeScolaire(f, true);
        else if (numero == 2) a->LireDatesPeriodes(f);
        else if (numero == 3) a->LireJoursOuvres(f);
        else if (numero == 4) a->LireDemiJourneesLibres(f);
        else if (numero == 5) a->AppliquerDemiJourneesLibres();
        else lu = false;
      }
      break;
    case TypeJeuParametres::Monoposte:
      if (auto* m = Bloc<TNetParametresMonoposte>(TNetParametresMonoposte::Tag)) {
        lu = true;
        if (numero == 1) m->LireMotsDePasseEtDroits16(f);
        else if (numero == 11 || numero == 12) m->LireDroitsAnciens(f, numero - 11);
        else lu = false;
      }
      break;
    case TypeJeuParametres::Configuration:
      if (auto* c = Bloc<TNetParametresConfiguration>(TNetParametresConfiguration::Tag)) {
        lu = true;
        if (numero == 1) c->LireSuspensionImport(f);
        else if (numero == 2) c->LireParametresServiceParDefaut(f);
        else lu = false;
      }
      break;
    case TypeJeuParametres::Impression:
      if (auto* i = Bloc<TNetParametresImpression>(TNetParametresImpression::Tag)) {
        lu = true;
        if (numero == 1) i->LireParamImpServicesReleve(f);
        else if (numero == 2) i->LireParamImpBulletin(f);
        else lu = false;
      }
      break;
    case TypeJeuParametres::Brevet:
      if (auto* b = Bloc<TNetParametresBrevet>(TNetParametresBrevet::Tag); b && numero == 1) {
        b->LireSeuils(f);
        lu = true;
      }
      break;
    case TypeJeuParametres::Propriete:
      if (auto* p = Bloc<TNetParametresPropriete>(TNetParametresPropriete::Tag)) {
        lu = true;
        if (numero == 1) p->LireEnregistrementPorteAncien(f);
        else if (numero == 2) p->LireArchivageAncien(f);
        else if (numero == 3) p->LireSauvegardeAncienne(f);
        else lu = false;
      }
      break;
    case TypeJeuParametres::Identite:
      // The header record and the logo: read (no header service yet to create them). A file
      // may end inside the logo.
      if (numero == 1) {
        NetParametresBase::Sauter(f, RecepteurParametresAnciensKel::TailleEnteteAncienne);
        lu = true;
      } else if (numero == 2) {
        Byte taille[4];
        if (NetParametresBase::LireOctetsDisponibles(f, taille, 4) == 4)
          RecepteurParametresAnciensKel::SauterDisponibles(f, PrendreLE<Cardinal>(taille));
        lu = true;
      }
      break;
    default:
      break;
  }
  if (!lu)
    NetParametresBase::LeverErreurLecture(Format(RS_SousBlocInconnu, {Integer(jeu), numero}));
}

Cardinal TRecepteurParametresAnciensKel::CreerEtablissementAncien(const TypeInfosEtablissement&) { return 0; }

void TRecepteurParametresAnciensKel::ModifierVilleDepartementEtablissement(Cardinal, Cardinal, Cardinal) {}

void TRecepteurParametresAnciensKel::DefinirEtablissementBase(Cardinal) {}

}  // namespace ql
