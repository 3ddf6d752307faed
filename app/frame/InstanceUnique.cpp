#include "app/frame/InstanceUnique.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "ui/vcl/PontQt.h"

namespace ql::InstanceUnique {

namespace {
struct TPlace {
  int Descripteur = -1;
  std::unique_ptr<QLocalServer> Serveur;
  ~TPlace() {
    Serveur.reset();
    Systeme::RendreVerrou(Descripteur);
  }
};
struct TEtatInstance {
  String Dossier;
  std::map<String, std::unique_ptr<TPlace>> Places;
  std::function<void()> PremierPlan;
};
TEtatInstance& Etat() {
  static TEtatInstance e;
  return e;
}

// Names become file names: anything but letters, digits, '-', '_' and '.' is replaced.
String NomSur(const String& ANom) {
  String r;
  for (Char c : ANom)
    r += (c < 128 && (std::isalnum(static_cast<int>(c)) || c == u'-' || c == u'_' || c == u'.'))
             ? c
             : u'_';
  if (r.empty() || r[0] == u'.') r.insert(r.begin(), u'_');
  return r.substr(0, 126);
}
}  // namespace

String DossierExecution() {
  if (!Etat().Dossier.empty()) return Etat().Dossier;
  if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d && *d)
    return IncludeTrailingPathDelimiter(Utf8ToString(d));
  const String dossier = IncludeTrailingPathDelimiter(GetTempDirectory()) + u"quillary-" +
                         IntToStr(Systeme::NumeroUtilisateur());
  Systeme::CreerDossierPrive(dossier);
  return IncludeTrailingPathDelimiter(dossier);
}

void DefinirDossierExecution(const String& ADossier) {
  Etat().Dossier = ADossier.empty() ? String() : IncludeTrailingPathDelimiter(ADossier);
}

void DefinirActionPremierPlan(std::function<void()> AAction) {
  Etat().PremierPlan = std::move(AAction);
}

bool InstanceDejaLancee(const String& ANom) {
  // A runtime folder is private to its user.
  if (!DirectoryExists(DossierExecution())) Systeme::CreerDossierPrive(DossierExecution());
  const String base = DossierExecution() + NomSur(ANom);
  const QString prise = PontQt::VersQString(base + u".socket");
  const int fd = Systeme::PrendreVerrouExclusif(base + u".lock");
  // A place that cannot even be opened belongs to someone else: taken, nothing brought forward.
  if (fd == -1) return true;
  if (fd < 0) {
    QLocalSocket s;
    s.connectToServer(prise);
    if (s.waitForConnected(1000)) {
      s.write("premier-plan\n");
      s.waitForBytesWritten(1000);
      s.disconnectFromServer();
    }
    return true;
  }
  auto place = std::make_unique<TPlace>();
  place->Descripteur = fd;
  // The lock is ours: a socket left by a crashed instance can go.
  QLocalServer::removeServer(prise);
  place->Serveur = std::make_unique<QLocalServer>();
  place->Serveur->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer* serveur = place->Serveur.get();
  QObject::connect(serveur, &QLocalServer::newConnection, serveur, [serveur] {
    while (QLocalSocket* c = serveur->nextPendingConnection()) {
      QObject::connect(c, &QLocalSocket::readyRead, c, [c] {
        if (c->readAll().startsWith("premier-plan") && Etat().PremierPlan) Etat().PremierPlan();
        c->disconnectFromServer();
      });
      QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
    }
  });
  serveur->listen(prise);
  Etat().Places[ANom] = std::move(place);
  return false;
}

void LibererPlaces() { Etat().Places.clear(); }

}  // namespace ql::InstanceUnique
