#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Sends committed kitchen tickets to their kitchen areas. Each ticket has
// one mark per area (Comandas_Areas), written with the ticket in the save
// that made it. A print takes each pending mark by one conditional update
// (pending, or taken by a station more than two minutes ago and taken as
// lost), so two stations sending the same sale's tickets print each area
// once; then it sends the job and marks the area printed, or hands it back
// as pending when the job failed. A failed area never stops the others and
// is sent again by the next save of the sale and by the refresh of the
// station that made the ticket. Never inside a transaction: a ticket is
// printed only once the save that made it has committed.
class ImpresionComandas {
 public:
  // Marks are taken as lost after this many seconds.
  static constexpr int kSegundosReclamo = 120;
  enum EstadoArea : int { Pendiente = 0, Reclamada = 1, Impresa = 2, SinImpresion = 3 };

  // In the save's transaction: the marks of ticket idComanda, one per area
  // of its lines (the lines already carry the ticket's number).
  static bool CrearMarcas(clsDB& db, qint32 idComanda, QString& razon);

  // Every pending area of the sale's tickets. False with the reason of the
  // first area that could not be printed (the others are still tried).
  // `estacion` is the station that takes the marks.
  static bool ImprimirComandasVenta(clsDB& db, qint32 idVenta, QString& razon, const QString& estacion = {});
  // After the save that made ticket idComanda: the pending areas of its
  // sale's tickets, so what failed before goes out with it.
  static bool ImprimirComanda(clsDB& db, qint32 idComanda, QString& razon, const QString& estacion = {});
  // The pending areas of the tickets made at station `estacion` (the
  // refresh of the station that made them sends what failed before).
  static bool ImprimirPendientesEstacion(clsDB& db, const QString& estacion, QString& razon);
};
