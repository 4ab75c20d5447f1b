#include "seriales/basSeriales.h"

#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <vector>

#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "dialogos/DialogosInstalados.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "seriales/DocumentoSerial.h"
#include "stock/ContextoAjusteSistema.h"
#include "traslados/PosteoTraslado.h"

namespace {

// -1 not read yet, else the answer.
std::atomic<int> permisosExcepcion{-1};

const QString kVariablePermisosExcepcion = QStringLiteral("SERPERXS");
constexpr qint32 kPermisoTrasladoAutomatico = 1603;

QString inventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

// A ledger row counts while it is valid and not voided; a row whose void
// flag was never written is not voided.
QString vigente(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("MI.Valido = ") + s.sTrue() + QStringLiteral(" AND (MI.Anulado IS NULL OR MI.Anulado <> ") +
         s.sTrue() + QStringLiteral(")");
}

// The serial as typed, or a stored serial whose first alternate it is.
const QString kSerialOAlterno = QStringLiteral(
    "(MISE.Serial = ? OR MISE.Serial IN (SELECT ISE.Serial FROM InfoSeriales ISE WHERE ISE.Alterno01 = ? AND "
    "ISE.NumeroAlternos > 0))");

// A transfer into another database keeps "database:warehouse"; only the
// warehouse is a warehouse of this one.
QString depositoLeido(const QString& d) {
  const auto dos = d.indexOf(u':');
  return dos < 0 ? d : d.mid(dos + 1);
}

bool esEntradaODevolucion(qint32 tipo, const Monto& cant) {
  return tipo == DocumentoSerial::kEntrada || (tipo == DocumentoSerial::kVenta && cant < Monto());
}

struct FilaDisponible {
  Monto Cant;
  qint32 idMovimiento = 0;
  qint32 Tipo = 0;
  QString DepositoActual;
  qint32 idCiclo = 0;  // 0 while open
};

// The serial's valid entries, exits and sales of the item in the
// inventory, newest first; a tie in date goes to the later ledger row.
bool leerMovimientos(clsDB& db, const QString& serial, const QString& idItem, std::vector<FilaDisponible>& filas) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsSentenciaPreparada& q = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("SELECT MI.Cant, MI.idMovimientoInventario, MI.Tipo, MISE.DepositoActual, MISE.idCiclo "
                     "FROM MovimientoInventario_A MI INNER JOIN MovimientoInventario_Seriales_A MISE ON "
                     "MI.idMovimientoInventario = MISE.idMovimientoInventario "
                     "WHERE MI.Inv = ? AND MISE.Serial = ? AND MISE.idItemCompuesto = ? AND MI.Tipo IN (0, 1, 2) AND ") +
      vigente(s) + QStringLiteral(" ORDER BY MI.Fecha DESC, MI.idMovimientoInventario DESC"));
  return q.Recorrer({s.ValorStrg(inventarioActual(), false), s.ValorStrg(serial, false), s.ValorStrg(idItem, false)},
                    [&](const QSqlQuery& r) {
                      FilaDisponible f;
                      f.Cant = clsRecordset::MontoDe(r.value(0));
                      f.idMovimiento = clsRecordset::EnteroDe(r.value(1));
                      f.Tipo = clsRecordset::EnteroDe(r.value(2));
                      f.DepositoActual = depositoLeido(clsRecordset::TextoDe(r.value(3)));
                      f.idCiclo = r.value(4).isNull() ? 0 : clsRecordset::EnteroDe(r.value(4));
                      filas.push_back(std::move(f));
                    });
}

}  // namespace

bool basSeriales::PermisosExcepcionSerialesActivos(clsDB& db) {
  const int leido = permisosExcepcion.load();
  if (leido >= 0) return leido == 1;
  qint32 tipo = 0, largo = 0;
  QString texto;
  const bool activos = db.Get_Variable(kVariablePermisosExcepcion, tipo, texto, largo) && largo == 1;
  permisosExcepcion.store(activos ? 1 : 0);
  return activos;
}

void basSeriales::OlvidarPermisosExcepcion() { permisosExcepcion.store(-1); }

bool basSeriales::VerificarSerialDisponible(const QString& serial, qint32& Estado, qint32& CodigoError, clsDB& db,
                                            const QString& idItem, QString& DepositoBuscado, bool DevolverDeposito,
                                            bool PermitirTraslado, qint32 idMovimientoExcluido) {
  Estado = EstadoSerial::kErrorVerificar;
  CodigoError = -1;
  std::vector<FilaDisponible> filas;
  if (!leerMovimientos(db, serial, idItem, filas)) return false;
  // Without the excluded exit or sale, the stay its cycle closed is open
  // again.
  qint32 cicloExcluido = 0;
  if (idMovimientoExcluido > 0)
    for (auto f = filas.begin(); f != filas.end();)
      if (f->idMovimiento == idMovimientoExcluido) {
        if (f->idCiclo > 0 && !esEntradaODevolucion(f->Tipo, f->Cant)) cicloExcluido = f->idCiclo;
        f = filas.erase(f);
      } else {
        ++f;
      }
  if (filas.empty()) {
    Estado = EstadoSerial::kNoRegistradoEntrada;
    return false;
  }
  QString encontrado;
  bool cerradaVista = false;
  for (const FilaDisponible& f : filas) {
    // The stay the excluded row closed counts as open unless a later row
    // closed the serial since.
    if (f.idCiclo == 0 || (f.idCiclo == cicloExcluido && !cerradaVista)) {
      // An open exit or sale row (a document not yet closed) says nothing
      // of where the unit is.
      if (!esEntradaODevolucion(f.Tipo, f.Cant)) continue;
      if (DevolverDeposito) {
        DepositoBuscado = f.DepositoActual;
      } else if (DepositoBuscado.compare(f.DepositoActual, Qt::CaseInsensitive) != 0) {
        Estado = EstadoSerial::kDepositoIncorrecto;
        encontrado = f.DepositoActual;
        break;
      }
      Estado = EstadoSerial::kOK;
      CodigoError = -1;
      return true;
    }
    if (!cerradaVista) {
      cerradaVista = true;
      CodigoError = f.idMovimiento;
      Estado = f.Tipo == DocumentoSerial::kVenta ? EstadoSerial::kYaVendido : EstadoSerial::kProcesadoSalida;
    }
  }
  if (Estado == EstadoSerial::kDepositoIncorrecto && PermitirTraslado && !encontrado.isEmpty() &&
      !DepositoBuscado.isEmpty() &&
      TrasladoAutomaticoParaVenta(db, idItem, serial, encontrado, DepositoBuscado, 2))
    return VerificarSerialDisponible(serial, Estado, CodigoError, db, idItem, DepositoBuscado, DevolverDeposito, false,
                                     idMovimientoExcluido);
  return false;
}

bool basSeriales::TrasladoAutomaticoParaVenta(clsDB& db, const QString& idItem, const QString& serial,
                                              const QString& origen, const QString& destino, qint32 origenPosteo) {
  // The question and the posting's own transaction cannot run inside a
  // caller's: the caller would commit or lose a transfer it never asked for.
  if (db.NivelTransaccion() > 0) return false;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString inv = inventarioActual();
  auto abierto = [&](const QString& deposito, const char* columna) {
    clsRecordset rs;
    const bool exito = db.AbrirRsParam(rs,
                            QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ? AND idDeposito = ? AND "
                                           "Tipo = 0 AND ") +
                                QLatin1String(columna) + QStringLiteral(" = ") + s.sTrue(),
                            {s.ValorStrg(inv, false), s.ValorStrg(deposito, false)}, {.avisarError = false});
    return exito && !rs.Eof();
  };
  if (!abierto(origen, "DisponibleTrasladoDesde") || !abierto(destino, "DisponibleTrasladoHasta")) return false;

  if (DialogosInstalados::PromptOpciones(false, 2, 2, TituloTrasladoAutomatico(origen), OpcionRealizarTraslado(destino),
                                         OpcionNoRealizarTraslado()) != 1)
    return false;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoTrasladoAutomatico, {}, {}, false, true)) return false;

  PosteoTraslado::Opciones opciones;
  opciones.contexto = ContextoAjusteSistema::Actual();
  opciones.desdeVentanaSerial = origenPosteo;
  opciones.sinVerificarExistencia = true;
  RegistroTraslado encabezado;
  encabezado.idUsuario = opciones.contexto.Usuario;
  encabezado.Observaciones = ObservacionTrasladoAutomatico();
  encabezado.FechaCreacion = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  RenglonTraslado r;
  r.idItem = idItem;
  // The item's own principal unit: a unit code the item does not have
  // would move a stock row nobody keeps.
  r.idUnidad.clear();
  r.ItemCapaCodigo = QStringLiteral("DEF");
  r.idDepositoOrigen = origen;
  r.idDepositoDestino = destino;
  r.Cant = Monto::desdeEntero(1);
  r.RequiereSerial = true;
  // The posting moves the open rows that brought the serial into the
  // source (this item's, this inventory's) and writes the serial on the
  // transfer's ledger row; another station that sold or moved it meanwhile
  // leaves no such row, and nothing is posted.
  r.Seriales = QStringList{serial};
  PosteoTraslado posteo(db, std::move(opciones));
  if (posteo.ValidarTraslado(encabezado, {r})) return true;
  ServicioMensajes::MsgBox(posteo.Motivo(), vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

bool basSeriales::VerificarSerialEntradaODevolucion(const QString& serial, qint32& Estado, qint32& CodigoError,
                                                    clsDB& db, const QString& idItem, bool ModoDevolucion,
                                                    qint32 idMovimientoExcluido) {
  Estado = EstadoSerial::kErrorVerificar;
  CodigoError = -1;
  if (!VerificarSerialOtroItem(serial, idItem, db, true)) return false;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QString sql = QStringLiteral(
                    "SELECT MI.idMovimientoInventario, MI.Tipo, MI.Cant FROM MovimientoInventario_A MI INNER JOIN "
                    "MovimientoInventario_Seriales_A MISE ON MI.idMovimientoInventario = MISE.idMovimientoInventario "
                    "WHERE MI.Inv = ? AND ") +
                kSerialOAlterno + QStringLiteral(" AND ") + vigente(s) +
                QStringLiteral(" AND MISE.idItemCompuesto = ?");
  sql += ModoDevolucion ? QStringLiteral(" AND MI.Tipo = 2")
                        : QStringLiteral(" AND ((MI.Tipo = 2 AND MI.Cant < 0) OR (MI.Tipo = 0 AND MI.Cant > 0)) AND "
                                         "MISE.idCiclo IS NULL");
  QVariantList v{s.ValorStrg(inventarioActual(), false), s.ValorStrg(serial, false), s.ValorStrg(serial, false),
                 s.ValorStrg(idItem, false)};
  // A document being edited does not block its own serials.
  if (idMovimientoExcluido > 0) {
    sql += QStringLiteral(" AND MI.idMovimientoInventario <> ?");
    v << idMovimientoExcluido;
  }
  sql += QStringLiteral(" ORDER BY MI.Fecha DESC, MI.idMovimientoInventario DESC");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, s.LimitarRegistrosSQL(1, sql), v, {.avisarError = false})) return false;
  if (ModoDevolucion) {
    const bool vendido = !rs.Eof() && rs.MontoCampo(QStringLiteral("Cant")) > Monto();
    Estado = vendido ? EstadoSerial::kOK : EstadoSerial::kNoProcesadoVenta;
    return vendido;
  }
  if (rs.Eof()) {
    Estado = EstadoSerial::kOK;
    return true;
  }
  Estado = EstadoSerial::kProcesadoEntrada;
  CodigoError = rs.Entero(QStringLiteral("idMovimientoInventario"));
  return false;
}

bool basSeriales::VerificarSerialOtroItem(const QString& serial, const QString& idItem, clsDB& db, bool Avisar) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Any inventory: a serial belongs to one item in the whole database.
  const QString sql =
      QStringLiteral("SELECT I.idItem, I.Descripcion FROM MovimientoInventario_Seriales_A MISE INNER JOIN "
                     "MovimientoInventario_A MI ON MI.idMovimientoInventario = MISE.idMovimientoInventario INNER JOIN "
                     "Items I ON I.idItem = MISE.idItemCompuesto WHERE ") +
      kSerialOAlterno + QStringLiteral(" AND MISE.idItemCompuesto <> ? AND ") + vigente(s) +
      QStringLiteral(" ORDER BY I.idItem");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, s.LimitarRegistrosSQL(1, sql),
                       {s.ValorStrg(serial, false), s.ValorStrg(serial, false), s.ValorStrg(idItem, false)},
                       {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  // No box over an open transaction: its locks would wait for the user.
  if (Avisar && db.NivelTransaccion() == 0)
    ServicioMensajes::MsgBox(TextoSerialOtroItem(rs.Texto(QStringLiteral("idItem")),
                                                 rs.Texto(QStringLiteral("Descripcion"))),
                             vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

qint32 basSeriales::ReglasSerialesDepartamento(const QString& idItem, clsDB& db, QString& RotuloSerial,
                                               QString& SerialesMascara, qint32& NumeroSerialesComplementarios) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT RequerirReglasSeriales, RotuloSerial, SerialesMascara, "
                                      "NumeroSerialesComplementarios FROM Departamentos WHERE idDepartamento IN "
                                      "(SELECT idDepartamento FROM Items WHERE idItem = ?)"),
                       {s.ValorStrg(idItem, false)}, {.avisarError = false}) ||
      rs.Eof())
    return 0;
  RotuloSerial = rs.Texto(QStringLiteral("RotuloSerial"));
  SerialesMascara = rs.Texto(QStringLiteral("SerialesMascara"));
  // A department that asks for none has no number written.
  NumeroSerialesComplementarios = rs.Entero(QStringLiteral("NumeroSerialesComplementarios"));
  return rs.Entero(QStringLiteral("RequerirReglasSeriales"));
}

QString basSeriales::TituloTrasladoAutomatico(const QString& origen) {
  return QStringLiteral("Serial se encuentra en depósito: ") + origen;
}
QString basSeriales::OpcionRealizarTraslado(const QString& destino) {
  return QStringLiteral("Realizar traslado hacia depósito ") + destino;
}
QString basSeriales::OpcionNoRealizarTraslado() { return QStringLiteral("No realizar traslado"); }
QString basSeriales::ObservacionTrasladoAutomatico() { return QStringLiteral("TRASLADO AUTOMATICO PARA VENTA"); }
QString basSeriales::TextoSerialOtroItem(const QString& idItem, const QString& descripcion) {
  return QStringLiteral("Este serial fue registrado en otro Item y no se puede duplicar:\n\n") + idItem +
         QStringLiteral(": ") + descripcion;
}
