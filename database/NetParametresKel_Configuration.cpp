#include "database/NetParametresKel_Configuration.h"

#include "database/OutilsParametres.h"
#include "database/ParametresKel_Configuration.h"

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

void TNetParametresConfiguration::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresConfiguration& j = *FJeu;
  j.SetGestionParEleves(LireBooleen(f));
  j.SetAffichageRessourceEleve(EnumDepuisCardinal<TypeGenreAffichageRessourceEleve>(LireCardinal(f)));
  j.SetRangRessourceEleve(LireInteger(f));
  j.SetAfficherSequences(LireBooleen(f));
  j.SetDisciplineProfesseurAffichee(LireBooleen(f));
  j.SetCommentaireBase(LireChaine(f));
  const bool cloture = LireBooleen(f);
  j.SetVerrouillageSemaines(TypeDomaine::DepuisBits(UInt64(LireInt64(f))), cloture);
  j.SetFichierRacineHTML(LireChaine(f));
  j.SetNomFichierDOS(LireBooleen(f));
  j.SetCompresserFichierDeNotes(LireBooleen(f));
  j.SetGestionFilieres(LireBooleen(f));
  j.SetTailleMaxDocJointEtablissement(LireInteger(f));
  NetParametresBase::LireMarqueSection(f);
  TypeSuspensionImport s;
  s.DateFin = LireDateHeure(f);
  for (auto& c : s.Creneaux) {
    c.Active = LireBooleen(f);
    c.HeureDebut = LireDateHeure(f);
    c.HeureFin = LireDateHeure(f);
  }
  j.SetSuspensionImport(s);
  NetParametresBase::LireMarqueSection(f);
  j.SetNumeroCourrier(LireCardinal(f));
  j.SetGestionEntrepriseActive(LireBooleen(f));
  j.SetGestionENTActive(LireBooleen(f));
  j.SetGestionAppelsNonFaits(LireBooleen(f));
  NetParametresBase::LireMarqueSection(f);
  const bool midi = LireBooleen(f);
  const bool soir = LireBooleen(f);
  j.SetActivationParGenreRepas(midi, soir);
  NetParametresBase::LireMarqueSection(f);
  NetParametresBase::LireMarqueSection(f);
  TypeParametresServiceParDefaut service;
  for (Integer i = 0; i < TypeParametresServiceParDefaut::Nombre; ++i) service.Drapeau(i) = LireBooleen(f);
  j.SetParametresServiceParDefaut(service);
  NetParametresBase::LireMarqueSection(f);
  NetParametresBase::LireMarqueSection(f);
  const bool deconnexion = LireBooleen(f);
  const Cardinal delai = LireCardinal(f);
  j.SetDeconnexionAutomatique(deconnexion, delai);
  NetParametresBase::LireMarqueSection(f);
  j.SetVerrouillerCDTVises(LireBooleen(f));
  j.SetSemainesCalendaires(LireBooleen(f));
  if (VersionAvant(GetVersionBase(), 21)) return;
  j.SetGestionB2I(LireBooleen(f));
  j.SetGestionECTS(LireBooleen(f));
  j.SetMiseAJourBrevet(LireBooleen(f));
}

}  // namespace ql
