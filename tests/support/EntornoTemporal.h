#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points VELMORA_HOME at a fresh temporary folder for its lifetime, so a test
// never reads or writes the machine's real settings, data or logs.
class EntornoTemporal {
 public:
  EntornoTemporal();
  ~EntornoTemporal();
  EntornoTemporal(const EntornoTemporal&) = delete;
  EntornoTemporal& operator=(const EntornoTemporal&) = delete;

  QString ruta() const { return dir_.path(); }
  // A path below the temporary folder.
  QString ruta(const QString& relativa) const { return dir_.filePath(relativa); }

 private:
  QTemporaryDir dir_;
  QByteArray anterior_;
  bool habiaAnterior_ = false;
};

// Fixture: every test gets its own VELMORA_HOME.
class PruebaConEntorno : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
};
