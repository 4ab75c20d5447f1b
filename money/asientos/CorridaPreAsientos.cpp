#include "asientos/CorridaPreAsientos.h"

#include <QVariant>

#include <algorithm>
#include <exception>
#include <utility>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "asientos/BitacoraProceso.h"
#include "asientos/GeneradorPreAsientos.h"
#include "asientos/IObservadorCorridaPreAsientos.h"
#include "asientos/IProgresoPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"

const QString CorridaPreAsientos::kPreguntaGenerar =
    QStringLiteral("¿Seguro desea generar los movimientos de este período?");
const QString CorridaPreAsientos::kTituloConfirmar = QStringLiteral("Confirmar");
const QString CorridaPreAsientos::kTituloIncompletos = QStringLiteral("Datos incompletos");
const QString CorridaPreAsientos::kTextoExito = QStringLiteral("Información de asientos generada con éxito");
const QString CorridaPreAsientos::kTextoFallo = QStringLiteral("No se pudo generar información");
const qint32 CorridaPreAsientos::kFichaCompras = 35;

namespace {

const QString kIniciar = QStringLiteral("Iniciar Transacción");
const QString kEliminar = QStringLiteral("Eliminar datos anteriores");
const QString kEncabezado = QStringLiteral("Preparar nuevo encabezado");
const QString kFiniquitar = QStringLiteral("Finiquitando Transacción");
const QString kCancelar = QStringLiteral("Cancelando Transacción");
const QString kReordenar = QStringLiteral("Reordenando Cronológicamente");

const QString kCondicionPeriodo = QStringLiteral(
    "idCompania = ? AND InstanciaDB = ? AND Anno = ? AND Mes = ? AND Quincena = ?");

QVariantList clavePeriodo(const typePreAsiento& p) {
  return {p.idCompania, p.InstanciaDB, p.Anno, p.Mes, p.Quincena};
}

// One logged step: its text, then its result behind it.
class Paso {
 public:
  Paso(IObservadorCorridaPreAsientos& o, const QString& texto) : o_(o) { o_.AgregarLineaProceso(texto, true, false, false); }
  bool Resultado(bool ok) {
    o_.AgregarLineaProceso(QString(), false, ok, !ok);
    return ok;
  }

 private:
  IObservadorCorridaPreAsientos& o_;
};

}  // namespace

CorridaPreAsientos::CorridaPreAsientos(clsDB& db, const typePreAsiento& periodo, ListaPasosPreAsientos pasos,
                                       PasoReordenarPreAsientos reordenar)
    : db_(db), periodo_(periodo), pasos_(std::move(pasos)), reordenar_(std::move(reordenar)) {}

bool CorridaPreAsientos::ConfirmarGeneracion() {
  return ServicioMensajes::MsgBox(kPreguntaGenerar, vb::YesNo | vb::Question | vb::DefaultButton2,
                                  kTituloConfirmar) == vb::Yes;
}

QString CorridaPreAsientos::ConsultaComprasIncompletas(clsDB& db, const typePreAsiento& periodo) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // A classification left empty is as missing as one never set.
  return s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT C.idCompra, C.Descripcion, C.idProveedor, C.FechaCreacion FROM Compras C WHERE "
                        "(COALESCE(C.TipoHechoEconomicoCompra, '') = '' OR COALESCE(C.SubTipoHechoEconomicoCompra, "
                        "'') = '') AND C.idCompania = ? AND ") +
             GeneradorPreAsientos::CondicionFechasPeriodo(s, QStringLiteral("C.FechaCreacion"), periodo) +
             QStringLiteral(" ORDER BY C.idCompra"));
}

QString CorridaPreAsientos::TextoCompraIncompleta(const QString& idCompra, const QString& descripcion,
                                                  const QString& idProveedor) {
  return QStringLiteral("Se encontró al menos una compra con los datos contables incompletos:\n\nCódigo: ") +
         idCompra + QStringLiteral("\nDescripción: ") + descripcion + QStringLiteral("\nProveedor: ") + idProveedor +
         QStringLiteral("\n\n¿Desea abrir la compra para corregirla?");
}

bool CorridaPreAsientos::VerificarComprasIncompletas(clsDB& db, const typePreAsiento& periodo,
                                                     const AbrirCompra& abrir) {
  const QString sql = ConsultaComprasIncompletas(db, periodo);
  int fallidas = 0;
  for (;;) {
    clsRecordset rs;
    // The database tells the user of the last failure only.
    const bool ultimo = fallidas + 1 >= kIntentosConsultaCompras;
    if (!db.AbrirRsParam(rs, sql, {periodo.idCompania}, {.avisarError = ultimo})) {
      if (++fallidas >= kIntentosConsultaCompras) return false;
      continue;
    }
    fallidas = 0;
    if (rs.Eof()) return true;
    const QString idCompra = rs.Texto(QStringLiteral("idCompra"));
    const QString texto = TextoCompraIncompleta(idCompra, rs.Texto(QStringLiteral("Descripcion")),
                                                rs.Texto(QStringLiteral("idProveedor")));
    rs.Close();
    if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, kTituloIncompletos) != vb::Yes) return false;
    if (abrir) abrir(idCompra);
  }
}

bool CorridaPreAsientos::eliminarPeriodo() {
  const QVariantList clave = clavePeriodo(periodo_);
  // The period row is claimed first, with a write lock a second station on
  // the same period waits behind until this transaction ends: an update of
  // the row when it is there, else its insert (a station that inserted it
  // meanwhile makes the insert wait, then fail; the row is there by then).
  // The row itself stays: taking it away and writing it again would let
  // two stations lock each other out of it.
  const QString reclamo =
      QStringLiteral("UPDATE PreAsientosContables SET Quincena = Quincena WHERE ") + kCondicionPeriodo;
  for (int intento = 0; intento < 2; ++intento) {
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(reclamo, &n, clave, {.avisarError = false})) return false;
    if (n == 1) break;
    if (intento == 1) return false;
    qint32 insertadas = 0;
    if (db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, "
                                            "Quincena) VALUES (?, ?, ?, ?, ?)"),
                             &insertadas, clave, {.avisarError = false}) &&
        insertadas == 1)
      break;
    // On MariaDB a refused insert leaves the transaction usable; SQLite
    // never gets here (its transaction holds the whole database).
    if (db_.TransaccionFallida()) return false;
  }
  // The period's earlier entries, with their lines.
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM PreAsientosContablesDetalle WHERE ") + kCondicionPeriodo,
                              nullptr, clave, {.avisarError = false});
}

bool CorridaPreAsientos::Ejecutar(IObservadorCorridaPreAsientos& o, IProgresoPreAsientos* progreso) {
  // A generation the server undid (a deadlock's victim, a lock waited for
  // in vain) is run again from the start: nothing of it was kept.
  for (int intento = 1;; ++intento) {
    reintentable_ = false;
    if (ejecutarUnaVez(o, progreso)) return true;
    if (!reintentable_ || intento >= clsDB::kIntentosTransaccion) return false;
  }
}

bool CorridaPreAsientos::ejecutarUnaVez(IObservadorCorridaPreAsientos& o, IProgresoPreAsientos* progreso) {
  reordenada_ = false;
  motivo_.clear();
  numeroAsiento_ = 0;
  // Inside a caller's transaction (the run then works on its connection)
  // only what this run opened is ended here.
  const int nivelInicial = db_.NivelTransaccion();
  auto errorBase = [this](const QString& que) {
    motivo_ = que + QStringLiteral(": ") + db_.UltimoError().text().trimmed();
    return false;
  };

  {
    Paso p(o, kIniciar);
    if (!p.Resultado(db_.vBeginTrans())) {
      // Nothing was begun: nothing to roll back.
      errorBase(QStringLiteral("No se pudo iniciar la transacción"));
      return false;
    }
  }

  GeneradorPreAsientos generador(db_, periodo_);
  generador.EstablecerProgreso(progreso);
  bool ok;
  {
    Paso p(o, kEliminar);
    ok = p.Resultado(eliminarPeriodo() || errorBase(QStringLiteral("No se pudo eliminar el período anterior")));
  }
  if (ok) {
    o.ProgresoGeneral(1, kMaximoProgresoGeneral);
    // The claim wrote the period's row or found it: the new generation
    // hangs from it.
    Paso p(o, kEncabezado);
    ok = p.Resultado(true);
  }
  if (ok) o.ProgresoGeneral(2, kMaximoProgresoGeneral);
  qint32 posicion = 2;
  for (size_t i = 0; ok && i < pasos_.size(); ++i) {
    const PasoPreAsientos& paso = pasos_[i];
    Paso p(o, paso.Texto);
    bool hecho = false;
    try {
      hecho = paso.Ejecutar && paso.Ejecutar(generador, numeroAsiento_);
    } catch (const std::exception& e) {
      generador.Progreso().ApagarProgreso();
      motivo_ = QString::fromUtf8(e.what());
    }
    // A step that says it succeeded while one of its statements doomed the
    // transaction failed all the same.
    if (hecho && db_.TransaccionFallida()) {
      hecho = false;
      errorBase(paso.Texto);
    }
    if (!hecho && motivo_.isEmpty())
      motivo_ = generador.Motivo().isEmpty() ? paso.Texto : paso.Texto + QStringLiteral(": ") + generador.Motivo();
    ok = p.Resultado(hecho);
    if (ok) o.ProgresoGeneral(std::min(++posicion, kMaximoProgresoGeneral), kMaximoProgresoGeneral);
  }

  // The entries the balancing could not square are listed and counted, for
  // the accountant to look at; they are kept as generated.
  const QList<GeneradorPreAsientos::AsientoDescuadrado> descuadrados =
      ok ? generador.AsientosDescuadrados() : QList<GeneradorPreAsientos::AsientoDescuadrado>();
  if (!descuadrados.isEmpty()) {
    const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
    const QString salto = BitacoraProceso::kSaltoLinea;
    o.AgregarLineaProceso(salto + QStringLiteral("Asientos descuadrados: %1").arg(descuadrados.size()), false, false,
                          false);
    for (const GeneradorPreAsientos::AsientoDescuadrado& d : descuadrados)
      o.AgregarLineaProceso(salto + QStringLiteral("Asiento %1, diferencia %2: %3")
                                        .arg(QString::number(d.NumeroAsiento),
                                             monedas ? monedas->Formato(d.Diferencia) : d.Diferencia.aTextoLocal(),
                                             d.Motivo),
                            false, false, false);
  }

  if (ok) {
    Paso p(o, kFiniquitar);
    ok = p.Resultado(db_.vCommitTrans(false) || errorBase(QStringLiteral("No se pudo confirmar la transacción")));
    if (!ok && db_.NivelTransaccion() == nivelInicial) {
      // The commit's failure ended the transaction already.
      Paso c(o, kCancelar);
      c.Resultado(true);
      return false;
    }
  }
  if (!ok) {
    Paso p(o, kCancelar);
    reintentable_ = nivelInicial == 0 && db_.TransaccionRepetible();
    if (db_.NivelTransaccion() > nivelInicial) db_.vRollBackTrans();
    p.Resultado(true);
    return false;
  }

  {
    Paso p(o, kReordenar);
    bool hecho = false;
    try {
      hecho = reordenar_ && reordenar_(generador);
    } catch (const std::exception& e) {
      motivo_ = QString::fromUtf8(e.what());
    }
    // A renumbering that left a transaction open is undone.
    while (db_.NivelTransaccion() > nivelInicial) {
      db_.vRollBackTrans();
      hecho = false;
    }
    if (!hecho && motivo_.isEmpty()) motivo_ = generador.Motivo();
    reordenada_ = p.Resultado(hecho);
  }
  o.ProgresoGeneral(kMaximoProgresoGeneral, kMaximoProgresoGeneral);
  return true;
}
