/*
 * Keeps the tables of one ambient in memory with a position and a disc state for each, and writes
 * rearranged positions back. Cargar comes first: it sets the ambient, reads the tables, places
 * those without coordinates in rows and then applies the open accounts. ActualizarEstados later
 * repeats only the accounts step with the query Cargar kept. GuardarPosiciones and Restablecer
 * change the database but not the loaded list, so the new places appear after another Cargar.
 */
#include "restaurante/MapaMesas.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"

MapaMesas::MapaMesas(qint32 resTamanoMesa) : tamano_(TamanoModo(resTamanoMesa)) {}

// The values are width, height, picture offset and row threshold. Since a row wraps once its count
// passes the threshold, large buttons stand 6 to a row and medium ones 10.
MapaMesas::Tamano MapaMesas::TamanoModo(qint32 resTamanoMesa) {
  if (resTamanoMesa == 1) return {104, 96, 5, 5};
  return {70, 64, 0, 9};
}

int MapaMesas::Ajustar(int v) {
  if (v <= 0 || v % kPaso == 0) return v;
  // Integer division drops the remainder before the step is added: 12 gives 2, then 3 steps, so
  // 15.
  return (v / kPaso + 1) * kPaso;
}

QString MapaMesas::Etiqueta(const QString& idMesa) {
  bool numero = false;
  const qlonglong n = idMesa.trimmed().toLongLong(&numero);
  // "A1" is not a number and comes back untouched, with its blanks if it has some.
  return numero ? QString::number(n) : idMesa;
}

int MapaMesas::Indice(const QString& idMesa) const {
  for (size_t i = 0; i < mesas_.size(); ++i)
    if (mesas_[i].idMesa.compare(idMesa, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

// Hands out the current place and then advances. With medium buttons a row runs from x 5 to x 635;
// the next call starts at x 5 again, 64 lower.
QPoint MapaMesas::siguientePosicion() {
  const QPoint p = cursor_;
  cursor_.rx() += tamano_.Ancho;
  if (++enFila_ > tamano_.Umbral) {
    enFila_ = 0;
    cursor_.rx() = kMargen;
    cursor_.ry() += tamano_.Alto;
  }
  return p;
}

// The extent must grow with each table placed, because Cargar starts the automatic rows from it.
void MapaMesas::ubicar(Mesa m) {
  extension_.setX(std::max(extension_.x(), m.Posicion.x() + tamano_.Ancho));
  extension_.setY(std::max(extension_.y(), m.Posicion.y() + tamano_.Alto));
  mesas_.push_back(std::move(m));
}

bool MapaMesas::Cargar(clsDB& db, const QString& ambiente, const QString& sqlCuentas, const QString& mesero,
                       const std::vector<CuentaMesa>* cuentas) {
  ambiente_ = ambiente;
  mesas_.clear();
  cursor_ = {kMargen, kMargen};
  enFila_ = 0;
  extension_ = {};
  // An empty ambient leaves an empty map, and the accounts query and waiter of the previous load
  // stay in place.
  if (ambiente.isEmpty()) return true;
  if (!sqlCuentas.isEmpty()) sqlCuentas_ = sqlCuentas;
  mesero_ = mesero;
  // One reading, placed tables first, so the automatic rows start below
  // the lowest placed one.
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT idMesa, Activa, X, Y, CASE WHEN X IS NULL OR Y IS NULL THEN 1 ELSE 0 END AS "
                                 "Automatica FROM Mesas WHERE idAmbiente = ") +
                      db.Sintaxis().Strg(ambiente, false) + QStringLiteral(" ORDER BY Automatica, idMesa"),
                  {.soloAvance = true}))
    return false;
  bool enFilas = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Mesa m;
    m.idMesa = rs.Texto(QStringLiteral("idMesa"));
    m.Activa = rs.Logico(QStringLiteral("Activa"));
    m.Estado = m.Activa ? Libre : Inactiva;
    if (rs.Entero(QStringLiteral("Automatica")) != 0) {
      // Runs once, at the first table without a place. If the lowest placed medium button is at y
      // 100, its bottom edge is 164 and the rows begin at 169; with no placed table they begin at
      // 5.
      if (!enFilas) cursor_ = {kMargen, extension_.y() + kMargen};
      enFilas = true;
      m.Posicion = siguientePosicion();
    } else {
      m.Posicion = QPoint(rs.Entero(QStringLiteral("X")), rs.Entero(QStringLiteral("Y")));
    }
    ubicar(std::move(m));
  }
  rs.Close();
  if (cuentas) {
    aplicarCuentas(*cuentas);
    return true;
  }
  return ActualizarEstados(db);
}

bool MapaMesas::ActualizarEstados(clsDB& db) {
  if (sqlCuentas_.isEmpty()) return true;
  clsRecordset rs;
  if (!db.AbrirRs(rs, sqlCuentas_, {.soloAvance = true})) return false;
  // The rows are gathered first and applied together, so a query that cannot be opened leaves the
  // discs as they were.
  std::vector<CuentaMesa> cuentas;
  for (; !rs.Eof(); rs.MoveNext())
    cuentas.push_back({rs.Texto(QStringLiteral("Mesa")), rs.Texto(QStringLiteral("idUsuario")),
                       !rs.Texto(QStringLiteral("SerialIFProforma")).isEmpty()});
  aplicarCuentas(cuentas);
  return true;
}

void MapaMesas::aplicarCuentas(const std::vector<CuentaMesa>& cuentas) {
  // A table whose account was paid or moved since the last reading is free
  // again: every disc starts from its table's own state.
  for (Mesa& m : mesas_) m.Estado = m.Activa ? Libre : Inactiva;
  for (const CuentaMesa& c : cuentas) {
    if (c.Mesa.isEmpty()) continue;
    const int i = Indice(c.Mesa);
    if (i < 0) continue;
    const bool delMesero = !mesero_.isEmpty() && c.idUsuario.compare(mesero_, Qt::CaseInsensitive) == 0;
    // An account starts as occupied. Without a pro-forma it turns into the waiter's own if the
    // user matches; with one it shows as pro-forma when no waiter is set or the account is the
    // waiter's, and another waiter's stays occupied.
    MapaMesas::Estado e = Ocupada;
    if (!c.Proforma) {
      if (delMesero) e = Propia;
    } else if (mesero_.isEmpty() || delMesero) {
      e = Proforma;
    }
    mesas_[static_cast<size_t>(i)].Estado = e;
  }
}

bool MapaMesas::GuardarPosiciones(clsDB& db, const std::vector<std::pair<QString, QPoint>>& posiciones,
                                  QString& razon) {
  razon.clear();
  const QString sql = QStringLiteral("UPDATE Mesas SET X = ?, Y = ? WHERE idAmbiente = ? AND idMesa = ?");
  bool sinEvento = false;
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    // Cleared at the start of the body too, so the reason given at the end belongs to its latest
    // run.
    sinEvento = false;
    for (const auto& [mesa, p] : posiciones) {
      const int x = Ajustar(p.x());
      const int y = Ajustar(p.y());
      // A place off the map is no place: the table goes back to the rows.
      const bool fuera = x < 0 || x > kLimite || y < 0 || y > kLimite;
      if (!db.EjecutarSQLParam(sql, nullptr,
                               {fuera ? QVariant() : QVariant(x), fuera ? QVariant() : QVariant(y), ambiente_, mesa},
                               {.avisarError = false}))
        return false;
    }
    // Who rearranged the ambient's map, written with the places.
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoMapa, QString::fromLatin1(kEventoMapa),
                                                         QStringLiteral("Mapa de mesas: ") + ambiente_, 0, ambiente_,
                                                         0, &db)) {
      sinEvento = true;
      return false;
    }
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  razon = sinEvento ? QStringLiteral("No se pudo registrar el evento del mapa de mesas") : db.UltimoError().text();
  return false;
}

bool MapaMesas::Restablecer(clsDB& db, QString& razon) {
  razon.clear();
  if (db.EjecutarSQLParam(QStringLiteral("UPDATE Mesas SET X = NULL, Y = NULL WHERE idAmbiente = ?"), nullptr,
                          {ambiente_}, {.avisarError = false}))
    return true;
  razon = db.UltimoError().text();
  return false;
}
