// The resource bundle: pictures and data by name from a folder or a zip module, the language
// module first, and the 2 x 2 placeholder for a missing picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>

#include "platform/rtl/FileUtils.h"
#include "platform/zip/Zipper.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace {

std::string Png(QColor couleur) {
  QImage i(3, 1, QImage::Format_ARGB32);
  i.fill(couleur);
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  i.save(&tampon, "PNG");
  return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}

class Ressources_ : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = Utf8ToString(::testing::TempDir()) + u"ressources/";
    std::filesystem::create_directories(CheminSysteme(dossier));
    std::ofstream(CheminSysteme(dossier + u"Bouton.png"), std::ios::binary) << Png(Qt::red);
    std::ofstream(CheminSysteme(dossier + u"DRC"), std::ios::binary) << "programme";
    Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(dossier));
  }
  void TearDown() override {
    Ressources::DefinirModuleLangue(nullptr);
    Ressources::DefinirModuleProgramme(nullptr);
  }
  String dossier;
};

TEST_F(Ressources_, ImagesEtRemplacement) {
  const QImage bouton = Ressources::Image(u"Bouton");
  EXPECT_EQ(bouton.size(), QSize(3, 1));
  EXPECT_EQ(bouton.pixelColor(0, 0), QColor(Qt::red));
  const QImage absente = Ressources::Image(u"Absente");
  EXPECT_EQ(absente.size(), QSize(2, 2));
  EXPECT_EQ(absente.pixelColor(1, 1).alpha(), 0);
  EXPECT_TRUE(Ressources::ImageExiste(u"Bouton"));
  EXPECT_FALSE(Ressources::ImageExiste(u"Absente"));
  // A name never leads out of the module's folder.
  EXPECT_FALSE(Ressources::Donnees(u"../ressources/DRC"));
  EXPECT_EQ(*Ressources::Donnees(u"DRC"), "programme");
}

TEST_F(Ressources_, LeModuleDeLangueEstCherchePremier) {
  const String zip = dossier + u"langue.zip";
  {
    TZipper z;
    z.SetFileName(zip);
    const std::string png = Png(Qt::blue);
    z.AjouterOctets(std::vector<Byte>(png.begin(), png.end()), u"Bouton.png");
    z.FermerArchive();
  }
  EXPECT_EQ(Ressources::Image(u"Bouton").pixelColor(0, 0), QColor(Qt::red));
  Ressources::DefinirModuleLangue(std::make_unique<TModuleRessourcesZip>(zip));
  EXPECT_EQ(Ressources::Image(u"Bouton").pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(*Ressources::Donnees(u"DRC"), "programme");
  EXPECT_FALSE(Ressources::ModuleLangue()->Donnees(u"DRC"));
}

}  // namespace
}  // namespace ql
