#include "ui/ImagenesOpcionesZel.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QWidget>

#include "IVentanaConImagen.h"

ImagenesOpcionesZel::~ImagenesOpcionesZel() { soltarFiltro(); }

void ImagenesOpcionesZel::soltarFiltro() {
  if (cuadroFiltrado_) {
    cuadroFiltrado_->removeEventFilter(this);
    cuadroFiltrado_->setAcceptDrops(false);
    cuadroFiltrado_->unsetCursor();
  }
  cuadroFiltrado_ = nullptr;
}

bool ImagenesOpcionesZel::Preparar(QWidget* ventana, QWidget* cuadroImagen, const QString& modulo, int origen,
                                   int modo) {
  soltarFiltro();
  ventana_ = ventana;
  cuadro_ = cuadroImagen ? std::make_unique<CuadroImagenWidget>(cuadroImagen) : nullptr;
  // A window that offers nothing of what the store asks allows nothing.
  auto* conImagen = dynamic_cast<IVentanaConImagen*>(ventana);
  tienda_.Preparar(conImagen, cuadro_.get(), modulo, origen, modo);
  // The box takes its click and its drops here, unless its window already
  // takes the drops itself (and with them the click).
  if (conImagen && cuadroImagen && !cuadroImagen->acceptDrops()) {
    cuadroFiltrado_ = cuadroImagen;
    cuadroImagen->installEventFilter(this);
    cuadroImagen->setAcceptDrops(true);
    cuadroImagen->setCursor(Qt::PointingHandCursor);
  }
  return true;
}

void ImagenesOpcionesZel::CargarImagenEnFicha(const QString& Clave, int idImagen) {
  tienda_.CargarImagenEnFicha(Clave, idImagen);
}

bool ImagenesOpcionesZel::ActualizarImagen(const QString& Clave, int idOrigenNumerico, int idImagen, bool Comprimir) {
  const QVariant r = tienda_.ActualizarImagen(Clave, idOrigenNumerico, idImagen, Comprimir);
  return r.typeId() == QMetaType::Bool && r.toBool();
}

bool ImagenesOpcionesZel::EliminarImagen(const QString& Clave, int idImagen) {
  // No key names no record: nothing of anyone's is removed.
  if (Clave.isEmpty() && idImagen == 0) return true;
  return tienda_.EliminarImagen(Clave, 0, idImagen);
}

void ImagenesOpcionesZel::EventoPBFicha_Click() { tienda_.EventoPBFicha_Click(); }

void ImagenesOpcionesZel::EventoPBFicha_DragDropImagen(const QMimeData* datos) {
  int efecto = Qt::CopyAction;
  tienda_.EventoPBFicha_DragDropImagen(datos, efecto);
}

bool ImagenesOpcionesZel::EventoPBFicha_DragOverImagen(const QMimeData* datos) {
  int efecto = Qt::CopyAction;
  tienda_.EventoPBFicha_DragOverImagen(datos, efecto);
  return efecto != 0 && !clsZelImagenes::ArchivosArrastrados(datos).isEmpty();
}

bool ImagenesOpcionesZel::CargarDesdeURL(const QString& url, qint64 maximoBytes) {
  return tienda_.CargarDesdeURL(url, maximoBytes);
}

void ImagenesOpcionesZel::responder(QDropEvent* e, int efecto) {
  if (efecto == 0) {
    e->ignore();
    return;
  }
  const int propuesta = e->proposedAction();
  if (propuesta & efecto) {
    e->acceptProposedAction();
    return;
  }
  // The lowest action the store left, copy first.
  for (const Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction})
    if (efecto & a) {
      e->setDropAction(a);
      e->accept();
      return;
    }
  e->ignore();
}

bool ImagenesOpcionesZel::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != cuadroFiltrado_) return QObject::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() != Qt::LeftButton || !cuadroFiltrado_->rect().contains(m->position().toPoint())) break;
      // Taken here, so a window that also forwards the click does not
      // open the acquisition window a second time.
      tienda_.EventoPBFicha_Click();
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* e = static_cast<QDragMoveEvent*>(evento);
      int efecto = static_cast<int>(e->possibleActions());
      tienda_.EventoPBFicha_DragOverImagen(e->mimeData(), efecto);
      responder(e, efecto);
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(evento);
      int efecto = static_cast<int>(e->possibleActions());
      tienda_.EventoPBFicha_DragDropImagen(e->mimeData(), efecto);
      responder(e, efecto);
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(objeto, evento);
}
