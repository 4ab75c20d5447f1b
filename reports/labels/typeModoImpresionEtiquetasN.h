#pragma once
#include <QString>
#include <QtGlobal>

// One native label definition: a printer-language template, its emulation
// and the printer it goes to (files "EtiquetasN.dat", "EtiquetasNServ.dat").
struct typeModoImpresionEtiquetasN {
  QString Nombre;
  QString Lenguaje;
  QString Descripcion;
  // Width and height as the user typed them ("2,25 cm").
  QString Ancho;
  QString Alto;
  QString UbicacionArchivo;
  bool Activo = false;
  // Empty: the default printer.
  QString NombreImpresora;
  qint32 Emulacion = 0;
};
