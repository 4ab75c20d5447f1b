#pragma once
#include <QByteArray>

// The five sections of a loaded text template, as the file's bytes.
struct SeccionesPlantilla {
  QByteArray EncabezadoInforme;
  QByteArray EncabezadoPagina;
  QByteArray Detalle;
  QByteArray PiePagina;
  QByteArray PieInforme;

  bool Vacia() const {
    return EncabezadoInforme.isEmpty() && EncabezadoPagina.isEmpty() && Detalle.isEmpty() && PiePagina.isEmpty() &&
           PieInforme.isEmpty();
  }
};
