#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The header of a fiscal document. The DAF_ values describe the invoice a
// credit note affects.
struct EncabezadoDocumentoFiscal {
  QString Nombre;
  QString RIF;
  QString Direccion;
  QString Telefono;
  QString Vendedor;
  bool EsDevolucion = false;
  qint32 DAF_Numero = 0;
  QDateTime DAF_Fecha;
  QString DAF_SerialIF;
  QString NumeroOrden;
  QString DireccionClienteCalle;
  QString DireccionClienteComunidad;
  QString DireccionClienteParroquia;
  QString DireccionClienteMunicipio;
  QString DireccionClienteEstado;
  QString DireccionClientePais;
  QString DAF_Prefijo;
  Monto DAF_MontoTotal;
  QString OrdenDeCompra;
};
