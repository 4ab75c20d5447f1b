#pragma once
#include <QDateTime>
#include <QString>

#include "companias/FormatoNumeroDocumento.h"

// One document issued for a sale, as a row of Documentos holds it.
struct DatosDocumento {
  // A row was read.
  bool Existe = false;
  QString Serie;
  QString PrefijoNumero;
  QDateTime Fecha;
  QString Numero;
  // Issued on a fiscal printer (its serial is not empty).
  bool EsFiscal = false;
  QString SerialImpresoraFiscal;
  QString Z;
  bool TieneControl = false;
  // Read only when TieneControl.
  QString NumeroControl;
  QString PrefijoNumeroControl;

  // The number and the control number as every screen and document spells
  // them (FormatoNumeroDocumento).
  QString TextoNumero() const { return FormatoNumeroDocumento::Texto(PrefijoNumero, Numero); }
  QString TextoNumeroControl() const { return FormatoNumeroDocumento::Texto(PrefijoNumeroControl, NumeroControl); }
};
