#pragma once
#include <QPointer>

#include <memory>

#include "IImagenesOpciones.h"
#include "clsZelImagenes.h"
#include "ui/CuadroImagenWidget.h"

class clsDB;

// The image store behind a window's picture box, as the item card, the
// sale and purchase documents and the company's options use it: the
// record's picture is shown, stored with the record's save and deleted
// with the record. A record card that is adding a record shows no stored
// picture. Choosing, dropping and downloading a picture are not offered
// yet.
class ImagenesOpcionesZel : public IImagenesOpciones {
 public:
  explicit ImagenesOpcionesZel(clsDB& db) : tienda_(db) {}

  bool Preparar(QWidget* ventana, QWidget* cuadroImagen, const QString& modulo, int origen, int modo) override;
  void CargarImagenEnFicha(const QString& Clave, int idImagen) override;
  bool ActualizarImagen(const QString& Clave, int idOrigenNumerico, int idImagen, bool Comprimir) override;
  bool EliminarImagen(const QString& Clave, int idImagen) override;
  void EventoPBFicha_Click() override;
  void EventoPBFicha_DragDropImagen(const QMimeData*) override {}
  bool EventoPBFicha_DragOverImagen(const QMimeData*) override { return false; }

  clsZelImagenes& Tienda() { return tienda_; }

 private:
  clsZelImagenes tienda_;
  std::unique_ptr<CuadroImagenWidget> cuadro_;
  QPointer<QWidget> ventana_;
};
