// The model's work on stored rows: the correction of a stored serial, the
// list of available serials, and the serials a stock check saves on this
// workstation.
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/ModeloSerialesRenglones.h"
#include "seriales/SerialesGuardados.h"
#include "seriales/basSeriales.h"

const QString ModeloSerialesRenglones::kSerialCambiado = QStringLiteral("Serial Cambiado con éxito");

namespace {

constexpr qint32 kEventoCorreccion = 6;

}  // namespace

// ------------------------------------------------------------ correction

bool ModeloSerialesRenglones::CorregirSerial(const QString& idItem, const QString& viejoSerial) {
  // Each refusal up to the transaction returns false without changing a stored row. This right is
  // checked through the silent callback, and a missing callback counts as a denial.
  if (!e_.db || !(e_.permiso && e_.permiso(kPermisoCorregir))) return false;
  clsDB& db = *e_.db;
  // Every question before the transaction.
  QString nuevo;
  if (!ServicioMensajes::actual().InputBox(QStringLiteral("Ingrese el nuevo serial: "), QStringLiteral("Nuevo serial"),
                                           nuevo))
    return false;
  // Trimming comes before the empty test, so an answer of blanks alone counts as no answer.
  nuevo = nuevo.trimmed();
  if (nuevo.isEmpty()) return false;
  QString rotulo, mascara;
  qint32 complementarios = 0;
  // The rule type of idItem's department has to be set before Procesar judges the new serial.
  // reglas_ belongs to the whole model, so it is left holding this item's rule, which need not be
  // the current line's.
  reglas_.TipoRegla(basSeriales::ReglasSerialesDepartamento(idItem, db, rotulo, mascara, complementarios));
  if (!reglas_.Procesar(nuevo)) return false;

  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       s.LimitarRegistrosSQL(1, QStringLiteral("SELECT Serial FROM MovimientoInventario_Seriales_A "
                                                               "WHERE Serial = ? AND idCiclo IS NOT NULL")),
                       {s.ValorStrg(viejoSerial)}))
    return false;
  // One row of the old serial with an idCiclo is enough to refuse the correction, whichever item
  // or inventory it belongs to.
  if (!rs.Eof()) return false;
  rs.Close();

  // The new number must pass the same check as a serial coming in. Only the return value decides
  // here; estado and codigo are not read afterwards.
  qint32 estado = EstadoSerial::kErrorVerificar, codigo = -1;
  if (!basSeriales::VerificarSerialEntradaODevolucion(nuevo, estado, codigo, db, idItem, false, 0)) return false;

  // The serial's rows and its data row change together or not at all, and
  // a correction that finds no row is no correction.
  const QString hex = Core::ESNDecimalAHexadecimal(nuevo);
  qint32 cambiados = 0;
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    // Reset inside the body, so a repeated run would not start from an earlier count.
    cambiados = 0;
    // Only open rows of this item change, and the inventory must match both on the serial's row
    // and on its movement. Hex is rewritten along with Serial, since it is derived from the new
    // number.
    if (!db.EjecutarSQLParam(
            QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET Serial = ?, Hex = ? WHERE Serial = ? "
                           "AND idCiclo IS NULL AND Inv = ? AND idItemCompuesto = ? AND idMovimientoInventario IN "
                           "(SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE Inv = ?)"),
            &cambiados,
            {s.ValorStrg(nuevo), s.ValorStrg(hex), s.ValorStrg(viejoSerial), s.ValorStrg(e_.inventario),
             s.ValorStrg(idItem), s.ValorStrg(e_.inventario)}))
      return false;
    if (cambiados < 1) return false;
    // The data and alternates follow the serial, unless the old number still
    // has rows elsewhere or the new one already has data of its own.
    clsRecordset quedan;
    // This must run after the update: before it, the rows about to change would still be found. If
    // the old serial also has a row under another item, quedan is not empty and InfoSeriales keeps
    // the old number.
    if (!db.AbrirRsParam(quedan,
                         s.LimitarRegistrosSQL(1, QStringLiteral("SELECT Serial FROM MovimientoInventario_Seriales_A "
                                                                 "WHERE Serial = ?")),
                         {s.ValorStrg(viejoSerial)}))
      return false;
    clsRecordset propio;
    if (!db.AbrirRsParam(propio, QStringLiteral("SELECT Serial FROM InfoSeriales WHERE Serial = ?"),
                         {s.ValorStrg(nuevo)}))
      return false;
    // The update runs only when both lookups came back empty. Its failure ends the body with
    // false, which also gives up the rows changed above.
    if (quedan.Eof() && propio.Eof() &&
        !db.EjecutarSQLParam(QStringLiteral("UPDATE InfoSeriales SET Serial = ? WHERE Serial = ?"), nullptr,
                             {s.ValorStrg(nuevo), s.ValorStrg(viejoSerial)}))
      return false;
    RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
        kEventoCorreccion, QStringLiteral("CRS"),
        QStringLiteral("Corrección serial: ") + viejoSerial + QStringLiteral(" a ") + nuevo +
            QStringLiteral(" Item: ") + idItem,
        0, QString(), 0, &db);
    return true;
  });
  // The success message waits until the transaction has ended, so no dialog is open while it holds
  // rows.
  if (fin != clsDB::FinTransaccion::Confirmada) return false;
  ServicioMensajes::MsgBox(kSerialCambiado, vb::OKOnly | vb::Exclamation, titulo());
  return true;
}

// ------------------------------------------------------------ available serials

bool ModeloSerialesRenglones::SerialesDisponibles(QStringList& lista, bool preguntar) {
  // Cleared first, so each false return leaves the caller an empty list.
  lista.clear();
  if (!hayActual() || !e_.db) return false;
  bool completos = false;
  switch (origen_) {
    case DocumentoSerial::kVenta:
      // For a sale the right is the one already held; it is not asked for here, even with
      // preguntar.
      if (!p267_) return false;
      completos = p349_;
      break;
    case DocumentoSerial::kSalida:
    case DocumentoSerial::kChequeo:
      // A granted right stays in p268_ and is not asked for again, while a denial is asked again
      // on the next call with preguntar.
      if (!p268_ && preguntar) p268_ = e_.permisoAvisando && e_.permisoAvisando(kPermisoInfoSalidas);
      if (!p268_) return false;
      // An outgoing document gets shortened serials whatever p334_ says; only a stock check can
      // show them whole.
      completos = origen_ == DocumentoSerial::kChequeo && p334_;
      break;
    default:
      return false;
  }
  const typeRenglonSeriales& r = linea();
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  clsRecordset rs;
  // The NULL test on Anulado is needed because in SQL a comparison with NULL is not true, so those
  // movements would drop out. The warehouse is the line's own, not deposito_.
  if (!e_.db->AbrirRsParam(
          rs,
          QStringLiteral("SELECT DISTINCT MISE.Serial FROM MovimientoInventario_A MI INNER JOIN "
                         "MovimientoInventario_Seriales_A MISE ON MI.idMovimientoInventario = "
                         "MISE.idMovimientoInventario WHERE MI.Inv = ? AND MISE.idItemCompuesto = ? AND MI.Valido = ") +
              s.sTrue() + QStringLiteral(" AND (MI.Anulado IS NULL OR MI.Anulado <> ") + s.sTrue() +
              QStringLiteral(") AND MISE.idCiclo IS NULL AND MISE.Faltante = ") + s.sFalse() +
              QStringLiteral(" AND MI.Tipo <> 7 AND MI.Tipo <> 4 AND MISE.DepositoActual = ? ORDER BY MISE.Serial"),
          {s.ValorStrg(e_.inventario), s.ValorStrg(r.idItem), s.ValorStrg(r.Deposito)}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString serial = rs.Texto(QStringLiteral("Serial"));
    bool enLinea = false;
    // Slots count from 1, and serials already entered on this line are left out regardless of
    // letter case.
    for (qint32 j = 1; j <= r.CantidadSeriales() && !enLinea; ++j)
      enLinea = r.Slot(j).Serial.compare(serial, Qt::CaseInsensitive) == 0;
    if (enLinea) continue;
    // Without the right to whole numbers, AB123456 is offered as ...3456. DISTINCT worked on whole
    // serials, so two that share their last four characters give two equal entries.
    lista << (completos ? serial : QStringLiteral("...") + serial.right(4));
  }
  return true;
}

// ------------------------------------------------------------ saved work

void ModeloSerialesRenglones::RestaurarGuardados() {
  if (!chequeo_ || restaurado_ || !e_.db) return;
  SerialesGuardados guardados(*e_.db, e_.idEstacion);
  QStringList seriales;
  // With nothing to restore, restaurado_ stays false and a later activation looks again.
  if (!guardados.PrepararRestauracion(deposito_, seriales) || seriales.isEmpty()) return;

  ServicioMensajes::MsgBox(SerialesGuardados::MensajeCargando(), vb::OKOnly | vb::Information, titulo());
  if (vista_.procesarEventos) vista_.procesarEventos();
  bloquear(true);
  restaurando_ = true;
  QStringList restaurados, fallidos;
  for (const QString& serial : seriales) {
    // AgregarNuevoSerial rewrites its argument, so it gets a copy; both result lists keep the
    // serial exactly as it was saved.
    QString texto = serial;
    if (AgregarNuevoSerial(texto, false, false, true)) restaurados << serial;
    else fallidos << serial;
  }
  restaurando_ = false;
  bloquear(false);
  // Only the serials that entered a line are confirmed; the refused ones go to the text file
  // below.
  guardados.ConfirmarRestaurados(deposito_, restaurados);

  QString escrito;
  if (!fallidos.isEmpty()) {
    QString carpeta = e_.carpetaDocumentos;
    // The temporary folder is used when no folder is set or it cannot be created.
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)) carpeta = QDir::tempPath();
    const QString ruta = QDir(carpeta).filePath(SerialesGuardados::NombreArchivoNoRecuperados());
    QSaveFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
      archivo.write((fallidos.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
      // QSaveFile puts the file in place only on commit, so escrito stays empty, and the closing
      // message gets no path, unless the list was really written.
      if (archivo.commit()) escrito = QDir::toNativeSeparators(ruta);
    }
  }
  const QString cierre = SerialesGuardados::MensajeFinal(static_cast<qint32>(restaurados.size()),
                                                         static_cast<qint32>(seriales.size()), escrito);
  // Set before the closing message, because closing that box can activate the window again and the
  // test at the top must already hold.
  restaurado_ = true;
  ServicioMensajes::MsgBox(cierre, vb::OKOnly | vb::Information, titulo());
}

void ModeloSerialesRenglones::LimpiarGuardados() {
  if (!chequeo_ || guardadosResueltos_ || !e_.db) return;
  SerialesGuardados guardados(*e_.db, e_.idEstacion);
  if (!guardados.HayGuardados(deposito_)) {
    guardadosResueltos_ = true;
    return;
  }
  // Never a question inside the owner's transaction: the serials stay, and
  // the next settling asks.
  if (e_.db->NivelTransaccion() > 0) return;
  // With preguntarAutoGuardar_ off, this starting value stands and the saved serials are discarded
  // without a question.
  qint32 respuesta = 2;
  if (preguntarAutoGuardar_) {
    const QStringList opciones = {SerialesGuardados::OpcionGuardar(), SerialesGuardados::OpcionNoGuardar()};
    // With no dialog to call, the answer is 0, the same as a dialog closed without a choice.
    respuesta = e_.preguntarOpciones ? e_.preguntarOpciones(SerialesGuardados::PreguntaGuardar(), opciones, 1) : 0;
  }
  if (respuesta == 1) {
    ServicioMensajes::MsgBox(SerialesGuardados::MensajeRecuperar(e_.nombreEquipo), vb::OKOnly | vb::Information,
                             SerialesGuardados::TituloGuardados());
  } else if (respuesta == 2) {
    // A failed discard leaves guardadosResueltos_ false, so the next call tries again.
    if (!guardados.Descartar(deposito_)) return;
  }
  // A closed dialog (or nobody to ask) keeps the count's work: only the
  // user's "no" lets it go. Either way the question was asked once.
  guardadosResueltos_ = true;
}
