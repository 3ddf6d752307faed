#include "app/display/UtilitaireParamCouleurXml.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/LeverErreur.h"
#include "platform/rtl/SysUtils.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {

namespace UtilitaireParamCouleurXml {
namespace {

struct TNomCouleur {
  StringView Nom;
  TColor TJeuxCouleurs::*Champ;
};

// In the order they are written.
constexpr TNomCouleur NomsCouleurs[] = {
    {u"SOMBRE", &TJeuxCouleurs::CouleurSombre}, {u"FONCEE", &TJeuxCouleurs::CouleurFoncee},
    {u"MOYEN2", &TJeuxCouleurs::CouleurMoyen2}, {u"MOYEN1", &TJeuxCouleurs::CouleurMoyen1},
    {u"CLAIRE", &TJeuxCouleurs::CouleurClaire}, {u"LEGERE", &TJeuxCouleurs::CouleurLegere},
    {u"LIGHT", &TJeuxCouleurs::CouleurLight}};

constexpr StringView NomSousArbre = u"JEUCOULEURS";

IPtr<IErreur> ErreurJeuNonReconnu() { return IPtr<IErreur>(Construire<TErreur>(String(RS_JeuNonReconnu))); }

}  // namespace
}  // namespace UtilitaireParamCouleurXml


bool TUtilitaireParamCouleurXml::IdentifieNomJeuxCouleursFromCouleurs(TJeuxCouleurs& AJeu) {
  const auto skin = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  if (!skin) return false;
  const Integer nombre = skin->NombreJeuxCouleurs();
  for (Integer i = 0; i < nombre; ++i) {
    TJeuxCouleurs connu;
    skin->JeuCouleursParIndex(i, connu);
    bool egal = true;
    for (const auto& c : UtilitaireParamCouleurXml::NomsCouleurs) egal = egal && connu.*c.Champ == AJeu.*c.Champ;
    if (egal) {
      AJeu.Nom = skin->NomJeuCouleurs(i);
      return true;
    }
  }
  return false;
}

void TUtilitaireParamCouleurXml::EcrireJeuCouleursDansProprietes(TProprietes& AProprietes, const TJeuxCouleurs& AJeu) {
  for (const auto& c : UtilitaireParamCouleurXml::NomsCouleurs)
    AProprietes.Ajouter(String(UtilitaireParamCouleurXml::NomSousArbre) + u"." + String(c.Nom),
                        TProprietes::TypeValeurProp::DepuisInteger(static_cast<Integer>(AJeu.*c.Champ)));
}

void TUtilitaireParamCouleurXml::LireJeuCouleursDansProprietes(TProprietes& AProprietes, TJeuxCouleurs& AJeu) {
  TProprietes* sous = AProprietes.GetAvecException(UtilitaireParamCouleurXml::NomSousArbre).EnProprietes();
  if (!sous) throw EExceptionProprieteInexistante(String(UtilitaireParamCouleurXml::NomSousArbre));
  for (const auto& c : UtilitaireParamCouleurXml::NomsCouleurs) AJeu.*c.Champ = static_cast<TColor>(sous->GetAvecException(c.Nom).EnInteger());
  if (!IdentifieNomJeuxCouleursFromCouleurs(AJeu)) LeverAvecResultat<EResultat>(UtilitaireParamCouleurXml::ErreurJeuNonReconnu().get());
}

IPtr<IErreur> TUtilitaireParamCouleurXml::EcrireJeuCouleurs(TElementXml AParent, StringView ANomElement,
                                                           const TJeuxCouleurs& AJeu) {
  TElementXml element = AParent ? AParent.AjouterElement(ANomElement) : TElementXml();
  if (!element) return nullptr;
  for (const auto& c : UtilitaireParamCouleurXml::NomsCouleurs) {
    TElementXml couleur = element.AjouterElement(u"COULEUR");
    couleur.DefinirAttribut(u"NOM", c.Nom);
    couleur.DefinirAttribut(u"TCOLOR", IntToHex(static_cast<Cardinal>(AJeu.*c.Champ), 1));
  }
  return nullptr;
}

IPtr<IErreur> TUtilitaireParamCouleurXml::LireJeuCouleurs(TElementXml AElement, StringView, TJeuxCouleurs& AJeu) {
  for (const TElementXml& enfant : AElement.Elements()) {
    const String nom = enfant.Attribut(u"NOM");
    const Integer valeur = StrToInt(u"$" + enfant.Attribut(u"TCOLOR"));
    for (const auto& c : UtilitaireParamCouleurXml::NomsCouleurs)
      if (nom == c.Nom) AJeu.*c.Champ = static_cast<TColor>(valeur);
  }
  if (!IdentifieNomJeuxCouleursFromCouleurs(AJeu)) return UtilitaireParamCouleurXml::ErreurJeuNonReconnu();
  return nullptr;
}

}  // namespace ql
