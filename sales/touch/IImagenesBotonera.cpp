/*
 * Fallback behaviour for an installation without panel pictures: the look-ups return empty values
 * so a button draws without an image, while the two pickers show the not-available message and
 * return 0. Building that text also notes it with ObservadorRespaldos.
 */
#include "IImagenesBotonera.h"

#include "mensajes/ServicioMensajes.h"
#include "ObservadorRespaldos.h"

QString IImagenesBotonera::TextoNoDisponible() {
  const QString texto = QStringLiteral("Las imágenes de los botones no están disponibles en esta instalación.");
  ObservadorRespaldos::anotar(texto);
  return texto;
}

QString IImagenesBotonera::NombreArchivoCache(qint32) { return {}; }

QImage IImagenesBotonera::ImagenGaleria(qint32, int) { return {}; }

qint32 IImagenesBotonera::SeleccionarGaleria(QWidget*) {
  ServicioMensajes::actual().MsgBox(TextoNoDisponible(), vb::Exclamation, QStringLiteral("Velmora"));
  return 0;
}

qint32 IImagenesBotonera::ExaminarImagen(int, QWidget*) {
  ServicioMensajes::actual().MsgBox(TextoNoDisponible(), vb::Exclamation, QStringLiteral("Velmora"));
  return 0;
}
