#include "ui/dialogs/ImplMonsieurFiche.h"

#include <optional>
#include <string>

#include "foundation/core/DictionnaireExtensions.h"
#include "ui/dialogs/OvCadreTraductionEditeur.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace ImplMonsieurFiche {

String LireTitre(StringView ATexte) {
  constexpr StringView Marque = u"\n  Titre = '";
  const std::size_t p = ATexte.find(Marque);
  if (p == StringView::npos) return String();
  std::size_t i = p + Marque.size();
  if (i < ATexte.size() && ATexte[i] == u' ') ++i;  // one space after the opening quote
  enum class TEtat { Cite, ApresCitation, Code } etat = TEtat::Cite;
  String titre;
  Integer code = 0;
  const auto finLigne = [](Char c) { return c == u'\r' || c == u'\n'; };
  // Every turn consumes one character.
  for (; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    switch (etat) {
      case TEtat::Cite:
        if (c == u'\'') etat = TEtat::ApresCitation;
        else titre += c;
        break;
      case TEtat::ApresCitation:
        if (c == u'#') {
          etat = TEtat::Code;
          code = 0;
        } else if (finLigne(c)) {
          return titre;
        } else {
          return String();  // a doubled quote, a join, anything else
        }
        break;
      case TEtat::Code:
        if (c >= u'0' && c <= u'9') {
          code = code * 10 + (c - u'0');
          if (code > 0xFFFF) return String();
        } else if (c == u'#') {
          titre += static_cast<Char>(code);
          code = 0;
        } else if (c == u'\'') {
          titre += static_cast<Char>(code);
          etat = TEtat::Cite;
        } else if (finLigne(c)) {
          titre += static_cast<Char>(code);
          return titre;
        } else {
          return String();
        }
        break;
    }
  }
  // The text ends: a title still inside its quotes is not one.
  if (etat == TEtat::Cite) return String();
  if (etat == TEtat::Code) titre += static_cast<Char>(code);
  return titre;
}

}  // namespace ImplMonsieurFiche

IPtr<IMonsieurFiche> GetMonsieurFiche() { return TSingletonDictionnaireExtensions::Extension<IMonsieurFiche>(); }

TMonsieurFiche::TMonsieurFiche() : TObjetInterfacable(true) {}

Integer TMonsieurFiche::AfficherFiche(const String& AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  try {
    TOvbsSkinData* skin = nullptr;
    if (IPtr<IGestionSkin> gestion = TSingletonDictionnaireExtensions::Extension<IGestionSkin>())
      skin = gestion->GetSkinDataPrincipal();
    Possede<TOvTraductionEditeur> editeur(Construire<TOvTraductionEditeur>(nullptr, true, skin));
    editeur->ChargerDepuisRessource(AIdentifiant);
    TOvCustomBoiteDeDialogue* dialogue = editeur->Dialogue();
    if (!dialogue) return 0;
    dialogue->Afficher();
    return TOvCustomBoiteDeDialogue::ModalResultBouton(dialogue->BoutonPresse());
  } catch (...) {
    // A sheet that cannot be shown shows nothing.
    return 0;
  }
}

void TMonsieurFiche::TitreFiche(const String& AIdentifiant, String& ATitre) {
  ATitre.clear();
  try {
    const std::optional<std::string> octets = Ressources::Donnees(OvCadreTraductionEditeur::NomRessource(AIdentifiant));
    if (!octets) return;
    ATitre = ImplMonsieurFiche::LireTitre(CodePageToString(*octets, CodePage::Windows1252));
  } catch (...) {
    ATitre.clear();
  }
}

}  // namespace ql
