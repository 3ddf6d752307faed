#include "ui/vcl/BoiteMessageQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <map>

#include "ui/vcl/Application.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/PontQt.h"

namespace ql::BoiteMessageQt {

namespace {
const char* LibelleStandard(Integer bouton) {
  switch (bouton) {
    case IDOK: return "OK";
    case IDCANCEL: return "Annuler";
    case IDABORT: return "Abandonner";
    case IDRETRY: return "Réessayer";
    case IDIGNORE: return "Ignorer";
    case IDYES: return "Oui";
    case IDNO: return "Non";
    case IDCLOSE: return "Fermer";
    case IDHELP: return "Aide";
    case IDTRYAGAIN: return "Recommencer";
    case IDCONTINUE: return "Continuer";
    default: return "";
  }
}

QMessageBox::Icon Icone(Cardinal options) {
  switch (options & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}
}  // namespace

Integer Afficher(const TMessageBoxDemande& demande) {
  if (!QApplication::instance()) return MessageBox::ReponseParDefaut(demande);
  const std::vector<Integer> boutons = MessageBox::Boutons(demande.Options);
  // No one to answer (a run without a person, or the application terminating): Cancel when the
  // box has it, else its default button.
  if (ApplicationVcl::FenetreModaleSansReponse()) {
    for (Integer id : boutons)
      if (id == IDCANCEL) {
        if (ApplicationVcl::SansPersonne()) ApplicationVcl::SignalerSansReponse(demande.Titre, demande.Texte);
        return IDCANCEL;
      }
    return MessageBox::ReponseParDefaut(demande);  // written to the error output
  }
  // No Qt parent (the box is freed here, whatever happens to the window): it is made a window
  // of the one the user works in and centred over it.
  QMessageBox boite(Icone(demande.Options), PontQt::VersQString(demande.Titre),
                    PontQt::VersQString(demande.Texte), QMessageBox::NoButton, nullptr);
  std::map<QAbstractButton*, Integer> identifiants;
  const Integer parDefaut = MessageBox::BoutonParDefaut(demande.Options);
  for (Integer id : boutons) {
    const String& propre = demande.NomsBoutons[static_cast<std::size_t>(id - 1)];
    const QString libelle =
        propre.empty() ? QString::fromUtf8(LibelleStandard(id)) : PontQt::VersQString(propre);
    QPushButton* b = boite.addButton(libelle, id == IDCANCEL ? QMessageBox::RejectRole
                                                             : QMessageBox::AcceptRole);
    identifiants[b] = id;
    if (id == parDefaut) boite.setDefaultButton(b);
  }
  QWidget* reference = Controles::FenetreDeReference(&boite);
  boite.setWindowModality(Qt::ApplicationModal);
  boite.show();  // sized as shown, then placed
  Controles::PlacerSurFenetre(&boite, reference);
  boite.exec();
  const auto it = identifiants.find(boite.clickedButton());
  if (it != identifiants.end()) return it->second;
  for (Integer id : boutons)
    if (id == IDCANCEL) return IDCANCEL;
  return parDefaut;
}

TProcedureMessageBox Installer() { return MessageBox::DefinirProcedure(&Afficher); }

}  // namespace ql::BoiteMessageQt
