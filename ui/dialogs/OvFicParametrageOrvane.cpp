#include "ui/dialogs/OvFicParametrageOrvane.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "foundation/stores/OptionsWrapperJeuxDeTests.h"
#include "ui/dialogs/FrameSaisieDiverse.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/vcl/Menus.h"
#include "platform/rtl/Exception.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvFicParametrageOrvane {

std::array<Integer, 4>& LargeursColonnes() {
  static std::array<Integer, 4> l{150, 250, 70, 120};
  return l;
}

String TexteType(StringView ATypeOption) {
  // The storage kinds' own names mean nothing to a user; a type of the option's own (an
  // enumeration's name) is kept.
  static const std::pair<const Char*, const Char*> noms[] = {
      {u"Integer", u"Entier"},   {u"Cardinal", u"Entier"},   {u"Int64", u"Entier"},
      {u"Extended", u"Nombre"},  {u"STRING", u"Texte"},      {u"Boolean", u"Oui/Non"},
      {u"Proprietes", u"Groupe"}, {u"Set", u"Ensemble"},     {u"Blob", u"Données"},
      {u"TDateTime", u"Date"}};
  for (const auto& [type, texte] : noms)
    if (ATypeOption == type) return texte;
  return String(ATypeOption);
}

std::array<Integer, 4> RepartirLargeur(const std::array<Integer, 4>& ALargeurs, Integer ALargeurListe) {
  Integer total = 0;
  for (Integer l : ALargeurs) total += l;
  std::array<Integer, 4> r = ALargeurs;
  const Integer reste = ALargeurListe - total;
  if (reste <= 0) return r;
  constexpr Integer parts[4] = {3, 2, 2, 2};
  Integer donne = 0;
  for (int i = 0; i < 4; ++i) {
    const Integer d = i == 3 ? reste - donne : reste * parts[i] / 9;
    r[i] += d;
    donne += d;
  }
  return r;
}

namespace {
TMemoirePosition& MemoirePosition() {
  static TMemoirePosition memoire;
  return memoire;
}
}  // namespace

TMemoirePosition DefinirMemoirePosition(TMemoirePosition AMemoire) {
  return std::exchange(MemoirePosition(), std::move(AMemoire));
}

TRect PlacerSurMoniteur(const TRect& AFiche, const TRect& AMoniteur) {
  const TPoint centre{AFiche.Left + AFiche.Width() / 2, AFiche.Top + AFiche.Height() / 2};
  if (AMoniteur.Contient(centre)) return AFiche;
  return Bounds(AMoniteur.Left + (AMoniteur.Width() - AFiche.Width()) / 2,
                AMoniteur.Top + (AMoniteur.Height() - AFiche.Height()) / 2, AFiche.Width(), AFiche.Height());
}

}  // namespace OvFicParametrageOrvane

// --- the headless part ---

TParametrageOptions::~TParametrageOptions() {
  DefinirEditeur(nullptr);
  if (FImmediat)
    for (TOptionsWrapper* o : FJeux) TObject::Free(o);
}

void TParametrageOptions::Ajouter(TOptionsWrapper* AOptions) {
  if (AOptions) FJeux.push_back(AOptions);
}

std::vector<String> TParametrageOptions::NomsJeux() const {
  std::vector<String> r;
  for (TOptionsWrapper* o : FJeux) r.push_back(o->NomOptions());
  return r;
}

void TParametrageOptions::Selectionner(Integer AIndex) {
  if (AIndex < 0 || AIndex >= NombreJeux()) {
    FSelection = FJeux.empty() ? -1 : 0;
  } else {
    FSelection = AIndex;
  }
  if (TOptionsWrapper* o = JeuSelectionne()) o->Initialiser();
}

TOptionsWrapper* TParametrageOptions::JeuSelectionne() const {
  return FSelection >= 0 && FSelection < NombreJeux() ? FJeux[std::size_t(FSelection)] : nullptr;
}

Integer TParametrageOptions::NombreLignes() const {
  TOptionsWrapper* o = JeuSelectionne();
  return o ? o->GetNbOptions() : 0;
}

String TParametrageOptions::TexteCellule(Integer AColonne, Integer ALigne) const {
  TOptionsWrapper* o = JeuSelectionne();
  if (!o || ALigne < 1 || ALigne > NombreLignes()) return {};
  const Integer n = ALigne - 1;
  switch (AColonne) {
    case 0: return o->GetNomOption(n);
    case 1: return o->GetDescriptionOption(n);
    case 2: return OvFicParametrageOrvane::TexteType(o->GetTypeOption(n));
    case 3: {
      // A yes/no option reads in French; the other kinds already read as the user writes them.
      String path;
      TProprietes::TypeValeurProp valeur;
      o->GetOption(n, path, valeur);
      if (valeur.TypeProp == TProprietes::TypeTypeProp::tvBoolean) return valeur.VBoolean ? u"Oui" : u"Non";
      return o->GetValeurOption(n);
    }
    default: return {};
  }
}

bool TParametrageOptions::EnGras(Integer ALigne) const {
  TOptionsWrapper* o = JeuSelectionne();
  if (!o || ALigne < 1 || ALigne > NombreLignes()) return false;
  try {
    return !o->EstValeurParDefaut(ALigne - 1);
  } catch (const Exception&) {
    return false;  // an option without default is drawn plainly
  }
}

bool TParametrageOptions::Editer(Integer ALigne, TObject* AParent) {
  TOptionsWrapper* o = JeuSelectionne();
  if (!o || ALigne < 1 || ALigne > NombreLignes()) return false;
  const bool r = o->EditerOptionNumero(ALigne - 1, AParent);
  if (r && FImmediat) o->Valider();
  return r;
}

void TParametrageOptions::ReinitialiserTout() {
  TOptionsWrapper* o = JeuSelectionne();
  if (!o) return;
  for (Integer n = 0; n < o->GetNbOptions(); ++n) o->AffecterValeurParDefautAOptionNumero(n);
  if (FImmediat) o->Valider();
}

void TParametrageOptions::ReinitialiserLignes(const std::vector<Integer>& ALignes) {
  TOptionsWrapper* o = JeuSelectionne();
  if (!o) return;
  for (Integer l : ALignes)
    if (l >= 1 && l <= o->GetNbOptions()) o->AffecterValeurParDefautAOptionNumero(l - 1);
  if (FImmediat) o->Valider();
}

Integer TParametrageOptions::LigneTapee(StringView ATexte) const {
  TOptionsWrapper* o = JeuSelectionne();
  if (!o) return 0;
  for (Integer n = 0; n < o->GetNbOptions(); ++n)
    if (AnsiCompareText(o->GetNomOption(n), ATexte) >= 0) return n + 1;
  return 0;
}

void TParametrageOptions::Sauvegarder() {
  if (TOptionsWrapper* o = JeuSelectionne()) o->ToFile();
}

void TParametrageOptions::SupprimerSauvegarde() {
  if (TOptionsWrapper* o = JeuSelectionne()) o->DeleteFile();
}

void TParametrageOptions::DefinirEditeur(IPtr<IOptionSaisiesDiverses> AEditeur) {
  for (TOptionsWrapper* o : FJeux) o->SetOptionSaisiesDiverses(AEditeur);
}

// --- the dialog ---

// The list's size changes, typed keys and context menu requests.
struct TFiltreListeParametrage : QObject {
  TOvFicheParametrageOrvane* Fiche = nullptr;
  QElapsedTimer DerniereTouche;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Fiche->Dialogue()) {
      if (e->type() == QEvent::Show) Fiche->PlacerFenetre();
      else if (e->type() == QEvent::Hide) Fiche->MemoriserPosition();
      return QObject::eventFilter(o, e);
    }
    if (e->type() == QEvent::Resize) {
      Fiche->ElargirColonnes();
    } else if (e->type() == QEvent::KeyPress) {
      const QString t = static_cast<QKeyEvent*>(e)->text();
      if (!t.isEmpty() && t[0].isPrint()) {
        Fiche->Taper(PontQt::DepuisQString(t));
        return true;
      }
    } else if (e->type() == QEvent::ContextMenu) {
      const QPoint p = static_cast<QContextMenuEvent*>(e)->globalPos();
      Fiche->PopUpListe()->Popup(p.x(), p.y());
      return true;
    }
    return QObject::eventFilter(o, e);
  }
};

TOvFicheParametrageOrvane::TOvFicheParametrageOrvane(TComposant* AOwner, bool AImmediat)
    : TOvSkinFormArrondie(AOwner), FParametrage(AImmediat), FFiltre(std::make_unique<TFiltreListeParametrage>()) {
  FFiltre->Fiche = this;
}

TOvFicheParametrageOrvane::~TOvFicheParametrageOrvane() {
  if (ListeParam) ListeParam->removeEventFilter(FFiltre.get());
  if (Dialogue()) Dialogue()->removeEventFilter(FFiltre.get());
  if (ListeParam)
    for (int i = 0; i < 4; ++i) OvFicParametrageOrvane::LargeursColonnes()[std::size_t(i)] = ListeParam->columnWidth(i);
  FParametrage.DefinirEditeur(nullptr);
}

namespace OvFicParametrageOrvaneDetail {
TOvbsSkinButton* Bouton(TComposant* AOwner, TControle* AParent, QBoxLayout* ADisposition, StringView ANom,
                        StringView ACaption) {
  auto* b = Construire<TOvbsSkinButton>(AOwner);
  b->SetName(String(ANom));
  b->SetParent(AParent);
  b->SetCaption(ACaption);
  ADisposition->addWidget(b->Widget());
  return b;
}
}  // namespace OvFicParametrageOrvaneDetail

void TOvFicheParametrageOrvane::InitialiserForme() {
  using OvFicParametrageOrvaneDetail::Bouton;
  TOvSkinFormArrondie::InitialiserForme();
  SetCaption(u"Configuration");
  QDialog* d = Dialogue();
  auto* colonne = new QVBoxLayout(d);
  ComboOptions = Construire<TOvbsSkinComboBox>(this);
  ComboOptions->SetName(u"ComboOptions");
  ComboOptions->SetParent(this);
  colonne->addWidget(ComboOptions->Widget());
  ListeParam = new QTableWidget(d);
  ListeParam->setObjectName("ListeParam");
  ListeParam->setColumnCount(4);
  QStringList titres;
  for (const auto& c : OvFicParametrageOrvane::Colonnes) titres << PontQt::VersQString(c.Titre);
  ListeParam->setHorizontalHeaderLabels(titres);
  ListeParam->verticalHeader()->hide();
  ListeParam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < 4; ++i) ListeParam->setColumnWidth(i, OvFicParametrageOrvane::LargeursColonnes()[std::size_t(i)]);
  colonne->addWidget(ListeParam);
  auto* ligneDefauts = new QHBoxLayout;
  colonne->addLayout(ligneDefauts);
  BtnValeursParDefaut = Bouton(this, this, ligneDefauts, u"BtnValeursParDefaut", u"Réinitialiser les valeurs par defaut");
  BtnSave = Bouton(this, this, ligneDefauts, u"BtnSave", u"Sauvegarder");
  BtnSave->SetHint(u"Sauvegarder les options");
  OvbsSkinButton1 = Bouton(this, this, ligneDefauts, u"OvbsSkinButton1", u"Supprimer sauvegarde");
  OvbsSkinButton1->SetHint(u"Sauvegarder les options");
  auto* ligneBoutons = new QHBoxLayout;
  colonne->addLayout(ligneBoutons);
  BtnDemo = Bouton(this, this, ligneBoutons, u"BtnDemo", u"Exemple");
  ligneBoutons->addStretch();
  BtnFermer = Bouton(this, this, ligneBoutons, u"BtnFermer", u"Ok");
  BtnAnnuler = Bouton(this, this, ligneBoutons, u"BtnAnnuler", u"Annuler");
  BtnFermer->ModalResult = TModalResult::mrOk;
  BtnAnnuler->ModalResult = TModalResult::mrCancel;
  BtnAnnuler->Cancel = true;
  BtnFermer->OnClick = [this](TObject*) {
    if (FParametrage.Immediat()) Close();
  };
  ComboOptions->OnChange = [this](TObject*) {
    FParametrage.Selectionner(ComboOptions->ItemIndex());
    Rafraichir();
  };
  BtnSave->OnClick = [this](TObject*) { FParametrage.Sauvegarder(); };
  BtnDemo->OnClick = [this](TObject*) { Exemple(); };
  OvbsSkinButton1->OnClick = [this](TObject*) { FParametrage.SupprimerSauvegarde(); };
  BtnValeursParDefaut->OnClick = [this](TObject*) {
    FParametrage.ReinitialiserTout();
    Rafraichir();
  };
  ListeParam->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeParam->setContextMenuPolicy(Qt::DefaultContextMenu);
  ListeParam->installEventFilter(FFiltre.get());
  d->installEventFilter(FFiltre.get());
  FFiltre->DerniereTouche.start();
  FPopUpListe = Construire<TPopupMenu>(this);
  TMenuItem* defaut = FPopUpListe->Items()->Add(Construire<TMenuItem>());
  defaut->Caption = u"Valeur par défaut";
  defaut->OnClick = [this](TMenuItem*) { ValeurParDefautSelection(); };
  QObject::connect(ListeParam, &QTableWidget::cellDoubleClicked, d, [this](int ligne, int) {
    if (FParametrage.Editer(ligne + 1, this)) Rafraichir();
  });
  SetBounds(0, 0, 640, 420);
}

void TOvFicheParametrageOrvane::Preparer() {
  FParametrage.DefinirEditeur(IPtr<IOptionSaisiesDiverses>(this));
  ComboOptions->SetVisible(FParametrage.AfficherChoix());
  const Integer ancienne = ComboOptions->ItemIndex();
  TOvbsSkinComboBox::ViderComboBox(ComboOptions);
  for (const String& nom : FParametrage.NomsJeux()) ComboOptions->AjouterItem(nom);
  ComboOptions->SetItemIndexSansEvenement(ancienne >= 0 && ancienne < FParametrage.NombreJeux() ? ancienne : 0);
  FParametrage.Selectionner(ComboOptions->ItemIndex());
  if (FParametrage.Immediat()) {
    BtnAnnuler->SetVisible(false);
    BtnFermer->SetCaption(u"Fermer");
  }
  Rafraichir();
}

void TOvFicheParametrageOrvane::Rafraichir() {
  const Integer n = FParametrage.NombreLignes();
  ListeParam->setRowCount(n);
  for (Integer ligne = 1; ligne <= n; ++ligne) {
    QFont f = ListeParam->font();
    f.setBold(FParametrage.EnGras(ligne));
    for (int col = 0; col < 4; ++col) {
      const QString texte = PontQt::VersQString(FParametrage.TexteCellule(col, ligne));
      auto* item = new QTableWidgetItem(texte);
      item->setFont(f);
      item->setToolTip(texte);
      ListeParam->setItem(ligne - 1, col, item);
    }
  }
}

void TOvFicheParametrageOrvane::ElargirColonnes() {
  std::array<Integer, 4> l;
  for (int i = 0; i < 4; ++i) l[std::size_t(i)] = ListeParam->columnWidth(i);
  const auto r = OvFicParametrageOrvane::RepartirLargeur(l, ListeParam->contentsRect().width());
  for (int i = 0; i < 4; ++i) ListeParam->setColumnWidth(i, r[std::size_t(i)]);
}

void TOvFicheParametrageOrvane::Taper(StringView ATexte) {
  // Keys typed within a second add up, as the class library's incremental search.
  if (FFiltre->DerniereTouche.elapsed() > 1000) FFrappe.clear();
  FFiltre->DerniereTouche.restart();
  FFrappe += ATexte;
  const Integer ligne = FParametrage.LigneTapee(FFrappe);
  if (ligne > 0) ListeParam->selectRow(ligne - 1);
}

void TOvFicheParametrageOrvane::ValeurParDefautSelection() {
  std::vector<Integer> lignes;
  for (const QModelIndex& i : ListeParam->selectionModel()->selectedRows()) lignes.push_back(i.row() + 1);
  FParametrage.ReinitialiserLignes(lignes);
  Rafraichir();
}

void TOvFicheParametrageOrvane::Exemple() {
  Possede<TOptionsWrapper> jeu(Construire<TOptionsWrapperJeuxDeTests>());
  jeu->Initialiser();
  Possede<TOvFicheParametrageOrvane> fiche(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  fiche->SetCaption(u"Jeux de tests");
  fiche->Parametrage().Ajouter(jeu.get());
  // The test set has no example of its own.
  fiche->BtnDemo->SetVisible(false);
  fiche->Preparer();
  if (fiche->ShowModal() == TModalResult::mrOk) jeu->Valider();
  // The dialog goes first: it detaches its editor from the set.
  fiche.reset();
}

void TOvFicheParametrageOrvane::PlacerFenetre() {
  // The dialog keeps its place: the one remembered, else on the main form's monitor.
  CentrerSurFenetre = false;
  const auto& memoire = OvFicParametrageOrvane::MemoirePosition();
  if (memoire.Restaurer && memoire.Restaurer(this)) return;
  TApplication* application = ApplicationVcl::Application();
  TFiche* principale = application ? application->MainForm() : nullptr;
  if (!principale || principale == this || !principale->Dialogue()) return;
  const QRect cadre = principale->Dialogue()->frameGeometry();
  QScreen* ecran = QGuiApplication::screenAt(cadre.center());
  if (!ecran) ecran = principale->Dialogue()->screen();
  if (!ecran) return;
  const TRect b = OvFicParametrageOrvane::PlacerSurMoniteur(BoundsRect(), PontQt::DepuisQRect(ecran->availableGeometry()));
  SetBounds(b.Left, b.Top, b.Width(), b.Height());
}

void TOvFicheParametrageOrvane::MemoriserPosition() {
  const auto& memoire = OvFicParametrageOrvane::MemoirePosition();
  if (memoire.Sauver) memoire.Sauver(this);
}

bool TOvFicheParametrageOrvane::SaisirValeur(TProprietes::TypeValeurProp& AValeur, const String& ATitre,
                                             const TypeListeString& ANomsValeurs, TObject* AParent) {
  auto* centrage = dynamic_cast<TControle*>(AParent);
  return SaisirValeurPropriete(GetOvSkinData(), AValeur, ATitre, ANomsValeurs, centrage ? centrage : this);
}

TModalResult AfficherParametrageOptions(TOptionsWrapper* AOptions, bool AAvecExemple) {
  Possede<TOvFicheParametrageOrvane> fiche(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  fiche->Parametrage().Ajouter(AOptions);
  if (AOptions) AOptions->FromFile();
  fiche->BtnDemo->SetVisible(AAvecExemple);
  fiche->Preparer();
  return fiche->ShowModal();
}

TOvFicheParametrageOrvane* OuvrirParametrageOptions(const std::vector<TOptionsWrapper*>& AOptions) {
  auto* fiche = Construire<TOvFicheParametrageOrvane>(nullptr, true);
  for (TOptionsWrapper* o : AOptions) fiche->Parametrage().Ajouter(o);
  fiche->BtnDemo->SetVisible(false);
  fiche->Preparer();
  // Closed: the dialog and its sets go.
  fiche->OnCloseQuery = [fiche](TFiche*) {
    BoucleQt::LibererPlusTard(fiche);
    return true;
  };
  fiche->Show();
  return fiche;
}

}  // namespace ql
