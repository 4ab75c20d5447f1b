/*
 * Takes scanned codes and stores them as reads of an entry batch. A code passes the right check,
 * is resolved to an active item, and goes into the open batch, which is created on the first read
 * that needs one. lote_ is the batch this station is filling, 0 for none, and lecturas_ mirrors
 * the reads for display. Closing a batch sets lote_ back to 0, so the next read starts another.
 */
#include "EntradaProductos.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/CodigoItemResuelto.h"

EntradaProductos::EntradaProductos(Entorno entorno, Suceso suceso)
    : e_(std::move(entorno)), suceso_(std::move(suceso)) {
  // An unset permission function leaves both rights denied.
  permisoOK_ = e_.permiso && e_.permiso(kPermisoVentana);
  permitirEdicion_ = e_.permiso && e_.permiso(kPermisoLecturas);
  // Without a database no read is stored.
  if (e_.db) lotes_ = std::make_unique<LotesIngresoProductos>(*e_.db, e_.inventario, e_.idEstacion);
}

// The error mark goes before the time, as in "ERROR -- 05/03/2024 14:07:09 -- text". Without a
// suceso_ callback the line is dropped.
void EntradaProductos::RegistrarSuceso(const QString& texto, bool esError) {
  const QDateTime ahora = e_.ahoraLocal ? e_.ahoraLocal() : QDateTime::currentDateTime();
  QString linea = ahora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" -- ") + texto;
  if (esError) linea = QStringLiteral("ERROR -- ") + linea;
  if (suceso_) suceso_(linea);
}

void EntradaProductos::LimpiarListaLote() { lecturas_.clear(); }

// Can be called before every read: with a batch open it returns true and changes nothing. The
// on-screen list is cleared only once the new batch exists, so a failed creation keeps the
// previous reads in view.
bool EntradaProductos::CrearLoteIngreso() {
  if (lote_ > 0) return true;
  if (!lotes_) return false;
  const qint32 nuevo = lotes_->CrearLote();
  if (nuevo <= 0) {
    RegistrarSuceso(QStringLiteral("Error al crear nuevo lote"), true);
    return false;
  }
  lote_ = nuevo;
  LimpiarListaLote();
  RegistrarSuceso(QStringLiteral("Nuevo Lote de Ingreso: ") + QString::number(lote_), false);
  return true;
}

bool EntradaProductos::AgregarDetalleLote(const QString& item) {
  if (!CrearLoteIngreso()) return false;
  if (lotes_->AgregarLectura(lote_, item)) return true;
  // The batch may have been closed from another station meanwhile: the
  // read goes to a new batch rather than being lost.
  if (lotes_->EstadoLote(lote_) != LotesIngresoProductos::Estado::EnConteo) {
    RegistrarSuceso(QStringLiteral("Lote ") + QString::number(lote_) + QStringLiteral(" cerrado desde otra estación."),
                    true);
    // CrearLoteIngreso returns at once while lote_ is set, so it has to be zeroed for a new batch
    // to be made. The read is then tried once more, with no further retry.
    lote_ = 0;
    if (!CrearLoteIngreso()) return false;
    return lotes_->AgregarLectura(lote_, item);
  }
  // The batch is still being counted, so the read itself could not be stored; lote_ stays and the
  // next read uses the same batch.
  return false;
}

// Uses e_.db without testing it, so a database is required; ProcesarCodigoLeido makes sure of that
// by testing lotes_, which exists only with one.
bool EntradaProductos::ValidarCodigoItem(const QString& codigo, QString& item, QString& descripcion) {
  const QString limpio = codigo.trimmed();
  if (limpio.isEmpty()) {
    RegistrarSuceso(QStringLiteral("Se introdujo un código en blanco"), true);
    return false;
  }
  CodigoItemResuelto r;
  r.Codigo = limpio;
  if (e_.resolver)
    e_.resolver(r);
  else
    ResolucionCodigoItem::ResolverCodigoItem(r, e_.inventario, nullptr, false, false, e_.db);
  // A code the resolver changed is taken as it gave it; otherwise the typed text is used in upper
  // case, so an unresolved "abc1" is looked up as "ABC1".
  item = (r.Encontrado && r.Codigo != limpio) ? r.Codigo : limpio.toUpper();
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs,
                           QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE idItem = ? AND Oculto = 0 AND "
                                          "Activo = 1"),
                           {e_.db->Sintaxis().ValorStrg(item, false)}, {.soloAvance = true, .avisarError = false})) {
    RegistrarSuceso(QStringLiteral("No se pudo abrir registro para Item ") + item, true);
    return false;
  }
  if (rs.Eof()) {
    if (e_.pitar) e_.pitar();
    RegistrarSuceso(QStringLiteral("No se encontro Item ") + item, true);
    return false;
  }
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  // From here on the item carries the spelling stored in Items, not the one that was scanned.
  item = rs.Texto(QStringLiteral("idItem"));
  return true;
}

bool EntradaProductos::ProcesarCodigoLeido(const QString& codigo) {
  // Storing reads is the card's editing right: checked here, where the
  // read is stored, whatever path the read came by.
  if (!permitirEdicion_) {
    RegistrarSuceso(QStringLiteral("No tiene permiso para realizar esta función"), true);
    return false;
  }
  if (!lotes_) return false;
  QString item;
  QString descripcion;
  if (!ValidarCodigoItem(codigo, item, descripcion)) return false;
  if (!AgregarDetalleLote(item)) {
    RegistrarSuceso(QStringLiteral("No se pudo cargar item ") + item, true);
    return false;
  }
  // Added after the read is stored: a new batch clears this list, so adding it earlier could lose
  // the entry.
  lecturas_ << Lectura{item, descripcion, e_.ahora ? e_.ahora() : QDateTime::currentDateTime()};
  // The read that goes past the maximum is already in the batch when it closes. The close result
  // is not used: if it fails, lote_ stays set and the next read tries again.
  if (ContadorLecturas() > kMaximoLecturas) CerrarLoteIngreso();
  return true;
}

QString EntradaProductos::TextoTotales() const {
  return QStringLiteral("Productos Escaneados: ") + QString::number(lecturas_.size()) +
         QStringLiteral(". Lote número: ") + QString::number(lote_) + QStringLiteral(".");
}

// True means that no batch is left open here, including when there was none. Only Fallo returns
// false, and it keeps lote_ so that the close can be repeated. lecturas_ is not cleared; that
// happens when the next batch is created.
bool EntradaProductos::CerrarLoteIngreso() {
  if (lote_ <= 0 || !lotes_) return true;
  switch (lotes_->CerrarLote(lote_)) {
    case LotesIngresoProductos::Cierre::Cerrado:
      RegistrarSuceso(QStringLiteral("Lote ") + QString::number(lote_) + QStringLiteral(" guardado."), false);
      lote_ = 0;
      return true;
    case LotesIngresoProductos::Cierre::NoAbierto:
      // Closed (or taken) at another station: nothing more goes into it.
      RegistrarSuceso(QStringLiteral("Lote ") + QString::number(lote_) + QStringLiteral(" cerrado desde otra estación."),
                      true);
      lote_ = 0;
      return true;
    case LotesIngresoProductos::Cierre::Fallo:
      break;
  }
  RegistrarSuceso(QStringLiteral("Error al guardar lote"), true);
  return false;
}

// The batch this station is filling is also open, so it is left out of the list.
QList<LotesIngresoProductos::Lote> EntradaProductos::LotesVarados() const {
  QList<LotesIngresoProductos::Lote> r;
  if (!lotes_) return r;
  for (const auto& l : lotes_->LotesAbiertos(true))
    if (l.id != lote_) r << l;
  return r;
}

// Refuses the station's own batch, which must go through CerrarLoteIngreso so that lote_ is reset.
// A batch already closed elsewhere also gives false.
bool EntradaProductos::CerrarLoteVarado(qint32 lote) {
  if (lote == lote_ || !lotes_) return false;
  if (lotes_->CerrarLote(lote) != LotesIngresoProductos::Cierre::Cerrado) return false;
  RegistrarSuceso(QStringLiteral("Lote ") + QString::number(lote) + QStringLiteral(" guardado."), false);
  return true;
}
