#pragma once
// The check-out on the reception's fixture: attentions written directly,
// with helpers that read times alike on both engines.
#include <QDateTime>

#include "../atencion/PruebaAtencion.h"
#include "atenciones/AtencionesClientes.h"
#include "clinica/CobroAtencion.h"

class PruebaCobro : public PruebaAtencion {
 protected:
  CobroAtencion cobro(clsDB& db) {
    return CobroAtencion(db, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("Velmora"));
  }
  // An attention in the list to be settled, attended at 10:00 and sent to
  // be settled at `fin` (NULL for none).
  qint32 porFiniquitar(const char* fin, qint32 idCita = 0) {
    return atencion(QStringLiteral("idCompania, Posicion, FechaHoraEspera, FechaHoraAtendido, FechaHoraPorFacturar, "
                                   "idActividad, idCita"),
                    QStringLiteral("'DEF', 2, '2026-12-31 09:50:00', '2026-12-31 10:00:00', %1, 'CONS', %2")
                        .arg(fin ? QStringLiteral("'%1'").arg(QLatin1String(fin)) : QStringLiteral("NULL"),
                             idCita > 0 ? QString::number(idCita) : QStringLiteral("NULL")));
  }
  qint32 citaAbierta() {
    sql("INSERT INTO tlvCitas (idCompania, idSedeCompania, idCliente, idPaciente, idActividad, FechaInicio, FechaFin, "
        "CitaNoAsistio) VALUES ('DEF', 'PRINCIPAL', 'CLI1', 'PAC1', 'CONS', '2026-12-31 09:30:00', "
        "'2026-12-31 10:00:00', 1)");
    return valor(QStringLiteral("SELECT MAX(idCita) FROM tlvCitas")).toInt();
  }
  // A date and time column as "yyyy-MM-dd hh:mm", NULL as "NULL".
  QString hora(const QString& consulta) {
    const QVariant v = valor(consulta);
    if (v.isNull()) return QStringLiteral("NULL");
    QDateTime t = v.toDateTime();
    if (!t.isValid()) t = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
  qint32 cuantas(const char* tabla) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).toInt();
  }
  // Everything a check-out may write, for all-or-nothing checks.
  QString huella() {
    return (filas(QStringLiteral("SELECT idAtencion, idVenta, idMovimientoCuenta, idServicio, Finiquitado, "
                                 "CumplioCitaOriginal, idCita, FechaHoraPorFacturar FROM AtencionClientePaciente "
                                 "ORDER BY idAtencion")) +
            filas(QStringLiteral("SELECT idCita, CitaFiniquitada, CitaNoAsistio, EsDiario, Notas FROM tlvCitas "
                                 "ORDER BY idCita")))
        .join(u';');
  }
  bool conectar(QSqlDatabase& q) {
    QString nombre, error;
    const bool ok = estacion_.Conectar(q, nombre, error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
};
