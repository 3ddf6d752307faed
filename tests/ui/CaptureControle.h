// Writes a control's offscreen picture to a PNG under the build folder's test files
// ($QL_TEST_TMP/controles), for a person to look at; nothing compares them.
#pragma once

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/vcl/Controles.h"

namespace ql::essais {

inline void EnregistrerCapture(TControle& AControle, const std::string& ANom) {
  const char* racine = std::getenv("QL_TEST_TMP");
  const std::filesystem::path dossier =
      std::filesystem::path(racine ? racine : testing::TempDir()) / "controles";
  std::filesystem::create_directories(dossier);
  const QPixmap image = AControle.Widget()->grab();
  EXPECT_TRUE(image.save(QString::fromStdString((dossier / (ANom + ".png")).string())));
}

}  // namespace ql::essais
