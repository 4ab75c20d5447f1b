#pragma once
#include <QString>

class IDescargador;
class UpdateEngine;

// Downloads from the maker's site, on request: the help installer when the
// help file is missing, and the program installer for the batch mode
// "/actualizarprograma". Each package is fetched with its signature file
// (the package's address + ".sig") and run only when that signature
// verifies against the publisher key; a package that fails is deleted.
class DescargaAyuda {
 public:
  static const QString kRutaAyuda;      // "descargas/IAyudaVelmora.exe"
  static const QString kRutaPrograma;   // "descargas/actvelmorahalvex.exe"
  static const QString kArchivoAyuda;   // "ActualizarAyudaVelmora.exe"
  static const QString kArchivoPrograma;  // "ActualizarVelmora.exe"

  // sitio: the configured download site (SitioDescargas); carpetaDestino:
  // empty for the user's documents folder.
  DescargaAyuda(UpdateEngine& motor, IDescargador& descargador, const QString& sitio,
                const QString& carpetaDestino = QString());

  // False when nothing was started; failures carry no message of their own
  // beyond the downloader's and the signature check's.
  bool DescargarInstalarAyuda();
  bool DescargarActualizacionPrograma();

 private:
  // Downloads ruta and its signature, checks it and moves it to the
  // destination folder as nombre. The final path, empty on any failure.
  QString obtenerVerificado(const QString& ruta, const QString& nombre, const QString& titulo);

  UpdateEngine& motor_;
  IDescargador& descargador_;
  QString sitio_;
  QString carpeta_;
};
