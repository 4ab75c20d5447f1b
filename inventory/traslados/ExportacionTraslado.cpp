#include "traslados/ExportacionTraslado.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "estacion/InstanciaDB.h"
#include "nucleo/Core.h"
#include "stock/IngresoDesdeTraslado.h"
#include "traslados/DestinoExternoTraslado.h"

const QString ExportacionTraslado::kVariableIncluirPrecios = QStringLiteral("OPTE_PREC");
const QString ExportacionTraslado::kVariableEliminarPrecios = QStringLiteral("OPTE_PREC2");

namespace {

QString inventarioSesion() {
  const QString inv = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  return inv.isEmpty() ? QStringLiteral("DEF") : inv;
}

QString descripcionEvento(qint32 idTraslado) { return QStringLiteral("Traslado: ") + QString::number(idTraslado); }

// The header of a transfer as the export relies on it.
struct EstadoTraslado {
  bool existe = false;
  QString Inv;
  bool MovimientoRealizado = false;
  bool Anulado = false;
  bool Entregado = false;
  bool Diferido = false;
  QString DBDestino;
};

bool leerEstado(clsDB& db, qint32 idTraslado, EstadoTraslado& e, QString& error) {
  e = EstadoTraslado{};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Inv, MovimientoRealizado, Anulado, Entregado, Diferido, DBDestino FROM "
                                      "TrasladoMercancia WHERE idTraslado = ?"),
                       {idTraslado}, {.soloAvance = true, .avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  if (rs.Eof()) return true;
  e.existe = true;
  e.Inv = rs.Texto(QStringLiteral("Inv"));
  e.MovimientoRealizado = rs.Logico(QStringLiteral("MovimientoRealizado"));
  e.Anulado = rs.Logico(QStringLiteral("Anulado"));
  e.Entregado = rs.Logico(QStringLiteral("Entregado"));
  e.Diferido = rs.Logico(QStringLiteral("Diferido"));
  e.DBDestino = rs.Texto(QStringLiteral("DBDestino")).trimmed();
  return true;
}

// Two stations making the identity at once may each have stored one: every
// station takes the same, the lowest, so one transfer is known by one.
QString instanciaDe(clsDB& db) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT MIN(InstanciaDB) AS InstanciaDB FROM InstanciaDB"),
                  {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("InstanciaDB")).trimmed();
}

}  // namespace

ExportacionTraslado::ExportacionTraslado(clsDB& db) : ExportacionTraslado(db, Opciones{}) {}

ExportacionTraslado::ExportacionTraslado(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

ExportacionTraslado::~ExportacionTraslado() = default;

bool ExportacionTraslado::paso(Paso p) { return !o_.Fallar || o_.Fallar(p); }

QString ExportacionTraslado::InstanciaLocal(clsDB& db) {
  QString id = instanciaDe(db);
  if (!id.isEmpty()) return id;
  if (!InstanciaDB::AsegurarInstanciaDB(db)) return {};
  return instanciaDe(db);
}

void ExportacionTraslado::AnotarFallo(clsDB& db, qint32 idTraslado) {
  RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(kEventoFallido, QStringLiteral("ETRER"),
                                                                   descripcionEvento(idTraslado), idTraslado, {}, 0,
                                                                   &db);
}

ExportacionTraslado::Resultado ExportacionTraslado::fallo(qint32 idTraslado, const QString& motivo) {
  motivo_ = motivo;
  AnotarFallo(db_, idTraslado);
  return Resultado::Fallido;
}

qint32 ExportacionTraslado::ingresoExistente(clsDB& externa, const QString& instancia, qint32 idTraslado) {
  clsRecordset rs;
  if (!externa.AbrirRsParam(rs,
                            QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE InstanciaDBOrigen = ? AND "
                                           "idTrasladoOrigen = ?"),
                            {externa.Sintaxis().ValorStrg(instancia, false), idTraslado},
                            {.soloAvance = true, .avisarError = false}))
    return -1;
  return rs.Eof() ? 0 : qMax(1, rs.Entero(QStringLiteral("idIngreso")));
}

bool ExportacionTraslado::mismosRenglones(clsDB& externa, qint32 idIngreso, qint32 idTraslado, QString& error) {
  // Item, unit, lot and quantity of every line, in one comparable order.
  const auto leer = [](clsDB& db, const QString& sql, qint32 id, const QString& cantidad, QStringList& filas) {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, sql, {id}, {.soloAvance = true, .avisarError = false})) return false;
    for (; !rs.Eof(); rs.MoveNext())
      filas << QStringList{rs.Texto(QStringLiteral("idItem")).trimmed().toUpper(),
                           rs.Texto(QStringLiteral("idUnidad")).trimmed().toUpper(),
                           rs.Texto(QStringLiteral("ItemCapaCodigo")).trimmed().toUpper(),
                           rs.MontoCampo(cantidad).toString()}
                   .join(QChar(0x1f));
    filas.sort();
    return true;
  };
  QStringList aqui, alla;
  if (!leer(db_,
            QStringLiteral("SELECT idItem, idUnidad, ItemCapaCodigo, DiferenciaAjuste FROM MovimientoInventario_A WHERE "
                           "idTraslado = ? AND Tipo = 4"),
            idTraslado, QStringLiteral("DiferenciaAjuste"), aqui) ||
      !leer(externa,
            QStringLiteral("SELECT idItem, idUnidad, ItemCapaCodigo, Cant FROM MovimientoInventario_A WHERE idIngreso = "
                           "? AND Tipo = 0"),
            idIngreso, QStringLiteral("Cant"), alla)) {
    error = QStringLiteral("No se pudieron comparar los renglones del traslado con los de su entrada.");
    return false;
  }
  if (aqui == alla) return true;
  error = QStringLiteral("La base de datos externa ") + dbExterna_ + QStringLiteral(" ya tiene una entrada (número ") +
          QString::number(idIngreso) + QStringLiteral(") del traslado ") + QString::number(idTraslado) +
          QStringLiteral(" de esta base de datos, pero con otros renglones; el número pudo repetirse al restaurar un "
                         "respaldo. El traslado queda pendiente hasta que se revisen ambos documentos.");
  return false;
}

ExportacionTraslado::Resultado ExportacionTraslado::Exportar(qint32 idTraslado, const OpcionesPrecio& precios) {
  motivo_.clear();
  dbExterna_.clear();
  // The claim must commit on its own, after the other database's commit.
  if (db_.NivelTransaccion() > 0) {
    motivo_ = QStringLiteral("El traslado no se puede enviar a la base de datos externa mientras hay otra "
                             "transacción abierta.");
    return Resultado::Fallido;
  }
  const QString inventario = o_.Inventario.isEmpty() ? inventarioSesion() : o_.Inventario;
  const QString numero = QString::number(idTraslado);

  EstadoTraslado estado;
  QString error;
  if (!leerEstado(db_, idTraslado, estado, error))
    return fallo(idTraslado, QStringLiteral("No se pudo leer el traslado ") + numero + QStringLiteral(": ") + error);
  if (!estado.existe) return fallo(idTraslado, QStringLiteral("No se encontró el traslado ") + numero + u'.');
  if (estado.Entregado) return Resultado::YaEntregado;

  const DestinoExternoTraslado::Resultado destino =
      DestinoExternoTraslado::DBExternaDeTraslado(db_, inventario, idTraslado);
  if (!destino.Aceptado) return fallo(idTraslado, destino.Motivo);
  if (destino.DBExterna.isEmpty() && estado.DBDestino.isEmpty()) return Resultado::NadaQueExportar;
  dbExterna_ = destino.DBExterna;
  if (destino.DBExterna.isEmpty() || (!estado.DBDestino.isEmpty() &&
                                      estado.DBDestino.compare(destino.DBExterna, Qt::CaseInsensitive) != 0))
    return fallo(idTraslado, QStringLiteral("El traslado ") + numero + QStringLiteral(" indica la base de datos externa ") +
                                 estado.DBDestino + QStringLiteral(", pero sus renglones van a ") +
                                 (destino.DBExterna.isEmpty() ? QStringLiteral("depósitos de este inventario")
                                                              : destino.DBExterna) +
                                 u'.');
  if (!estado.MovimientoRealizado)
    return fallo(idTraslado, QStringLiteral("El traslado ") + numero + QStringLiteral(" no ha sido validado."));
  if (estado.Anulado) return fallo(idTraslado, QStringLiteral("El traslado ") + numero + QStringLiteral(" está anulado."));
  if (estado.Inv.compare(inventario, Qt::CaseInsensitive) != 0)
    return fallo(idTraslado, QStringLiteral("El traslado ") + numero + QStringLiteral(" es del inventario ") + estado.Inv +
                                 QStringLiteral(" y se trabaja en el inventario ") + inventario + u'.');

  const QString instancia = InstanciaLocal(db_);
  if (instancia.isEmpty())
    return fallo(idTraslado, QStringLiteral("No se pudo leer la identidad de esta base de datos (InstanciaDB)."));

  // The other database on a connection of its own, closed when it goes,
  // or on the caller's, left open.
  std::unique_ptr<clsDB> propia;
  clsDB* externa = nullptr;
  bool abierta = false;
  if (paso(Paso::Conectar)) {
    if (o_.Externa) {
      externa = o_.Externa;
      abierta = true;
    } else if (o_.Abrir) {
      abierta = o_.Abrir(dbExterna_, propia);
    } else {
      std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
      abierta = Core::AbrirDBExterna(propia, sintaxis, dbExterna_, false, false, &db_);
    }
    if (!externa) externa = propia.get();
  }
  if (!abierta || !externa)
    return fallo(idTraslado, QStringLiteral("No se pudo conectar con la base de datos externa ") + dbExterna_ + u'.');
  const QString instanciaExterna = instanciaDe(*externa);
  if (!instanciaExterna.isEmpty() && instanciaExterna.compare(instancia, Qt::CaseInsensitive) == 0)
    return fallo(idTraslado, QStringLiteral("La base de datos externa ") + dbExterna_ +
                                 QStringLiteral(" es esta misma base de datos."));

  qint32 hay = paso(Paso::Buscar) ? ingresoExistente(*externa, instancia, idTraslado) : -1;
  if (hay < 0)
    return fallo(idTraslado, QStringLiteral("No se pudo consultar la base de datos externa ") + dbExterna_ +
                                 QStringLiteral(": ") + externa->UltimoError().text());
  if (hay == 0) {
    // Item copies, the entry and its origin in one transaction there.
    QString motivoIngreso;
    bool hecho = false;
    if (externa->vBeginTrans()) {
      IngresoDesdeTraslado ingreso(db_);
      IngresoDesdeTraslado::Opciones io;
      io.destino = externa;
      io.incluirPrecios = precios.IncluirPrecios;
      io.eliminarPreciosOtroPunto = precios.IncluirPrecios && precios.EliminarPrecios;
      io.esEntrada = true;
      io.registrarOrigen = true;
      io.instanciaOrigen = instancia;
      io.progreso = o_.Progreso;
      QString pedido;
      hecho = ingreso.GenerarIngresoDesdeTraslado(idTraslado, io, pedido);
      if (!hecho) motivoIngreso = ingreso.Error();
      hecho = hecho && paso(Paso::Ingreso) && paso(Paso::ConfirmarRemoto);
      if (hecho) {
        hecho = externa->vCommitTrans(false);
        if (!hecho) motivoIngreso = externa->UltimoError().text();
      } else {
        externa->vRollBackTrans();
      }
    } else {
      motivoIngreso = externa->UltimoError().text();
    }
    if (!hecho) {
      // Another station may have made the entry meanwhile: then only the
      // mark is left to do.
      hay = ingresoExistente(*externa, instancia, idTraslado);
      if (hay <= 0)
        return fallo(idTraslado, QStringLiteral("No se pudo registrar el traslado ") + numero +
                                     QStringLiteral(" en la base de datos externa ") + dbExterna_ +
                                     (motivoIngreso.trimmed().isEmpty() ? QStringLiteral(".")
                                                                        : QStringLiteral(": ") + motivoIngreso));
    } else {
      hay = 0;
    }
  }
  // An entry found there is this transfer's only when it holds its lines: a
  // number given again (a database restored from an older copy) must not
  // mark a transfer whose goods never left for it.
  if (hay > 0 && !mismosRenglones(*externa, hay, idTraslado, error)) return fallo(idTraslado, error);
  externa = nullptr;
  propia.reset();

  // The claim: only the station that turns Entregado on reports the export.
  qint32 marcados = 0;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    marcados = 0;
    if (!paso(Paso::Marcar)) return false;
    // The state the export relied on is part of the claim.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE TrasladoMercancia SET Entregado = ") + s.sTrue() +
                                  QStringLiteral(", RWVS = RWVS + 1 WHERE idTraslado = ? AND Entregado = ") +
                                  s.sFalse() + QStringLiteral(" AND MovimientoRealizado = ") + s.sTrue() +
                                  QStringLiteral(" AND Anulado = ") + s.sFalse(),
                              &marcados, {idTraslado}, {.avisarError = false}))
      return false;
    return paso(Paso::ConfirmarLocal);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    const QString razon = db_.UltimoError().text().trimmed();
    return fallo(idTraslado, QStringLiteral("El traslado ") + numero +
                                 QStringLiteral(" quedó registrado en la base de datos externa ") + dbExterna_ +
                                 QStringLiteral(", pero no se pudo marcar como entregado") +
                                 (razon.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + razon) +
                                 QStringLiteral(" Al enviarlo de nuevo solo se marcará."));
  }
  if (marcados != 1) {
    // Another station marked it, or it was annulled meanwhile.
    EstadoTraslado ahora;
    if (leerEstado(db_, idTraslado, ahora, error) && ahora.Entregado) return Resultado::YaEntregado;
    return fallo(idTraslado, QStringLiteral("El traslado ") + numero +
                                 QStringLiteral(" cambió desde otra estación mientras se enviaba y no se marcó como "
                                                "entregado; su entrada quedó en la base de datos externa ") +
                                 dbExterna_ + u'.');
  }
  RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(kEventoExportado, QStringLiteral("ETROK"),
                                                                   descripcionEvento(idTraslado), idTraslado, {}, 0,
                                                                   &db_);
  return Resultado::Exportado;
}

bool ExportacionTraslado::PendienteDeExportar(clsDB& db, qint32 idTraslado, QString* dbExterna,
                                              const QString& inventario) {
  if (dbExterna) dbExterna->clear();
  EstadoTraslado e;
  QString error;
  if (!leerEstado(db, idTraslado, e, error) || !e.existe || e.Entregado || !e.MovimientoRealizado || e.Anulado)
    return false;
  const DestinoExternoTraslado::Resultado destino = DestinoExternoTraslado::DBExternaDeTraslado(
      db, inventario.isEmpty() ? (e.Inv.isEmpty() ? inventarioSesion() : e.Inv) : inventario, idTraslado);
  // A transfer whose targets do not go together is still pending: sending
  // it tells why it cannot go.
  const QString base = destino.Aceptado && !destino.DBExterna.isEmpty() ? destino.DBExterna : e.DBDestino;
  if (base.isEmpty() && destino.Aceptado) return false;
  if (dbExterna) *dbExterna = base;
  return true;
}

ExportacionTraslado::CasillasPrecio ExportacionTraslado::LeerVariablesPrecio(clsDB& db) {
  CasillasPrecio c;
  qint32 tipo = 0, largo = 0;
  QString texto;
  c.IncluirPrecios = db.Get_Variable(kVariableIncluirPrecios, tipo, texto, largo) ? largo == 1 : true;
  c.EliminarPrecios = db.Get_Variable(kVariableEliminarPrecios, tipo, texto, largo) && largo == 1;
  return c;
}

bool ExportacionTraslado::GuardarVariablesPrecio(clsDB& db, const CasillasPrecio& c) {
  const bool a = db.Set_Variable(kVariableIncluirPrecios, 1, {}, c.IncluirPrecios ? 1 : 0);
  const bool b = db.Set_Variable(kVariableEliminarPrecios, 1, {}, c.EliminarPrecios ? 1 : 0);
  return a && b;
}

ExportacionTraslado::OpcionesPrecio ExportacionTraslado::PreciosDeCasillas(const CasillasPrecio& c) {
  OpcionesPrecio o;
  o.IncluirPrecios = c.IncluirPrecios;
  o.EliminarPrecios = c.IncluirPrecios && c.EliminarPrecios;
  return o;
}
