/*
 * Keeps a text key of the last line that passed the stock check and lets an identical request
 * through without asking again.
 */
#include "pos/ExistenciaEntradaVenta.h"

#include <QStringList>

#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/AgregadoLineaPos.h"
#include "venta/clsRegistroVenta.h"

bool ExistenciaEntradaVenta::LineaOK(clsRegistroVenta& venta, clsDB& db, const LineaVenta& linea,
                                     const QString& deposito, const QString& inventario, qint32 indiceEditado) {
  if (linea.idItem.isEmpty()) return true;
  // The count of listed lines is part of the key, so adding or removing one forces a new check.
  const QString clave = QStringList{linea.idItem, deposito.isEmpty() ? linea.idDeposito : deposito, linea.idUnidad,
                                    linea.ItemCapaCodigo, linea.Cant.toString(), QString::number(indiceEditado),
                                    QString::number(venta.Renglones().Renglones())}
                            .join(QChar(0x1f));
  if (clave == verificada_) return true;
  // Cleared before asking, so a refused line is checked again next time.
  verificada_.clear();
  if (!AgregadoLineaPos::ExistenciaOK(venta, db, linea, deposito, inventario, indiceEditado, sinAvisos_))
    return false;
  verificada_ = clave;
  return true;
}
