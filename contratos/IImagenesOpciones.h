#pragma once
#include <QString>

class QMimeData;
class QWidget;

// A picture of the image store bound to a window's picture box, as the
// options window uses it for the company logo. The image store installs its
// FabricaImagenesOpciones; until then the picture box stays empty, nothing
// is stored, and choosing a picture says it is not available.
class IImagenesOpciones {
 public:
  // The company logo: main module, its own origin, the report-logo mode (at
  // most 450 pixels).
  static const QString kModuloLogo;  // "VELMORA"
  static constexpr int kOrigenLogoCompania = 400;
  static constexpr int kModoLogoReporte = 10;

  virtual ~IImagenesOpciones();

  // Binds the object to the window and its picture box; false when it cannot be used.
  virtual bool Preparar(QWidget* ventana, QWidget* cuadroImagen, const QString& modulo, int origen, int modo) = 0;
  // Shows the stored picture of Clave (empty when none).
  virtual void CargarImagenEnFicha(const QString& Clave, int idImagen) = 0;
  // Stores the picture shown, when it was changed; false when the store refused.
  virtual bool ActualizarImagen(const QString& Clave, int idOrigenNumerico, int idImagen, bool Comprimir) = 0;
  // Removes the stored pictures of Clave (idImagen 0: all of them), inside
  // the caller's transaction; false when the store refused. A store that
  // keeps no pictures has none to remove.
  virtual bool EliminarImagen(const QString& Clave, int idImagen) { return true; }
  // Lets the user acquire a new picture (file, scanner...).
  virtual void EventoPBFicha_Click() = 0;
  virtual void EventoPBFicha_DragDropImagen(const QMimeData* datos) = 0;
  // True when the dragged data can become the picture.
  virtual bool EventoPBFicha_DragOverImagen(const QMimeData* datos) = 0;
  // clsZelImagenes.CargarDesdeURL: downloads the picture at url (the caller
  // has checked the address) and makes it the one shown, to be stored with
  // the record's save; a download larger than maximoBytes is dropped.
  // False when nothing was loaded.
  virtual bool CargarDesdeURL(const QString& url, qint64 maximoBytes);
};
