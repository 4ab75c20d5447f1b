#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// A transport package (".velpak"): one content file (an XML document) in a
// zip archive with the package password, carried between installations of
// the system. The object packs the content file the caller saved at
// RutaTemporal, or unpacks a package into a private folder of its own,
// which goes when the object goes.
//
// The package password is a setting of the computer (ClavesArchivo, with
// the value every installation has always used as its default); every
// installation that exchanges packages must hold the same value. New
// packages are written with AES-256; packages of older versions are still
// read; an archive with a name that could leave the folder is refused.
class ZEL_DBCNXMANAGER_EXPORT clsPaqueteTransporte {
 public:
  clsPaqueteTransporte();
  ~clsPaqueteTransporte();
  clsPaqueteTransporte(const clsPaqueteTransporte&) = delete;
  clsPaqueteTransporte& operator=(const clsPaqueteTransporte&) = delete;

  QString NombreContenido() const { return nombreContenido_; }
  // A bare file name only; anything with a folder in it is refused.
  void NombreContenido(const QString& v);
  QString RutaZip() const { return rutaZip_; }
  void RutaZip(const QString& v) { rutaZip_ = v; }
  // The content file's full path inside the working folder; empty when no
  // working folder could be made.
  QString RutaTemporal() const;

  bool Empaquetar(bool Avisar = false);
  bool Desempaquetar();

 private:
  bool SeleccionarArchivo();

  QString carpeta_;
  QString nombreContenido_ = QStringLiteral("Contenido.xml");
  QString rutaZip_;
};
