#pragma once
// The touch panel's pictures on a fresh database of each engine: the
// service works through the station's connection, as the program's.
#include <QDir>
#include <QFileInfo>

#include <memory>

#include "../store/PruebaImagenes.h"
#include "ui/ImagenesBotoneraZel.h"

class PruebaBotoneraImagenes : public PruebaImagenes {
 protected:
  void TearDown() override {
    servicio_.reset();
    PruebaImagenes::TearDown();
  }
  ImagenesBotoneraZel& servicio() {
    if (!servicio_) servicio_ = std::make_unique<ImagenesBotoneraZel>([this] { return &db_; });
    return *servicio_;
  }
  // A panel picture as the browser stores it (origin and record 300).
  void imagenPanel(int id, const QImage& imagen, const QString& modulo = QStringLiteral("VELMORA")) {
    fila(id, 300, QStringLiteral("300"), 300, imagen, QStringLiteral("jpg"), modulo);
  }
  // The size of the picture in a cached file; invalid without a file.
  static QSize tamanoArchivo(const QString& ruta) { return ruta.isEmpty() ? QSize() : QImage(ruta).size(); }

  std::unique_ptr<ImagenesBotoneraZel> servicio_;
};
