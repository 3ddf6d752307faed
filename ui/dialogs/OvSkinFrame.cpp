#include "ui/dialogs/OvSkinFrame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/PontQt.h"

namespace ql {

// The frame's window: its colour painted, showing and hiding reported.
struct TOvSkinFrame::TFiltre : QObject {
  TOvSkinFrame* Cadre = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Paint: {
        QPainter p(static_cast<QWidget*>(o));
        p.fillRect(static_cast<QWidget*>(o)->rect(), PontQt::VersQColor(Cadre->Color));
        break;
      }
      case QEvent::Show:
      case QEvent::Hide: {
        // Freed by its handler (this filter with it): Qt goes on showing or hiding the window,
        // left to the loop, which takes the event no further.
        TOvSkinFrame* c = Cadre;
        if (!TControle::AppelDansOperationDuWidget(c->Widget(), [c] { c->ShowingChanged(); })) return true;
        break;
      }
      default: break;
    }
    return QObject::eventFilter(o, e);
  }
};

TOvSkinFrame::TOvSkinFrame(TComposant* AOwner) : TOvSkinFrame(AOwner, nullptr) {}

TOvSkinFrame::TOvSkinFrame(TComposant* AOwner, TOvbsSkinData* ASkinData)
    : TOvFrame(AOwner), TSkinnableParLien(this), FFiltre(std::make_unique<TFiltre>()),
      FSkinDataInitiale(ASkinData) {
  // Several frames of one class may live under one owner.
  SetName(u"");
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinFrame::SurSkinData));
  FFiltre->Cadre = this;
  Widget()->installEventFilter(FFiltre.get());
}

void TOvSkinFrame::AfterConstruction() {
  TOvFrame::AfterConstruction();
  Loaded();
  if (FSkinDataInitiale) SetOvSkinData(std::exchange(FSkinDataInitiale, nullptr));
  if (OnCreate) OnCreate();
}

TOvSkinFrame::~TOvSkinFrame() {
  // Fired while the skin link still holds its data.
  if (OnDestroy) OnDestroy();
  if (Widget()) Widget()->removeEventFilter(FFiltre.get());
}

void TOvSkinFrame::SurSkinData(TOvbsSkinData* ASkinData) {
  Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
  Invalidate();
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TOvSkinFrame::SetParent(TControle* AParent) {
  TOvFrame::SetParent(AParent);
  if (AParent && !EnDestruction()) LienSkin().InitSiNecessaire();
}

void TOvSkinFrame::Loaded() {
  if (OnLoaded) OnLoaded();
}

void TOvSkinFrame::ShowingChanged() {
  if (!EnDestruction() && OnShowingChanged) OnShowingChanged();
}

}  // namespace ql
