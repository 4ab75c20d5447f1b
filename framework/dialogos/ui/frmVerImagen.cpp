/*
 * Shows one pixmap in a label and lets the user copy it or drag it out. The label has no mouse
 * handling of its own, so its events reach the window through an event filter, which tells a click
 * from a drag. Copy and drag both read the label's pixmap, so the picture has to be set before
 * either is used. Centring reads the label's size, so it also comes after setting the picture.
 */
#include "dialogos/ui/frmVerImagen.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "dialogos/GeometriaVerImagen.h"
#include "dialogos/ui/DatosArrastreImagen.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Ctrl and nothing else (the key pad's flag does not count).
bool soloControl(Qt::KeyboardModifiers m) { return (m & ~Qt::KeypadModifier) == Qt::ControlModifier; }
}  // namespace

frmVerImagen::frmVerImagen(QWidget* parent, clsDB* db) : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmVerImagen"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  const TablaCadenas& cadenas = TablaCadenas::zelVuzazir();
  setWindowTitle(cadenas.texto(kCadenaTitulo));
  imagen_ = new QLabel(this);
  imagen_->setObjectName(QStringLiteral("mImagen"));
  imagen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imagen_->setToolTip(cadenas.texto(kCadenaAyuda1) + cadenas.texto(kCadenaAyuda2));
  // Without this filter the label's mouse events would not reach eventFilter and no drag could
  // start.
  imagen_->installEventFilter(this);
}

void frmVerImagen::EstablecerImagen(const QPixmap& imagen) {
  imagen_->setPixmap(imagen);
  imagen_->resize(imagen.size());
}

void frmVerImagen::Centrar() {
  constexpr int t = kTwipsPorPixel;
  const QRect exterior = frameGeometry();
  const QRect cliente = geometry();
  // The frame's thickness, in twips: a frame 16 pixels wider than the client area gives 16 * 15 =
  // 240.
  const int dx = (exterior.width() - cliente.width()) * t;
  const int dy = (exterior.height() - cliente.height()) * t;
  QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = pantalla ? pantalla->geometry() : QRect(0, 0, 1024, 768);
  // While this is false, resizeEvent leaves the label alone, so a resize delivered during this
  // call cannot stretch it away from the picture's size that the calculation reads.
  redimensionar_ = false;
  const GeometriaVerImagen::Rectangulo r = GeometriaVerImagen::Centrar(
      imagen_->width() * t, imagen_->height() * t, dx, dy, area.width() * t, area.height() * t);
  // resize() takes the inner size, so the frame is taken off again; the floor of 1 keeps a tiny or
  // empty picture from giving a zero or negative size.
  resize(std::max(1, r.ancho / t - dx / t), std::max(1, r.alto / t - dy / t));
  move(area.x() + r.izquierda / t, area.y() + r.arriba / t);
  redimensionar_ = true;
}

void frmVerImagen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (redimensionar_) imagen_->setGeometry(0, 0, width(), height());
}

void frmVerImagen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmVerImagen::keyReleaseEvent(QKeyEvent* e) {
  // Acts when C is released with Ctrl still down; letting go of Ctrl first copies nothing.
  // Skipping auto-repeat makes a held key copy once.
  if (e->key() == Qt::Key_C && soloControl(e->modifiers()) && !e->isAutoRepeat()) {
    copiar();
    return;
  }
  QDialog::keyReleaseEvent(e);
}

void frmVerImagen::closeEvent(QCloseEvent* e) {
  // The opener unloads the window; the close box only hides it.
  e->ignore();
  hide();
}

void frmVerImagen::copiar() {
  if (QClipboard* portapapeles = QGuiApplication::clipboard())
    portapapeles->setImage(imagen_->pixmap().toImage());
  ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaCopiada), vb::OKOnly | vb::Information,
                           QStringLiteral("Velmora"));
}

void frmVerImagen::arrastrar() {
  auto* drag = new QDrag(this);
  // The drag takes ownership of the mime data, so it is not deleted here.
  drag->setMimeData(new DatosArrastreImagen(imagen_->pixmap().toImage(), idItem_, db_));
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool frmVerImagen::eventFilter(QObject* o, QEvent* e) {
  if (o != imagen_) return QDialog::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) {
        pulsado_ = true;
        inicioArrastre_ = m->position().toPoint();
      }
      break;
    }
    case QEvent::MouseMove: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (pulsado_ && (m->buttons() & Qt::LeftButton) &&
          (m->position().toPoint() - inicioArrastre_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag starts because exec() blocks until the drop, and the release
        // that ends it may never reach the label; a flag left set could start a second drag.
        pulsado_ = false;
        arrastrar();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      pulsado_ = false;
      break;
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}
