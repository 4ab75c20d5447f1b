#pragma once
#include <QString>
#include <QtGlobal>

#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"

// One removal of a protected line, kept until the sale is saved as a row of
// RenglonesQuitadosVenta (columns of the same names; RenglonAnulado other
// than 0 is stored as EsAnulacion).
struct RenglonQuitadoVenta {
  QString idItem;
  Monto Cant;
  // PrecioTotalNeto minus DescuentoTotalNeto of the line.
  Monto PrecioTotal;
  QString idUnidad;
  QString AutorizadoPor;
  qint32 idRazon = 0;
  QString Comentarios;
  // Index of the line when it stays in the sale marked removed (an
  // annulment); 0 when the line was deleted.
  qint32 RenglonAnulado = 0;

  // The record of removing `linea`; `indiceAnulado` is its index when it
  // stays in the sale marked removed, 0 when it is deleted.
  static RenglonQuitadoVenta DeLinea(const LineaVenta& linea, const QString& autorizadoPor, qint32 idRazon,
                                     const QString& comentarios, qint32 indiceAnulado) {
    return {linea.idItem, linea.Cant, linea.PrecioTotalNeto - linea.DescuentoTotalNeto, linea.idUnidad,
            autorizadoPor, idRazon, comentarios, indiceAnulado};
  }
};
