#pragma once
#include <QObject>
#include <QPointer>

#include <memory>

#include "IImagenesOpciones.h"
#include "clsZelImagenes.h"
#include "ui/CuadroImagenWidget.h"

class clsDB;
class QDropEvent;

// The image store behind a window's picture box, as the item card, the
// sale and purchase documents and the company's options use it: the
// record's picture is shown, stored with the record's save and deleted
// with the record. A record card that is adding a record shows no stored
// picture.
//
// For a window that offers what the store asks (IVentanaConImagen), the
// box itself takes a click (the acquisition window) and dropped picture
// files, so the window need not forward them; a box that already accepts
// drops belongs to its window, which forwards its own events. A window
// that is not such a window (a price display) gets no click and no drop.
class ImagenesOpcionesZel : public QObject, public IImagenesOpciones {
  Q_OBJECT
 public:
  explicit ImagenesOpcionesZel(clsDB& db) : tienda_(db) {}
  ~ImagenesOpcionesZel() override;

  bool Preparar(QWidget* ventana, QWidget* cuadroImagen, const QString& modulo, int origen, int modo) override;
  void CargarImagenEnFicha(const QString& Clave, int idImagen) override;
  bool ActualizarImagen(const QString& Clave, int idOrigenNumerico, int idImagen, bool Comprimir) override;
  bool EliminarImagen(const QString& Clave, int idImagen) override;
  void EventoPBFicha_Click() override;
  void EventoPBFicha_DragDropImagen(const QMimeData* datos) override;
  bool EventoPBFicha_DragOverImagen(const QMimeData* datos) override;
  bool CargarDesdeURL(const QString& url, qint64 maximoBytes) override;

  clsZelImagenes& Tienda() { return tienda_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Answers a drag or a drop on the box with the store's effect.
  static void responder(QDropEvent* e, int efecto);
  void soltarFiltro();

  clsZelImagenes tienda_;
  std::unique_ptr<CuadroImagenWidget> cuadro_;
  QPointer<QWidget> ventana_;
  // The box this object filters, when it took the box's events.
  QPointer<QWidget> cuadroFiltrado_;
};
