#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class clsDB;
class clsTextoPlanoLongitudFija;
class IServicioReportes;

// The item request ticket of the price checker: who asks, at which
// station, for which item, how many, from which warehouse and at which
// price, with a line to sign, composed as fixed-width plain text and
// printed as the sales report of item requests.
class TicketSolicitudItem {
 public:
  static constexpr qint32 kReporte = 76;  // "Ventas - Ticket de Solicitud de Item"
  static inline const QString kTitulo = QStringLiteral("Solicitud de Artículo");

  QString Usuario;
  QString Estacion;
  QString Articulo;     // the code as typed
  QString Descripcion;  // brand and description
  qint32 Cantidad = 1;
  QString Deposito;
  // The selected price row: its price with tax as shown, and its list.
  // No line when the list is empty.
  QString Precio;
  QString Lista;
  QDateTime Fecha;  // the server's

  // The ticket's lines, each cut to the builder's width.
  void Componer(clsTextoPlanoLongitudFija& t) const;
  // Composes and prints it through the report service (the process's
  // unless one is given); false when it was not printed. Never with a
  // transaction open on db.
  bool Imprimir(clsDB& db, int ancho, IServicioReportes* servicio = nullptr) const;
};
