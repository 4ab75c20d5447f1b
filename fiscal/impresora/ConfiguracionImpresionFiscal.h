#pragma once
#include <QString>
#include <QtGlobal>

#include "impresora/TiposImpresoraFiscal.h"
#include "numeros/Monto.h"

// The workstation's fiscal printer settings as printing uses them. They are
// read once per controller (and again after configuring the printer).
struct ConfiguracionImpresionFiscal {
  bool Habilitada = false;
  qint32 Tipo = TipoImpresoraFiscal::kNinguna;
  qint32 Puerto = 1;
  bool Compartir = false;  // this workstation sends its sales to the queue
  bool CierresCaja = false;
  bool OperacionesCaja = false;

  bool ObligarDescripcionCompleta = false;
  bool Cache = true;
  bool Seriales = true;
  bool OptimizarPrecio = false;
  bool Barcode = false;
  qint32 ColumnasDisplay = 20;
  bool IncluirOC = false;
  QString IncluirOCEtiqueta;
  qint32 ImprimirOrdenCompra = -1;

  bool TocarCorrelativo = true;
  bool SolicitarNota = false;

  // ---- the older printer families' sale routines
  // The company currency as the Bematech zero-sale check and its computed
  // rounding need it: amounts closer than MinimoMoneda are equal, and
  // figures are rounded to DecimalesMoneda.
  Monto MinimoMoneda = Monto::desdeDiezmilesimas(100);
  qint32 DecimalesMoneda = 2;
};
