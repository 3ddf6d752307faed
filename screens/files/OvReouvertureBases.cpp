#include "screens/files/OvReouvertureBases.h"

#include <algorithm>

#include "app/frame/ObjRegistre.h"
#include "engine/journal/OvFile.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/controls/OvMenuItem.h"

namespace ql::OvReouvertureBases {

namespace {

void LibererItem(TMenuItem*& AItem) {
  if (TMenuItem* parent = AItem->Parent()) parent->Extraire(AItem->MenuIndex());
  TObject::Free(AItem);
  AItem = nullptr;
}

TMenuItem* NouvelItem(TMenuItem* AParent, const String& ACaption) {
  auto* item = Construire<TOvMenuItem>();
  item->Caption = ACaption;
  AParent->Add(item);
  return item;
}

// How many entries the menu shows, within the menu's places.
Integer NombreEntrees() { return std::clamp<Integer>(ObjRegistre::NombreBasesMemorisees(), 0, 20); }

}  // namespace

void CreerMenuRouvrir(TItemsRouvrir& AItems, TMenuItem* AParent, std::function<void(Integer APosition)> ASurClic,
                      std::function<void()> AParametrage) {
  for (TMenuItem*& item : AItems) {
    if (!item) break;
    LibererItem(item);
  }
  AItems.fill(nullptr);
  if (!AParent) return;
  const Integer n = NombreEntrees();
  std::size_t i = 0;
  for (Integer position = 1; position <= n; ++position) {
    TMenuItem* item = NouvelItem(AParent, String());
    item->Visible = false;
    item->OnClick = [ASurClic, position](TMenuItem*) {
      if (ASurClic) ASurClic(position);
    };
    AItems[i++] = item;
  }
  if (n >= 1) AItems[i++] = NouvelItem(AParent, u"-");
  TMenuItem* parametrage = NouvelItem(AParent, String(RS_Parametrage) + u"...");
  if (AParametrage)
    parametrage->OnClick = [AParametrage](TMenuItem*) { AParametrage(); };
  else
    parametrage->Enabled = false;
  AItems[i] = parametrage;
}

bool EstBaseAccessible(const String& ANom) {
  const auto& amovible = VerGestionnaireFichier::Seams().EstSurDisqueAmovible;
  if (amovible && amovible(ANom)) return false;
  return FileExists(ANom);
}

TDateTime DateFichierBase(const String& ANom) { return TFile::LastWriteTime(ANom); }

void MettreAJourMenuRouvrir(TItemsRouvrir& AItems, bool AAvecDates) {
  const Integer n = NombreEntrees();
  const auto item = [&AItems](Integer APosition) {
    return APosition >= 1 && APosition <= NombreMaxItems ? AItems[std::size_t(APosition - 1)] : nullptr;
  };
  Integer p = 1;
  bool aReecrire = false;
  for (Integer a = 1; a <= n; ++a) {
    const String nom = ObjRegistre::LireBaseMemorisee(a);
    // A name that is not a local path (a network share) is shown without being looked at.
    const bool montre = !nom.empty() && nom != u" " && (nom.front() != u'/' || EstBaseAccessible(nom));
    if (montre) {
      if (TMenuItem* i = item(p)) {
        if (AAvecDates)
          i->Caption = Format(u"%s - %s", {FormatDateTime(TFormatSettings::Courant().ShortDateFormat,
                                                          DateFichierBase(nom)), nom});
        else
          i->Caption = Format(n >= 10 && p <= 9 ? u" %d:  %s" : u"%d:  %s", {p, nom});
        i->Visible = true;
      }
      ++p;
    } else {
      if (TMenuItem* i = item(a)) i->Visible = false;
      if (!nom.empty()) aReecrire = true;
    }
  }
  if (!aReecrire) return;
  const String separateur = AAvecDates ? u"- " : u": ";
  const std::size_t saut = AAvecDates ? 2 : 3;
  for (Integer position = 1; position <= n; ++position) {
    TMenuItem* i = item(position);
    const std::size_t k = i ? i->Caption.find(separateur) : String::npos;
    if (k != String::npos && position < p) {
      ObjRegistre::EcrireValeurSession(u"Base " + IntToStr(position), i->Caption.substr(k + saut));
    } else {
      ObjRegistre::EcrireValeurSession(u"Base " + IntToStr(position), u" ");
      if (i) {
        i->Visible = false;
        i->Caption.clear();
      }
    }
  }
}

}  // namespace ql::OvReouvertureBases
