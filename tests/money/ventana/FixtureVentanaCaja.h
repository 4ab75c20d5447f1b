#pragma once
// Registers C1 (this workstation's) and C2 with movements written as the
// test tells: amount, kind, annulled or stamped, of another company.
#include <QString>

#include "../../sales/caja/FixtureCaja.h"

class PruebaVentanaCaja : public PruebaCaja {
 protected:
  struct Mov {
    const char* caja = "C1";
    const char* operacion = "APERTURA";
    const char* monto = "0";
    bool anulado = false;
    int jornada = 0;
    const char* compania = "DEF";
  };
  qint32 mov(const Mov& m) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, Fecha, "
                       "Anulado, idJornada, idFormaDePago) VALUES ('%1', '%2', '%3', 'DEF', %4, '2026-05-01 08:00:00', "
                       "%5, %6, 'N/A')")
            .arg(QLatin1String(m.caja), QLatin1String(m.operacion), QLatin1String(m.compania), QLatin1String(m.monto),
                 QString::number(m.anulado ? 1 : 0), m.jornada ? QString::number(m.jornada) : QStringLiteral("NULL")));
    return valor(QStringLiteral("SELECT MAX(idMovimiento) FROM MovimientoCaja")).toInt();
  }
  // A closed shift of a register; `pendiente` while its bank posting waits.
  qint32 jornada(const char* caja, bool pendiente) {
    sql(QStringLiteral(
            "INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre, MontoCierre, "
            "BancosPendiente) VALUES ('%1', 'DEF', 'DEF', '2026-05-01 08:00:00', '2026-05-01 20:00:00', 150, %2)")
            .arg(QLatin1String(caja), QString::number(pendiente ? 1 : 0)));
    return valor(QStringLiteral("SELECT MAX(idJornada) FROM JornadaCaja")).toInt();
  }
};
