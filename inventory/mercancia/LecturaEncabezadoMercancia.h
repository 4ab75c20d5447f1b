#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "mercancia/EncabezadoMercanciaLeido.h"

class clsDB;

// Reads a stored goods entry (IngresoMercancia) or exit (EgresoMercancia)
// and the purchase linked to it, with bound values.
class LecturaEncabezadoMercancia {
 public:
  static QString Tabla(bool entrada);
  static QString Clave(bool entrada);

  // False, the record untouched, when the document is not there or the
  // query failed (error says which).
  static bool Leer(clsDB& db, bool entrada, qint32 id, EncabezadoMercanciaLeido& encabezado, QString& error);
  // The purchase ComprasInventario ties to the document, else the one whose
  // idEntrada (idSalida for an exit) points to it; 0 for none.
  static qint32 CompraVinculada(clsDB& db, bool entrada, qint32 id);

  // What a new goods document takes from the purchase it is opened for.
  struct CompraOrigen {
    qint32 idCompra = 0;
    QString idProveedor;
    QString Documento;
    QString NumeroControl;
    QString NumeroPedido;
    QDateTime FechaFactura;
    QDateTime Vencimiento;
  };
  // False when the purchase is not there (the new document stays unfilled).
  static bool LeerCompraOrigen(clsDB& db, qint32 idCompra, CompraOrigen& compra);
};
