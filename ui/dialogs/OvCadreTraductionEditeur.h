// The component a help-sheet resource describes: the sheet's kind, title, sizes and rich text.
// It builds the dialog of the sheet's kind (or a frame of its own) and hands it the texts. A
// sheet is a text form ("object ... end") read from the resources.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/Exception.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvSkinCadreEditeur.h"
#include "ui/dialogs/OvSkinFrame.h"

namespace ql {

class EFormeTexteInvalide : public Exception {
  QL_EXCEPTION(EFormeTexteInvalide, Exception)
};

namespace OvCadreTraductionEditeur {
// One property of a text form's top object, in the order written.
struct TProprieteForme {
  enum class TGenre : Byte { Entier, Identifiant, Chaine, Ensemble, Autre };
  String Nom;  // "Titre", "Aide.Possible", "Header.PageWidth"...
  TGenre Genre = TGenre::Autre;
  Int64 Entier = 0;
  String Texte;                   // identifier or string
  std::vector<String> Elements;  // set members
};
// The top object's properties (nested objects, collections and binary data are passed over);
// raises EFormeTexteInvalide for a malformed text.
std::vector<TProprieteForme> LireFormeTexte(StringView ATexte);
// The name of the resource holding the sheet of that identifier.
String NomRessource(StringView AIdentifiant);
// The form resource of a class ("<class name>.dfm"): its top object's properties, nothing when
// the bundle has none; raises EFormeTexteInvalide for a malformed one.
std::optional<std::vector<TProprieteForme>> LireRessourceClasse(StringView AClasse);
// A property's value of the kind asked for; EFormeTexteInvalide for another kind (and for a
// number beyond the integers).
Integer EntierDe(const TProprieteForme& APropriete);
const String& ChaineDe(const TProprieteForme& APropriete);
bool BooleenDe(const TProprieteForme& APropriete);
// The class library's settings the program's forms and frames fix themselves (frame, scaling,
// colours, fonts, alignment, tab order...), which a resource may hold and which are passed over.
bool ProprieteIgnoree(StringView ANom);
}  // namespace OvCadreTraductionEditeur

// Whether a kind of dialog may be used, and its buttons.
struct TEditeurPossible {
  bool FPossible = false;
  TOvBDBoutons FBoutons;
  bool Possible() const { return FPossible; }
  TOvBDBoutons Boutons() const { return FBoutons; }
};

class TOvTraductionEditeur : public TOvSkinFrame {
  QL_CLASS(TOvTraductionEditeur, TOvSkinFrame)

 public:
  explicit TOvTraductionEditeur(TComposant* AOwner);
  TOvTraductionEditeur(TComposant* AOwner, bool ADetache, TOvbsSkinData* ASkinData);
  ~TOvTraductionEditeur() override;
  void AfterConstruction() override;

  TOvTypeEditeur TypeCourant() const { return FTypeCourant; }
  void SetTypeCourant(TOvTypeEditeur AType);
  const String& Titre() const { return FTitre; }
  void SetTitre(const String& ATitre);
  const TTextHeader& Header() const { return FHeader; }
  void SetHeader(const TTextHeader& AHeader);
  // The contents as text (windows-1252 widened).
  String TexteRiche() const;
  void SetTexteRiche(const String& ATexte);
  Integer LargeurEditeur() const;
  void SetLargeurEditeur(Integer AValeur);
  Integer HauteurEditeur() const;
  void SetHauteurEditeur(Integer AValeur);
  const TEditeurPossible& Possibilite(TOvTypeEditeur AType) const;
  // Copies Possible and Boutons, then applies the possibility rule.
  void SetPossibilite(TOvTypeEditeur AType, const TEditeurPossible& AValeur);

  // Reads the sheet from the text form resource of that name; raises when it is missing or
  // malformed.
  void ChargerDepuisRessource(const String& ANom);
  // The same from the text itself.
  void ChargerDepuisTexte(StringView ATexte);

  TOvCustomBoiteDeDialogue* Dialogue() const { return FDialogue; }
  TOvSkinCadreEditeur* CadreEditeur() const { return FCadre; }
  bool Detache() const { return FDetache; }
  bool EnChargement() const { return FChargement; }
  TOvModeEditeur Mode() const { return FMode; }

 private:
  void ReglePossibilite();
  void LireTextesDuCadre();
  void LibererCourant();
  void Batir(TOvTypeEditeur AType);
  void AppliquerHeader();
  TControle* Porteur() const;
  void Appliquer(const OvCadreTraductionEditeur::TProprieteForme& APropriete);

  TTextHeader FHeader;
  std::string FContenu;
  TOvModeEditeur FMode = TOvModeEditeur::OvMVisualisation;
  std::array<TEditeurPossible, 5> FPossibilites;
  TOvTypeEditeur FTypeCourant = TOvTypeEditeur::OvAucun;
  TOvSkinCadreEditeur* FCadre = nullptr;         // the dialog's frame, or this component's own
  TOvCustomBoiteDeDialogue* FDialogue = nullptr;  // owned by this component
  String FTitre;
  bool FMiseAJour = false;
  bool FDetache = false;
  bool FChargement = false;
  bool FConstruit = false;
  TOvbsSkinData* FSkinData = nullptr;
};

}  // namespace ql
