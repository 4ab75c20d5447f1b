#include "restaurante/ImpresionComandas.h"

#include <QDateTime>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "restaurante/ComandaCocina.h"
#include "restaurante/IImpresoraComandas.h"

namespace {

QString enTransaccion() {
  return QStringLiteral("Las comandas se imprimen sólo después de guardar la venta");
}

// One pending mark as read, before it is taken.
struct Marca {
  qint32 idComanda = 0;
  qint32 idVenta = 0;
  bool anulacion = false;
  bool noImprime = false;
  bool todo = false;
  QString area, impresora, plantilla;
  QString ambiente, mesa, mesero;
  QDateTime creada;
};

// The station as stored: never NULL, so the checks on it compare.
QVariant quien(const QString& estacion) { return estacion.isNull() ? QString(QLatin1String("")) : estacion; }

// Server time as the marks store it: the same text on both engines, so a
// stored time compares with a bound one.
QString textoHora(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QDateTime leerHora(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  QString t = v.toString().trimmed();
  t.replace(QLatin1Char(' '), QLatin1Char('T'));
  return QDateTime::fromString(t.left(19), Qt::ISODate);
}

// The pending marks (or those taken too long ago) that `filtro` selects,
// with the server's time of the read.
bool leerMarcas(clsDB& db, const QString& filtro, const QVariant& valor, std::vector<Marca>& marcas,
                QDateTime& ahora, QString& razon) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString sql =
      QStringLiteral("SELECT CA.idComanda, C.idVenta, C.EsAnulacion, CA.idAreaComanda, A.NoImprime, "
                     "A.ImprimirTodoSiempre, A.UbicacionImpresora, A.UbicacionPlantilla, CA.Estado, CA.ReclamadoEn, "
                     "C.FechaCreacion, V.Ambiente, AM.Descripcion AS NombreAmbiente, V.Mesa, V.idUsuario, P.Nombre AS "
                     "NombreMesero, ") +
      s.AhoraServidor() +
      QStringLiteral(" AS Ahora FROM Comandas_Areas CA INNER JOIN Comandas C ON C.idComanda = CA.idComanda INNER "
                     "JOIN AreasComanda A ON A.idAreaComanda = CA.idAreaComanda LEFT JOIN Ventas V ON V.idVenta = C.idVenta "
                     "LEFT JOIN Ambientes AM ON AM.idAmbiente = V.Ambiente LEFT JOIN Personal P ON P.idPersonal = V.idUsuario "
                     "WHERE ") +
      filtro + QStringLiteral(" AND CA.Estado IN (0, 1) ORDER BY CA.idComanda, CA.idAreaComanda");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {valor}, {.soloAvance = true, .avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    ahora = leerHora(rs.Valor(QStringLiteral("Ahora")));
    // A mark another station holds, and not for too long, is its own.
    if (rs.Entero(QStringLiteral("Estado")) == ImpresionComandas::Reclamada &&
        leerHora(rs.Valor(QStringLiteral("ReclamadoEn"))).secsTo(ahora) <= ImpresionComandas::kSegundosReclamo)
      continue;
    Marca m;
    m.idComanda = rs.Entero(QStringLiteral("idComanda"));
    m.idVenta = rs.Entero(QStringLiteral("idVenta"));
    m.anulacion = rs.Logico(QStringLiteral("EsAnulacion"));
    m.area = rs.Texto(QStringLiteral("idAreaComanda"));
    m.noImprime = rs.Logico(QStringLiteral("NoImprime"));
    m.todo = rs.Logico(QStringLiteral("ImprimirTodoSiempre"));
    m.impresora = rs.Texto(QStringLiteral("UbicacionImpresora"));
    m.plantilla = rs.Texto(QStringLiteral("UbicacionPlantilla"));
    m.mesa = rs.Texto(QStringLiteral("Mesa"));
    // The kitchen knows the ambient by its name (the code stands in for
    // an ambient without one).
    m.ambiente = rs.Texto(QStringLiteral("NombreAmbiente")).trimmed();
    if (m.ambiente.isEmpty()) m.ambiente = rs.Texto(QStringLiteral("Ambiente"));
    // The kitchen knows its waiters by name; the code stands in for a
    // waiter without one.
    m.mesero = rs.Texto(QStringLiteral("NombreMesero")).trimmed();
    if (m.mesero.isEmpty()) m.mesero = rs.Texto(QStringLiteral("idUsuario"));
    m.creada = leerHora(rs.Valor(QStringLiteral("FechaCreacion")));
    marcas.push_back(std::move(m));
  }
  return true;
}

// Takes a mark for this station: pending, or taken more than two minutes
// ago. Exactly one row, or another station has it.
bool reclamar(clsDB& db, const Marca& m, const QString& estacion, const QDateTime& ahora, int estado) {
  qint32 n = 0;
  const bool ok =
      db.SentenciaReutilizableSilenciosa(
            QStringLiteral("UPDATE Comandas_Areas SET Estado = ?, Estacion = ?, ReclamadoEn = ? WHERE idComanda = ? "
                           "AND idAreaComanda = ? AND (Estado = 0 OR (Estado = 1 AND ReclamadoEn < ?))"))
          .Ejecutar({estado, quien(estacion), textoHora(ahora), m.idComanda, m.area,
                     textoHora(ahora.addSecs(-ImpresionComandas::kSegundosReclamo))},
                    &n);
  return ok && n == 1;
}

// The lines of the sales' tickets by ticket and area, read once for every
// mark taken: a line sent by ticket T (or annulled by it) to area A goes on
// T's print at A; an area that receives the whole account gets, on its
// prints of new tickets, every live line of the sale that was sent to it.
// A line bound for no area (the service charge) reaches no kitchen.
using RenglonesPorVentaArea = std::map<std::pair<qint32, QString>, std::vector<ComandaCocina::Renglon>>;
bool leerRenglones(clsDB& db, const std::vector<qint32>& ventas,
                   std::map<std::pair<qint32, QString>, std::vector<ComandaCocina::Renglon>>& porComandaArea,
                   RenglonesPorVentaArea& vivosVenta, QString& razon) {
  QString lista;
  QVariantList valores;
  for (qint32 v : ventas) {
    lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    valores.push_back(v);
  }
  const QString sql =
      QStringLiteral("SELECT M.idVenta, M.idMovimientoInventario, M.idItem, M.Cant, M.Quitado, M.idComanda, "
                     "M.idComandaAnulacion, M.TieneDescripcionPersonal, M.DescripcionPersonal, I.Descripcion, "
                     "D.idAreaComanda FROM MovimientoInventario_A M LEFT JOIN "
                     "MovimientoInventario_A_ComanderasDestino D ON D.idMovimientoInventario = "
                     "M.idMovimientoInventario LEFT JOIN Items I ON I.idItem = M.idItem WHERE M.idVenta IN (") +
      lista + QStringLiteral(") ORDER BY M.idMovimientoInventario, D.idAreaComanda");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    ComandaCocina::Renglon r;
    r.idMovimientoInventario = rs.Entero(QStringLiteral("idMovimientoInventario"));
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.Descripcion = rs.Logico(QStringLiteral("TieneDescripcionPersonal"))
                        ? rs.Texto(QStringLiteral("DescripcionPersonal"))
                        : rs.Texto(QStringLiteral("Descripcion"));
    r.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    const bool quitado = rs.Logico(QStringLiteral("Quitado"));
    if (rs.EsNulo(QStringLiteral("idAreaComanda"))) continue;
    // A line is on the ticket that sent it and, once taken back (removed,
    // or its whole account annulled), on the annulment ticket.
    const QString area = rs.Texto(QStringLiteral("idAreaComanda"));
    const qint32 enviada = quitado ? 0 : rs.Entero(QStringLiteral("idComanda"));
    if (enviada > 0) vivosVenta[{rs.Entero(QStringLiteral("idVenta")), area}].push_back(r);
    const qint32 anulada = rs.EsNulo(QStringLiteral("idComandaAnulacion"))
                               ? 0
                               : rs.Entero(QStringLiteral("idComandaAnulacion"));
    if (enviada > 0) porComandaArea[{enviada, area}].push_back(r);
    if (anulada > 0) porComandaArea[{anulada, area}].push_back(r);
  }
  return true;
}

bool imprimirMarcas(clsDB& db, const QString& filtro, const QVariant& valor, const QString& estacion,
                    QString& razon) {
  razon.clear();
  if (db.NivelTransaccion() > 0) {
    razon = enTransaccion();
    return false;
  }
  std::vector<Marca> marcas;
  QDateTime ahora;
  if (!leerMarcas(db, filtro, valor, marcas, ahora, razon)) return false;
  if (marcas.empty()) return true;
  bool ok = true;
  auto fallo = [&](const QString& porQue) {
    if (ok) razon = porQue;
    ok = false;
  };
  // Taken first, so the lines are read only for what this station prints.
  std::vector<const Marca*> tomadas;
  std::vector<qint32> ventas;
  for (const Marca& m : marcas) {
    if (m.noImprime) {
      // An area that never prints is done once taken.
      reclamar(db, m, estacion, ahora, ImpresionComandas::SinImpresion);
      continue;
    }
    if (!reclamar(db, m, estacion, ahora, ImpresionComandas::Reclamada)) continue;
    tomadas.push_back(&m);
    if (std::find(ventas.begin(), ventas.end(), m.idVenta) == ventas.end()) ventas.push_back(m.idVenta);
  }
  if (tomadas.empty()) return true;
  std::map<std::pair<qint32, QString>, std::vector<ComandaCocina::Renglon>> porComandaArea;
  RenglonesPorVentaArea vivos;
  const bool leidos = leerRenglones(db, ventas, porComandaArea, vivos, razon);
  if (!leidos) ok = false;
  auto impresora = Servicio<IImpresoraComandas>();
  std::map<qint32, qint32> impresasPorComanda;
  for (const Marca* m : tomadas) {
    bool impresa = false;
    if (leidos) {
      ComandaCocina c;
      c.idComanda = m->idComanda;
      c.idVenta = m->idVenta;
      c.EsAnulacion = m->anulacion;
      c.CuentaCompleta = m->todo && !m->anulacion;
      c.idAreaComanda = m->area;
      c.Ambiente = m->ambiente;
      c.Mesa = m->mesa;
      c.Mesero = m->mesero;
      c.Creada = m->creada;
      c.UbicacionImpresora = m->impresora;
      c.UbicacionPlantilla = m->plantilla;
      c.Renglones = c.CuentaCompleta ? vivos[{m->idVenta, m->area}] : porComandaArea[{m->idComanda, m->area}];
      QString porQue;
      impresa = impresora->Imprimir(c, porQue);
      if (!impresa) fallo(porQue.isEmpty() ? QStringLiteral("No se pudo imprimir la comanda %1 en %2")
                                                 .arg(QString::number(m->idComanda), m->area)
                                           : porQue);
    }
    qint32 n = 0;
    if (impresa) {
      // Printed: only while this station still holds the mark.
      if (!db.SentenciaReutilizableSilenciosa(
                   QStringLiteral("UPDATE Comandas_Areas SET Estado = 2, NumeroImpresiones = NumeroImpresiones + 1 "
                                  "WHERE idComanda = ? AND idAreaComanda = ? AND Estado = 1 AND Estacion = ?"))
               .Ejecutar({m->idComanda, m->area, quien(estacion)}, &n) ||
          n != 1) {
        fallo(QStringLiteral("No se pudo anotar la impresión de la comanda %1 en %2")
                  .arg(QString::number(m->idComanda), m->area));
        continue;
      }
      ++impresasPorComanda[m->idComanda];
    } else {
      // Handed back: the next save, or this station's refresh, sends it.
      db.EjecutarSQLParam(QStringLiteral("UPDATE Comandas_Areas SET Estado = 0, Estacion = NULL, ReclamadoEn = NULL "
                                         "WHERE idComanda = ? AND idAreaComanda = ? AND Estado = 1 AND Estacion = ?"),
                          &n, {m->idComanda, m->area, quien(estacion)}, {.avisarError = false});
    }
  }
  // The ticket's count of area prints, once per ticket.
  for (const auto& [comanda, veces] : impresasPorComanda)
    db.SentenciaReutilizableSilenciosa(
          QStringLiteral("UPDATE Comandas SET NumeroImpresiones = NumeroImpresiones + ? WHERE idComanda = ?"))
        .Ejecutar({veces, comanda});
  return ok;
}

}  // namespace

bool ImpresionComandas::CrearMarcas(clsDB& db, qint32 idComanda, QString& razon) {
  if (db.EjecutarSQLParam(
          QStringLiteral("INSERT INTO Comandas_Areas (idComanda, idAreaComanda, Estado, NumeroImpresiones) SELECT "
                         "DISTINCT ?, D.idAreaComanda, 0, 0 FROM MovimientoInventario_A M INNER JOIN "
                         "MovimientoInventario_A_ComanderasDestino D ON D.idMovimientoInventario = "
                         "M.idMovimientoInventario WHERE M.idComanda = ? OR M.idComandaAnulacion = ?"),
          nullptr, {idComanda, idComanda, idComanda}, {.avisarError = false}))
    return true;
  razon = QStringLiteral("No se pudo anotar las áreas de la comanda %1: ").arg(idComanda) + db.UltimoError().text();
  return false;
}

bool ImpresionComandas::ImprimirComandasVenta(clsDB& db, qint32 idVenta, QString& razon, const QString& estacion) {
  return imprimirMarcas(db, QStringLiteral("C.idVenta = ?"), idVenta, estacion, razon);
}

bool ImpresionComandas::ImprimirComanda(clsDB& db, qint32 idComanda, QString& razon, const QString& estacion) {
  return imprimirMarcas(db, QStringLiteral("C.idVenta = (SELECT X.idVenta FROM Comandas X WHERE X.idComanda = ?)"),
                        idComanda, estacion, razon);
}

bool ImpresionComandas::ImprimirPendientesEstacion(clsDB& db, const QString& estacion, QString& razon) {
  return imprimirMarcas(db, QStringLiteral("C.Estacion = ?"), quien(estacion), estacion, razon);
}
