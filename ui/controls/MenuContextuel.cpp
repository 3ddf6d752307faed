#include "ui/controls/MenuContextuel.h"

#include <algorithm>

#include "ui/graphics/OvGraphicType.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/UtilitairesCouleur.h"

namespace ql {

TMenuContextuelItem::TMenuContextuelItem(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang, Integer AImageInd,
                                         Integer AImageEna, String ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FCaption(std::move(ACaption)), FImageInd(AImageInd), FImageEna(AImageEna),
      FRang(ARang) {}

TMenuContextuelItem::~TMenuContextuelItem() = default;

String TMenuContextuelItem::CaptionAffichee() const {
  if (!FCaption.empty() || !FMenuItem) return FCaption;
  return FMenuItem->Caption;
}

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang,
                                                       const String& ACaption, Integer AImageInd, Integer AImageEna) {
  FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
  return FItems.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::AjouterDeployable(const String& ACaption, Cardinal AGroupe, Cardinal ARang,
                                                                 Integer AImageInd, Integer AImageEna) {
  TMenuContextuelItem* e = Ajouter(nullptr, AGroupe, ARang, ACaption, AImageInd, AImageEna);
  e->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
  return e;
}

void TListeMenuContextuelItem::Trier() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    if (a->FGroupe != b->FGroupe) return a->FGroupe < b->FGroupe;
    if (a->FRang != b->FRang) return a->FRang < b->FRang;
    return AnsiUpperCase(a->CaptionAffichee()) < AnsiUpperCase(b->CaptionAffichee());
  });
}

TMenuContextuel::TMenuContextuel(TOvPopupMenu* APopupMenu)
    : TObjetInterfacable(true), FPopupMenu(APopupMenu), FEntrees(std::make_unique<TListeMenuContextuelItem>()) {
  FPopupMenu->OnInitBeforePopup = [this](TObject*) { Remplir(); };
  FPopupMenu->MenuItemHeight = 20;
  FPopupMenu->SeparatorHeight = 10;
}

TMenuContextuel::~TMenuContextuel() {
  if (FPopupMenu && FPopupMenu->OnInitBeforePopup) FPopupMenu->OnInitBeforePopup = nullptr;
}

TMenuItem* TMenuContextuel::NouveauMenuItem(TComposant*) { return Construire<TMenuItem>(); }

TMenuItem* TMenuContextuel::AjouterMenuItem(Cardinal AGroupe, Cardinal ARang) {
  Possede<TMenuItem> item(NouveauMenuItem(FPopupMenu));
  if (!item) return nullptr;
  TMenuItem* m = item.get();
  FItemsCrees.push_back(std::move(item));
  Ajouter(m, AGroupe, ARang);
  return m;
}

void TMenuContextuel::Ajouter(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang) {
  if (ARang == 0) ARang = static_cast<Cardinal>(FEntrees->Count());
  FEntrees->Ajouter(AMenuItem, AGroupe, ARang, u"", -1, -1);
}

void TMenuContextuel::CopierGroupes(const std::vector<Cardinal>& AGroupes, const TListeMenuContextuelItem& ASource) {
  for (Integer i = 0; i < ASource.Count(); ++i) {
    const TMenuContextuelItem* e = ASource.Items(i);
    if (std::find(AGroupes.begin(), AGroupes.end(), e->FGroupe) == AGroupes.end()) continue;
    TMenuContextuelItem* copie = FEntrees->Ajouter(e->FMenuItem, e->FGroupe, e->FRang, e->FCaption, e->FImageInd, e->FImageEna);
    if (e->ListeSousMenus()) {
      copie->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
      const TListeMenuContextuelItem& sous = *e->ListeSousMenus();
      for (Integer k = 0; k < sous.Count(); ++k) {
        const TMenuContextuelItem* s = sous.Items(k);
        copie->FListeSousMenusAssocies->Ajouter(s->FMenuItem, s->FGroupe, s->FRang, s->FCaption, s->FImageInd, s->FImageEna);
      }
    }
  }
  if (!FEntrees->ImageList) FEntrees->ImageList = ASource.ImageList;
}

bool TMenuContextuel::EstVisible(const TMenuItem* AItem) const {
  if (!AItem || !AItem->Visible) return false;
  for (const TMenuItem* p = AItem->Parent(); p; p = p->Parent())
    if (!p->Visible || !p->Enabled) return false;
  return true;
}

void TMenuContextuel::CopierMenuItem(TMenuItem* ASource, TMenuItem*& ADestination) {
  // An item that runs its action: the copy runs it too; its properties are still the ones copied
  // below (no check mark or short-cut text).
  if (ASource->Action()) {
    ADestination->SetAction(ASource->Action());
    ADestination->Checked = false;
    ADestination->ShortCutText.clear();
  }
  ADestination->Caption = ASource->Caption;
  ADestination->OnClick = ASource->OnClick;
  ADestination->Visible = EstVisible(ASource);
  ADestination->Enabled = ASource->Enabled;
  ADestination->ImageIndex = ASource->ImageIndex;
  ADestination->Bitmap = ASource->Bitmap;
  ADestination->Tag = ASource->Tag;
  for (Integer i = 0; i < ASource->Count(); ++i) {
    TMenuItem* enfant = NouveauMenuItem(FPopupMenu);
    ADestination->Add(enfant);
    CopierMenuItem(ASource->Items(i), enfant);
  }
}

void TMenuContextuel::DefinirImage(TMenuItem* AItem, const TMenuContextuelItem& AEntree) const {
  if (AEntree.FImageInd != -1) AItem->ImageIndex = AEntree.FImageInd;
  bool desactive;
  if (AEntree.EstDeployable()) {
    desactive = true;
    const TListeMenuContextuelItem& sous = *AEntree.ListeSousMenus();
    for (Integer i = 0; i < sous.Count(); ++i)
      if (sous.Items(i)->FMenuItem && sous.Items(i)->FMenuItem->Enabled) desactive = false;
  } else {
    desactive = AEntree.FMenuItem && !AEntree.FMenuItem->Enabled;
  }
  if (AItem->ImageIndex >= 0 && desactive) AItem->ImageIndex = AEntree.FImageEna;
}

void TMenuContextuel::Remplir() {
  TMenuItem* racine = FPopupMenu->Items();
  racine->Clear();
  FEntrees->Trier();
  if (SurAvantInitPopup) SurAvantInitPopup(this);
  if (!FPopupMenu->Images) FPopupMenu->Images = FEntrees->ImageList;
  for (Integer i = 0; i < FEntrees->Count(); ++i) {
    TMenuContextuelItem& e = *FEntrees->Items(i);
    if (i > 0 && e.FGroupe != FEntrees->Items(i - 1)->FGroupe) {
      TMenuItem* sep = NouveauMenuItem(FPopupMenu);
      sep->Caption = u"-";
      FPopupMenu->AjouterItem(sep);
    }
    TMenuItem* item = NouveauMenuItem(FPopupMenu);
    if (e.EstDeployable()) {
      TListeMenuContextuelItem& sous = *e.ListeSousMenus();
      sous.Trier();
      bool unVisible = false;
      for (Integer k = 0; k < sous.Count(); ++k) {
        TMenuContextuelItem& s = *sous.Items(k);
        if (k > 0 && s.FGroupe != sous.Items(k - 1)->FGroupe) {
          TMenuItem* sep = NouveauMenuItem(FPopupMenu);
          sep->Caption = u"-";
          item->Add(sep);
        }
        TMenuItem* enfant = NouveauMenuItem(FPopupMenu);
        item->Add(enfant);
        if (s.FMenuItem) {
          CopierMenuItem(s.FMenuItem, enfant);
          unVisible = unVisible || EstVisible(s.FMenuItem);
        }
        if (!s.FCaption.empty()) enfant->Caption = s.FCaption;
        DefinirImage(enfant, s);
      }
      item->Visible = unVisible;
    } else if (e.FMenuItem) {
      CopierMenuItem(e.FMenuItem, item);
    }
    item->Caption = e.CaptionAffichee();
    DefinirImage(item, e);
    FPopupMenu->AjouterItem(item);
  }
  if (SurInitPopup) SurInitPopup(FPopupMenu);
  // The colours of the skin of the control the menu pops up on.
  auto* skinnable = dynamic_cast<ISkinnable*>(FPopupMenu->PopupComponent);
  TOvbsSkinData* donnees = skinnable ? skinnable->GetOvSkinData() : nullptr;
  if (donnees && donnees->AvecJeuCouleurs()) {
    const TJeuxCouleurs& j = donnees->SkinJeuxCouleurs();
    auto decaler = [](TColor c, double ds, double dl) {
      double h = 0, s = 0, l = 0;
      TUtilitairesCouleur::RGBtoHSL(c, h, s, l);
      return TUtilitairesCouleur::HSLtoRGB(h, std::clamp(s + ds, 0.0, 100.0), std::clamp(l + dl, 0.0, 100.0));
    };
    FPopupMenu->Degrade = true;
    FPopupMenu->Color = decaler(j.CouleurLight, -30, -7);
    FPopupMenu->EndGradientColor = decaler(j.CouleurMoyen1, 30, 7);
    FPopupMenu->BarWidth = 10;
    FPopupMenu->BarColor = j.CouleurMoyen1;
    FPopupMenu->SelectedColor = j.CouleurFoncee;
    FPopupMenu->SelectedBorderColor = j.CouleurMoyen1;
    FPopupMenu->SeparatorColor = j.CouleurFoncee;
  }
}

}  // namespace ql
