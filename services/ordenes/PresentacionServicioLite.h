#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
struct typeDatosServicio;
struct typeLineaServicio;

// What the simplified order window writes into its labels and lists, worked
// out from the order, its lines and the database: the three columns of a
// service line's item, the caption over the service list, the invoice text
// of an invoiced order, the customer's name and patients, and the header
// of a new order.
class PresentacionServicioLite {
 public:
  // The three blocks of a service line's item: the code over the amount
  // with tax, the description (with the quantity when it is not 1) and the
  // servers of the line.
  struct ElementoServicio {
    QString Codigo;
    QString Descripcion;
    QString Detalle;
  };

  static ElementoServicio Elemento(const typeLineaServicio& linea);
  // " (" quantity ")" when the quantity is not 1, else empty.
  static QString TextoCantidad(const Monto& cant);
  // The servers of the line, each with its role in parentheses.
  static QString DetallePersonal(const typeLineaServicio& linea);
  // The caption over the list: singular for exactly one service line,
  // otherwise the plural with the number of every line of the order.
  static QString TituloServicios(qint32 renglonesServicios, qint32 renglones);

  // "Servicio finiquitado con la factura ..." (or "... con la venta n" when
  // the sale has no invoice document) for an order invoiced whole; empty
  // otherwise.
  static QString TextoFacturado(clsDB& db, const typeDatosServicio& datos);

  // The customer's name; false when the customer does not exist or could
  // not be read (error tells which).
  static bool NombreCliente(clsDB& db, const QString& idCliente, QString& nombre, bool* error = nullptr);
  static QStringList PacientesCliente(clsDB& db, const QString& idCliente);

  // The reference of a new order: the patient chosen (first 25
  // characters), else the served-party word in parentheses.
  static QString Referencia(const QString& actorServicio, const QString& paciente);
  // The header a new order is saved with: customer, patient, description,
  // creation time and day code; nothing else.
  static void EncabezadoNuevo(typeDatosServicio& datos, const QString& idCliente, const QString& paciente,
                              const QString& descripcion, const QString& actorServicio, const QDateTime& ahora,
                              qint32 codigoDia);
};
