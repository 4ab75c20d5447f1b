/*
 * Loads numbered bitmaps and puts them on widgets, either as a control's picture or drawn pixel by
 * pixel with one colour left out. Both loading paths for the library's own bitmaps go through
 * bitmapPropio, while other modules are read by clsRecursosExternos. Drawing changes a
 * PictureBox's surface and then asks for a repaint. The colour-depth check stands apart and only
 * reads the screen.
 */
#include "ui/DibujoControles.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "errores/ErrorVB.h"
#include "recursos/ModulosRecursos.h"
#include "recursos/clsRecursosExternos.h"
#include "ui/PictureBox.h"

namespace {
// Sees properties declared in the class, not dynamic ones set at run time.
bool tienePropiedad(const QObject* o, const char* nombre) { return o->metaObject()->indexOfProperty(nombre) >= 0; }

QImage bitmapPropio(qint32 id) {
  // Numbers outside 1 to 32767 give a null image, which one caller turns into an empty picture and
  // the other into an error.
  if (id < 1 || id > 32767) return {};
  return ModulosRecursos::imagen(ModulosRecursos::propio(), ModulosRecursos::Clase::Bitmap, id);
}
}  // namespace

void DibujoControles::CargarPictureControles(qint32 ID, QWidget* Objeto) {
  if (!Objeto) return;
  QPixmap picture;
  const QImage img = bitmapPropio(ID);
  // Qt widgets show transparency through alpha, not through a key colour.
  if (!img.isNull())
    picture = QPixmap::fromImage(Graficos::quitarColorTransparente(
        img, Graficos::colorDesdeEntero(Graficos::kColorTransparente)));

  // The first match wins, so a button class that declares PictureNormal gets its property set and
  // not its icon. A null pixmap is passed on too, which clears the old picture.
  if (tienePropiedad(Objeto, "PictureNormal")) {
    Objeto->setProperty("PictureNormal", picture);
  } else if (tienePropiedad(Objeto, "Picture")) {
    Objeto->setProperty("Picture", picture);
  } else if (auto* label = qobject_cast<QLabel*>(Objeto)) {
    label->setPixmap(picture);
  } else if (auto* boton = qobject_cast<QAbstractButton*>(Objeto)) {
    boton->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
  }
}

void DibujoControles::GDI_CargarResImagenTransparente(QWidget* pb, qint32 ID, qint32 MascaraColor, qint32 hModulo) {
  QPixmap bitmap;
  if (hModulo != 0) {
    clsRecursosExternos lector;
    lector.setHLibrary(hModulo);
    // The range check comes before the cast because 32768 would wrap to -32768 in a qint16. A
    // skipped load leaves the bitmap null and raises below.
    if (ID >= 1 && ID <= 32767) lector.DLL_LoadBitmap(static_cast<qint16>(ID), &bitmap);
  } else {
    bitmap = QPixmap::fromImage(bitmapPropio(ID));
  }
  // Tested before the target, so an unknown number raises even when pb is null or no PictureBox.
  if (bitmap.isNull())
    throw ErrorVB(ErrorVB::kRecursoNoEncontrado,
                                QStringLiteral("GDI_CargarResImagenTransparente"),
                                QStringLiteral("No se encontró el recurso con el identificador ") +
                                    QString::number(ID));
  auto* caja = qobject_cast<PictureBox*>(pb);
  if (!caja) return;
  caja->setPicture(QPixmap());
  GDI_TransparentBlt(caja, bitmap, 0, 0, MascaraColor);
}

void DibujoControles::GDI_TransparentBlt(QWidget* dest, const QPixmap& srcBmp, qint32 destX, qint32 destY,
                                         qint32 TransColor) {
  auto* caja = qobject_cast<PictureBox*>(dest);
  if (!caja || srcBmp.isNull()) return;
  Graficos::TransparentBlt(caja->superficie(), srcBmp.toImage(), destX, destY,
                           Graficos::colorDesdeEntero(TransColor));
  caja->update();
}

bool DibujoControles::VideoColoresOK(QWidget* F, qint32 BPP, bool SoloEsteModo) {
  const QScreen* pantalla = F && F->screen() ? F->screen() : QGuiApplication::primaryScreen();
  return Graficos::coloresSuficientes(pantalla ? pantalla->depth() : 0, BPP, SoloEsteModo);
}
