#pragma once
// The acquisition window on its own: a fresh settings folder, scripted
// prompts, a file dialog and a scanner the test answers for, and a clipboard
// emptied before and after.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <memory>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ui/IEscanerImagen.h"
#include "ui/frmImagenes.h"

// A scanner whose three answers the test sets, and which notes what it was asked.
class EscanerDePrueba : public IEscanerImagen {
 public:
  struct Estado {
    bool disponible = true, seleccion = true, escaneo = true;
    QImage imagen;
    int selecciones = 0, escaneos = 0, creados = 0;
  };
  explicit EscanerDePrueba(Estado& e) : e_(e) { ++e_.creados; }
  bool Disponible() const override { return e_.disponible; }
  bool VentanaSeleccionarOrigen(QWidget*) override {
    ++e_.selecciones;
    return e_.seleccion;
  }
  bool EscanearAImagen(QWidget*, QImage& imagen) override {
    ++e_.escaneos;
    if (e_.escaneo) imagen = e_.imagen;
    return e_.escaneo;
  }

 private:
  Estado& e_;
};

inline QImage imagenDePrueba(int w, int h, QColor color = Qt::darkCyan) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(color);
  return i;
}

class PruebaAdquisicion : public ::testing::Test {
 protected:
  void SetUp() override {
    QGuiApplication::clipboard()->clear();
    frmImagenes::EstablecerSelectorArchivo([this](QWidget*, const frmImagenes::PeticionArchivo& p) {
      peticiones.push_back(p);
      return respuestaDialogo;
    });
    frmImagenes::EstablecerFabricaEscaner(
        [this]() -> std::unique_ptr<IEscanerImagen> { return std::make_unique<EscanerDePrueba>(escaner); });
  }
  void TearDown() override {
    frmImagenes::EstablecerSelectorArchivo(nullptr);
    frmImagenes::EstablecerFabricaEscaner(nullptr);
    QGuiApplication::clipboard()->clear();
  }

  // A file below the test's folder with the bytes given.
  QString archivo(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = entorno.ruta(QStringLiteral("fotos/") + nombre);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return ruta;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  std::vector<frmImagenes::PeticionArchivo> peticiones;
  QString respuestaDialogo;
  EscanerDePrueba::Estado escaner;
};
