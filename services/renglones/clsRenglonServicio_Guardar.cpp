// Writing the lines of an order: the line rows and, per service line, its
// supplies, instalments with their servers and cost split, and its
// installation lines. Every row is written in place by its key.
#include <QSet>
#include <algorithm>
#include <map>
#include <set>

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "modelo/ModeloRenglonesVenta.h"
#include "renglones/ITasaDeducibleTarjeta.h"
#include "renglones/clsRenglonServicio.h"

namespace {

QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
// Zero stands for "no reference" in memory and has to be stored as null. The payment and removal
// checks ask for IS NULL or IS NOT NULL, so a stored 0 would make an instalment look paid.
QVariant enteroONulo(qint32 n) { return n == 0 ? QVariant(QMetaType::fromType<qint32>()) : QVariant(n); }
QVariant fechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType::fromType<QDateTime>());
}
QVariant logico(bool v) { return v ? 1 : 0; }
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }

// A row's columns and their bound values, handed to the dialect at once.
struct Columnas {
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  void poner(const char* columna, const QVariant& valor) {
    columnas.append({QString::fromLatin1(columna), QStringLiteral("?")});
    valores.append(valor);
  }
};

// Codes (servers, roles, patients) compare without regard to case, as the
// database compares them.
bool mismoCodigo(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Each statement of a save is prepared once per connection and kept: a
// save runs the same few texts for every line, supply and instalment.
bool ejecutar(clsDB& db, const QString& sql, const QVariantList& valores, qint32* afectados = nullptr) {
  return db.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores, afectados);
}
bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}

}  // namespace

// Has two ways of saving. With idCargado above 0 that one line of a bound order is saved in its
// own transaction; otherwise all lines of the patient are written under idMovimiento.
bool clsRenglonServicio::AgregarRenglones(qint32 idMovimiento, qint32 idCargado, const QString& idPacienteCargado) {
  motivo_.clear();
  errorRenglon_ = 0;
  if (idCargado > 0) {
    if (!vinculo_) return fallo(QStringLiteral("Los renglones no pertenecen a una orden guardada."));
    if (!indiceValido(idCargado)) return fallo(QStringLiteral("El renglón no existe."));
    return guardarVinculado(idCargado, linea(idCargado));
  }
  QString razon;
  // This way opens no transaction here, and the new keys stay in pendiente_ until
  // RenglonesConfirmados is called.
  const bool ok = AgregarRenglones(db_, idMovimiento, 0, idPacienteCargado, razon);
  if (!ok) motivo_ = razon;
  return ok;
}

// Writes the patient's lines and the order's flags through db. The work is done on a copy, since
// the writing fills in keys: if the caller's transaction is undone, lineas_ does not hold keys of
// rows that do not exist.
bool clsRenglonServicio::AgregarRenglones(clsDB& db, qint32 idOrden, qint32, const QString& idPaciente,
                                          QString& razon) {
  motivo_.clear();
  errorRenglon_ = 0;
  pendiente_.reset();
  std::vector<typeLineaServicio> trabajo = lineas_;
  if (!escribirOrden(db, idOrden, idPaciente, trabajo) || !escribirIndicadores(db, idOrden, idPaciente, trabajo)) {
    razon = motivo_.isEmpty() ? QStringLiteral("Error al intentar guardar servicio") : motivo_;
    return false;
  }
  pendiente_ = Guardado{std::move(trabajo)};
  return true;
}

// Gives the key of a line under idOrden, counting lines from 1. Between the save and its
// confirmation it looks in the written copy, where a new line already has its key. An index out of
// range or a line of another order gives 0.
qint32 clsRenglonServicio::ClaveRenglonEscrito(qint32 indice, qint32 idOrden) const {
  const std::vector<typeLineaServicio>& l = pendiente_ ? pendiente_->lineas : lineas_;
  if (indice < 1 || static_cast<size_t>(indice) > l.size()) return 0;
  const typeLineaServicio& x = l[static_cast<size_t>(indice - 1)];
  return x.idOrden == idOrden ? x.idOrdenServicioDetalle : 0;
}

// To be called after the commit of a save by AgregarRenglones. Without a pending save it does
// nothing, so a repeated call has no effect.
void clsRenglonServicio::RenglonesConfirmados() {
  if (!pendiente_) return;
  // Lines changed in memory since the save keep their changes; each takes
  // the keys that were written for it.
  if (pendiente_->lineas.size() == lineas_.size())
    lineas_ = std::move(pendiente_->lineas);
  pendiente_.reset();
}

// The order's flags from the lines just written under it.
bool clsRenglonServicio::escribirIndicadores(clsDB& db, qint32 idOrden, const QString& idPaciente,
                                             const std::vector<typeLineaServicio>& trabajo) {
  // Without lines there is nothing to derive the flags from, and the stored ones stay.
  if (trabajo.empty()) return true;
  const IndicadoresOrden f = IndicadoresDe(trabajo, &idPaciente);
  if (!ejecutar(db, QStringLiteral("UPDATE OrdenServicios SET TieneVariasCuotas = ?, TieneInsumosCostoCero = ?, "
                                          "TieneCuotasFacturadas = ?, TieneCuotasAbonadas = ? WHERE idOrden = ?"), {logico(f.TieneVariasCuotas), logico(f.TieneInsumosCostoCero),
                            logico(f.TieneCuotasFacturadas), logico(f.TieneCuotasAbonadas), idOrden}))
    return fallo(QStringLiteral("No se pudieron actualizar los indicadores de la orden: ") + db.UltimoError().text());
  return true;
}

// Saves one line of a bound order in a transaction that also moves the stamp. With three lines
// held, index 2 replaces the second and index 4 appends a new one. lineas_ changes only after the
// commit.
bool clsRenglonServicio::guardarVinculado(qint32 indice, const typeLineaServicio& datos) {
  std::vector<typeLineaServicio> base = lineas_;
  if (indice == Renglones() + 1)
    base.push_back(datos);
  else
    base[static_cast<size_t>(indice - 1)] = datos;
  std::vector<typeLineaServicio> trabajo;
  qint64 nuevo = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Each run of the body starts again from base; otherwise keys given to new rows in an undone
    // attempt would be taken for existing rows.
    trabajo = base;
    motivo_.clear();
    typeLineaServicio& l = trabajo[static_cast<size_t>(indice - 1)];
    l.idOrden = idOrdenRegistro_;
    // The stamp is moved before the line is written, so a conflict leaves the rows alone. A line
    // without a key is inserted, one with a key updated.
    return moverSello(db_, trabajo, nuevo) && escribirRenglon(db_, idOrdenRegistro_, l, l.idOrdenServicioDetalle > 0);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    errorRenglon_ = indice;
    if (motivo_.isEmpty()) motivo_ = QStringLiteral("Error al intentar guardar servicio");
    return false;
  }
  lineas_ = std::move(trabajo);
  // The stamp just written is adopted, or this object's next save would take its own change for
  // another station's.
  sello_.AdoptarSello(QVariant(nuevo));
  return true;
}

// The first statement of a bound change: the order's stamp moves only
// while it is the one the order was loaded with, and the order's flags
// follow its lines.
bool clsRenglonServicio::moverSello(clsDB& db, const std::vector<typeLineaServicio>& lineas, qint64& nuevo) {
  if (!paso(Paso::Orden)) return false;
  const IndicadoresOrden f = IndicadoresDe(lineas);
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The flags go into the text as literals of the dialect, since ActualizarConSello receives the
  // assignments as text and no list of values.
  const QString asignaciones = QStringLiteral("TieneVariasCuotas = ") + s.Logico(f.TieneVariasCuotas) +
                               QStringLiteral(", TieneInsumosCostoCero = ") + s.Logico(f.TieneInsumosCostoCero) +
                               QStringLiteral(", TieneCuotasFacturadas = ") + s.Logico(f.TieneCuotasFacturadas) +
                               QStringLiteral(", TieneCuotasAbonadas = ") + s.Logico(f.TieneCuotasAbonadas);
  switch (sello_.ActualizarConSello(db, QStringLiteral("OrdenServicios"), asignaciones,
                                    QStringLiteral("idOrden = ") + QString::number(idOrdenRegistro_), &nuevo,
                                    false)) {
    case clsRegTS::ResultadoSello::Guardado:
      return true;
    case clsRegTS::ResultadoSello::Conflicto:
      return fallo(clsRegTS::TextoConflicto(QString()));
    case clsRegTS::ResultadoSello::Error:
      break;
  }
  return fallo(QStringLiteral("No se pudo actualizar la orden de servicio: ") + db.UltimoError().text());
}

// Brings the stored lines of the order into step with trabajo: it reads the stored keys, decides
// which lines keep their row, removes the rows left over and then writes each line. Lines of
// another patient are skipped throughout.
bool clsRenglonServicio::escribirOrden(clsDB& db, qint32 idOrden, const QString& idPaciente,
                                       std::vector<typeLineaServicio>& trabajo) {
  // An empty list writes nothing and also removes nothing: the stored rows stay.
  if (trabajo.empty()) return true;
  clsRecordset rs;
  if (!abrir(db, rs, QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = ? "
                                      "ORDER BY idOrdenServicioDetalle"), {idOrden}))
    return fallo(QStringLiteral("No se pudieron leer los renglones de la orden: ") + db.UltimoError().text());
  std::set<qint32> existentes;
  for (; !rs.Eof(); rs.MoveNext()) existentes.insert(rs.Entero(QStringLiteral("idOrdenServicioDetalle")));

  // A line keeps its row only under the order it was written to.
  std::set<qint32> quedan;
  for (typeLineaServicio& l : trabajo) {
    if (!mismoCodigo(l.idPaciente, idPaciente)) continue;
    // The row is reused if the key belongs to this order and is still stored. A line of order 7
    // saved under order 9 gets new rows.
    const bool suya = l.idOrdenServicioDetalle > 0 && l.idOrden == idOrden && existentes.count(l.idOrdenServicioDetalle);
    if (suya) {
      quedan.insert(l.idOrdenServicioDetalle);
    } else {
      l.idOrdenServicioDetalle = 0;
      // The supplies and instalments lose their keys together with the line; otherwise they would
      // point to rows of the line they came from.
      for (typeInsumoServicio& s : l.Insumos) s.id = 0;
      for (typeCuotaServicio& c : l.Financiamiento.Cuotas) c.idFila = 0;
    }
  }
  // Whatever is stored and no longer wanted goes, unless filaProtegida finds something recorded on
  // it. One protected row makes the whole save fail.
  for (const qint32 clave : existentes) {
    if (quedan.count(clave)) continue;
    if (!paso(Paso::Eliminar)) return false;
    bool protegida = false;
    if (!filaProtegida(db, clave, protegida)) return false;
    if (protegida) return fallo(TextoPagosRealizados());
    if (!ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = ?"), {clave}))
      return fallo(QStringLiteral("Error al intentar asentar entrada/salida de artículos: ") + db.UltimoError().text());
  }
  for (size_t i = 0; i < trabajo.size(); ++i) {
    typeLineaServicio& l = trabajo[i];
    if (!mismoCodigo(l.idPaciente, idPaciente)) continue;
    // The order is noted in the line so that ClaveRenglonEscrito, and the next save, recognise the
    // key as belonging to it.
    l.idOrden = idOrden;
    if (!escribirRenglon(db, idOrden, l, l.idOrdenServicioDetalle > 0)) {
      // The position counts from 1 over all lines, the skipped ones included, so it matches the
      // caller's index.
      errorRenglon_ = static_cast<qint32>(i + 1);
      return false;
    }
  }
  return true;
}

// A line whose removal would lose what others recorded on it: a paid or
// covered instalment, a supply issued from stock or paid to its provider.
bool clsRenglonServicio::filaProtegida(clsDB& db, qint32 idDetalle, bool& protegida) {
  QString sql = QStringLiteral(
      "SELECT 1 FROM OrdenServiciosDetalleCuotas C WHERE C.idOrdenServicioDetalle = ? AND (C.idVenta IS NOT NULL OR "
      "C.idMovimientoCuenta IS NOT NULL");
  // The bracket opened above stays open, so that the cover test joins the other two conditions;
  // the next piece closes it.
  if (hayCoberturas(db))
    sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM AseguradorasClaves A WHERE A.idCuota = C.OrdenServiciosDetalleCuotas)");
  sql += QStringLiteral(
      ") UNION ALL SELECT 1 FROM OrdenServiciosDetalleInsumos I WHERE I.idOrdenServicioDetalle = ? AND (I.idSalida IS "
      "NOT NULL OR I.idPagoInsumo IS NOT NULL)");
  clsRecordset rs;
  if (!abrir(db, rs, sql, {idDetalle, idDetalle}))
    return fallo(QStringLiteral("No se pudieron leer los pagos del renglón: ") + db.UltimoError().text());
  protegida = !rs.Eof();
  return true;
}

// Writes the line's row and then its supplies, instalments and installation. existe chooses
// between update and insert. l is changed on the way: it receives its key, and so do its supplies
// and instalments.
bool clsRenglonServicio::escribirRenglon(clsDB& db, qint32 idOrden, typeLineaServicio& l, bool existe) {
  if (!paso(Paso::Renglon)) return false;
  // An empty price list is replaced in the line itself too, so memory and row agree.
  if (l.idLista.isEmpty()) l.idLista = QStringLiteral("DEF");
  const bool servicio = l.EsServicio();
  const Monto neto = l.Neto();
  const typeInstalacionServicio& ins = l.Instalacion;
  Columnas k;
  k.poner("idOrden", idOrden);
  k.poner("Tipo", l.Tipo);
  k.poner("idItem", l.idItem);
  k.poner("idLista", l.idLista);
  k.poner("TieneDescripcion", logico(l.TieneDescripcionAlterna));
  // The line's own text as it stands: a text cleared is stored cleared.
  k.poner("Descripcion", textoONulo(l.TieneDescripcionAlterna ? l.DescripcionAlterna : QString()));
  k.poner("Cant", monto(l.Cant));
  k.poner("Exento", logico(l.Exento));
  k.poner("PrecioUnitario", monto(l.PrecioUnitario));
  k.poner("DescuentoUnitario", monto(l.DescuentoUnitario));
  // The totals are derived from unit figures and quantity at each save: 12.50 by 3 is stored as
  // 37.50.
  k.poner("PrecioTotalNeto", monto(l.PrecioUnitario * l.Cant));
  k.poner("DescuentoTotalNeto", monto(l.DescuentoUnitario * l.Cant));
  k.poner("Neto", monto(neto));
  k.poner("MasImpuesto", monto(l.CAL_Importe));
  k.poner("PrecioModificadoManual", logico(l.PrecioModificadoManual));
  k.poner("idDeposito", textoONulo(l.idDeposito));
  k.poner("CostoUnitario", monto(l.CostoUnitario));
  k.poner("CostoInsumos", monto(l.CostoInsumos));
  k.poner("CostoLab", monto(l.CostoLab));
  k.poner("ClaseI", l.ClaseI);
  k.poner("UtilizaBalanzaVenta", l.ModoCantidad.UtilizaBalanzaVenta);
  k.poner("ModoCantX1", monto(l.ModoCantidad.ModoCantX1));
  k.poner("ModoCantY2", monto(l.ModoCantidad.ModoCantY2));
  k.poner("ModoCantZ3", monto(l.ModoCantidad.ModoCantZ3));
  k.poner("ModoCantTexto", textoONulo(ModeloRenglonesVenta::TextoMedidas(l.ModoCantidad).left(kLargoModoCantTexto)));
  k.poner("Aux01String", textoONulo(l.Aux01String.left(kLargoAux)));
  // The four exchange columns are filled or cleared together, so the remains of a cancelled
  // exchange are not stored.
  const bool cambio = l.CambioItems.EsCambio();
  k.poner("CambioItemEntra", textoONulo(cambio ? l.CambioItems.CambioItemEntra : QString()));
  k.poner("CambioUnidadEntra", textoONulo(cambio ? l.CambioItems.CambioUnidadEntra : QString()));
  k.poner("CambioItemSale", textoONulo(cambio ? l.CambioItems.CambioItemSale : QString()));
  k.poner("CambioUnidadSale", textoONulo(cambio ? l.CambioItems.CambioUnidadSale : QString()));
  // The installation's position and size as the line holds them, so that a
  // removed installation leaves none behind; the pieces' names apart from
  // the line's own text.
  k.poner("AplicaDimension", logico(servicio && ins.AplicaDimension));
  k.poner("DimensionX", servicio ? ins.DimensionX : 0);
  k.poner("DimensionY", servicio ? ins.DimensionY : 0);
  k.poner("DimensionTexto", textoONulo(servicio ? ins.TextoDimensiones() : QString()));
  k.poner("Ubicacion", textoONulo(servicio ? ins.Ubicacion : QString()));
  k.poner("TextoPiezas", textoONulo(servicio ? ins.TextoPiezas() : QString()));
  k.poner("PrimerPersonal", textoONulo(servicio && !l.Servidores.isEmpty() ? l.Servidores.first() : QString()));

  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString tabla = QStringLiteral("OrdenServiciosDetalle");
  if (existe) {
    qint32 n = 0;
    QVariantList v = k.valores;
    // The two key values come after the column values, as the WHERE follows the SET. The order is
    // part of the key, so a row under another order is not touched.
    v << l.idOrdenServicioDetalle << idOrden;
    if (!ejecutar(db, s.SentenciaActualizar(tabla, k.columnas,
                                                   {{QStringLiteral("idOrdenServicioDetalle"), QStringLiteral("?")},
                                                    {QStringLiteral("idOrden"), QStringLiteral("?")}}), v, &n))
      return fallo(QStringLiteral("Error al intentar guardar servicio: ") + db.UltimoError().text());
    // An update that finds no row is no database error, so the count has to be checked.
    if (n != 1)
      return fallo(QStringLiteral("El renglón ") + l.idItem +
                   QStringLiteral(" ya no está en la orden de servicio (otra estación lo eliminó)."));
  } else {
    if (!ejecutar(db, s.SentenciaInsertar(tabla, k.columnas), k.valores))
      return fallo(QStringLiteral("Error al intentar guardar servicio: ") + db.UltimoError().text());
    // Taken right after the insert, before another statement can change the last key. The child
    // rows written next need it.
    l.idOrdenServicioDetalle = static_cast<qint32>(db.UltimoIdInsertado());
    if (l.idOrdenServicioDetalle <= 0) return fallo(QStringLiteral("El renglón guardado no devolvió su clave."));
  }
  // A line just inserted has no rows of its own yet: nothing to read or
  // remove.
  return escribirInsumos(db, l, !existe) && escribirCuotas(db, l, !existe) && escribirInstalacion(db, l, !existe);
}

// Brings the supply rows of a line into step with l.Insumos: removes those left over, updates the
// known ones and inserts the rest. With nuevo set nothing is read, and the unopened recordset has
// to count as finished.
bool clsRenglonServicio::escribirInsumos(clsDB& db, typeLineaServicio& l, bool nuevo) {
  if (!paso(Paso::Insumos)) return false;
  clsRecordset rs;
  if (!nuevo && !abrir(db, rs, QStringLiteral("SELECT id, idSalida, idPagoInsumo FROM OrdenServiciosDetalleInsumos WHERE "
                                      "idOrdenServicioDetalle = ? ORDER BY id"), {l.idOrdenServicioDetalle}))
    return fallo(QStringLiteral("No se pudieron leer los insumos del renglón: ") + db.UltimoError().text());
  struct Fila {
    qint32 idSalida, idPagoInsumo;
  };
  std::map<qint32, Fila> existentes;
  for (; !rs.Eof(); rs.MoveNext())
    existentes[rs.Entero(QStringLiteral("id"))] = {rs.Entero(QStringLiteral("idSalida")),
                                                   rs.Entero(QStringLiteral("idPagoInsumo"))};
  std::vector<typeInsumoServicio> vacio;
  // A line that is not a service wants no supplies, so its stored ones are treated as left over.
  std::vector<typeInsumoServicio>& quiero = l.EsServicio() ? l.Insumos : vacio;
  std::set<qint32> quedan;
  for (typeInsumoServicio& s : quiero) {
    // An id that is no longer stored under this line is set to 0, so the supply is inserted
    // instead of updating a row that is not there.
    if (s.id > 0 && existentes.count(s.id))
      quedan.insert(s.id);
    else
      s.id = 0;
  }
  for (const auto& [id, f] : existentes) {
    if (quedan.count(id)) continue;
    // A supply issued from stock or already paid must not vanish, as another record refers to it.
    // The whole save is refused.
    if (f.idSalida != 0 || f.idPagoInsumo != 0)
      return fallo(QStringLiteral("Un insumo del servicio ") + l.idItem +
                   QStringLiteral(" ya salió del inventario o fue pagado a su proveedor y no se puede quitar."));
    if (!ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetalleInsumos WHERE id = ?"), {id}))
      return fallo(QStringLiteral("No se pudo quitar un insumo: ") + db.UltimoError().text());
  }
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  const QString tabla = QStringLiteral("OrdenServiciosDetalleInsumos");
  for (typeInsumoServicio& s : quiero) {
    Columnas k;
    k.poner("idItem", s.idItem);
    k.poner("idUnidad", textoONulo(s.idUnidad));
    k.poner("Cant", monto(s.Cant));
    k.poner("CostoUnitario", monto(s.CostoUnitario));
    k.poner("idDeposito", textoONulo(s.idDeposito));
    k.poner("CostoFinal", logico(s.CostoFinal));
    k.poner("EsInsumo", logico(s.EsInsumo));
    if (s.id > 0) {
      // The goods exit and the provider's payment stay as others wrote them.
      const Fila& f = existentes[s.id];
      QVariantList v = k.valores;
      v << s.id;
      if (!ejecutar(db, sx.SentenciaActualizar(tabla, k.columnas, {{QStringLiteral("id"), QStringLiteral("?")}}), v))
        return fallo(QStringLiteral("No se pudo guardar un insumo: ") + db.UltimoError().text());
      // The stored references are copied back, so that memory shows an exit or a payment recorded
      // since the line was loaded.
      s.idSalida = f.idSalida;
      s.TieneSalida = f.idSalida != 0;
      s.idPagoInsumo = f.idPagoInsumo;
    } else {
      k.poner("idOrdenServicioDetalle", l.idOrdenServicioDetalle);
      k.poner("idSalida", enteroONulo(s.idSalida));
      if (!ejecutar(db, sx.SentenciaInsertar(tabla, k.columnas), k.valores))
        return fallo(QStringLiteral("No se pudo guardar un insumo: ") + db.UltimoError().text());
      s.id = static_cast<qint32>(db.UltimoIdInsertado());
      // The payment is not among the inserted columns, so memory must not claim one either.
      s.idPagoInsumo = 0;
    }
  }
  return true;
}

// Renumbers stored instalments when the plan holds them at other positions, and leaves existentes
// keyed by the new numbers. n is the last position of the plan, or -1 when the line has none.
bool clsRenglonServicio::moverCuotas(clsDB& db, const typeLineaServicio& l, qint32 n,
                                     std::map<qint32, FilaCuotaGuardada>& existentes) {
  // Where the plan puts each stored row it still holds (a re-split keeps
  // the paid and covered instalments and moves them ahead of the new ones).
  std::map<qint32, qint32> destino;
  for (qint32 k = 0; k <= n; ++k) {
    const qint32 clave = l.Financiamiento.Cuotas[static_cast<size_t>(k)].idFila;
    if (clave > 0) destino[clave] = k;
  }
  bool mover = false;
  // A stored row the plan does not name is no reason to move. escribirCuotas then overwrites it
  // under the same number or removes it when it lies beyond n.
  for (const auto& [k, fila] : existentes) {
    const auto d = destino.find(fila.clave);
    if (d != destino.end() && d->second != k) mover = true;
  }
  if (!mover) return true;
  // A row moves with its servers, whose commissions name its number. The
  // rows the plan no longer holds go first (never a paid or covered one),
  // then the others move out of the way and on to their places: numbers
  // are unique within the line.
  const QString personal = QStringLiteral(
      "UPDATE OrdenServiciosDetallePersonal SET idCuota = ? WHERE idOrdenServicioDetalle = ? AND idCuota = ?");
  const QString cuota = QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idCuota = ? WHERE "
                                       "OrdenServiciosDetalleCuotas = ?");
  std::map<qint32, FilaCuotaGuardada> movidas;
  for (const auto& [k, fila] : existentes) {
    const auto d = destino.find(fila.clave);
    if (d != destino.end()) continue;
    // All three marks come from the database, so a payment made by another station also stops the
    // removal.
    if (fila.idVenta != 0 || fila.idMovimientoCuenta != 0 || fila.cubierta)
      return fallo(QStringLiteral("La cuota ") + QString::number(k) + QStringLiteral(" del servicio ") + l.idItem +
                   QStringLiteral(" está pagada o cubierta y no se puede quitar."));
    // The servers are found by line and number, so they go while the number still belongs to this
    // instalment.
    if (!ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = ? AND "
                                     "idCuota = ?"),
                  {l.idOrdenServicioDetalle, k}) ||
        !ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE OrdenServiciosDetalleCuotas = ?"),
                  {fila.clave}))
      return fallo(QStringLiteral("No se pudo quitar una cuota: ") + db.UltimoError().text());
  }
  for (const auto& [k, fila] : existentes) {
    const auto d = destino.find(fila.clave);
    if (d == destino.end()) continue;
    movidas[d->second] = fila;
    if (d->second == k) continue;
    // First pass: each moving row goes to -1 - k, a negative number that no stored position uses,
    // so 1 becomes -2 and 2 becomes -3. Swapping 1 and 2 directly would put two rows on the same
    // number for a moment.
    if (!ejecutar(db, cuota, {-1 - k, fila.clave}) || !ejecutar(db, personal, {-1 - k, l.idOrdenServicioDetalle, k}))
      return fallo(QStringLiteral("No se pudo mover una cuota: ") + db.UltimoError().text());
  }
  for (const auto& [k, fila] : existentes) {
    const auto d = destino.find(fila.clave);
    if (d == destino.end() || d->second == k) continue;
    // Second pass: from the negative numbers to the final ones. The servers are looked for under
    // the temporary number, where the first pass left them.
    if (!ejecutar(db, cuota, {d->second, fila.clave}) ||
        !ejecutar(db, personal, {d->second, l.idOrdenServicioDetalle, -1 - k}))
      return fallo(QStringLiteral("No se pudo mover una cuota: ") + db.UltimoError().text());
  }
  existentes = std::move(movidas);
  return true;
}

// Brings the instalments into step with the plan: reads the stored ones, renumbers them, removes
// those beyond the end, sets the net amounts, spreads the costs and then updates or inserts each
// row. The servers follow last, one set per instalment.
bool clsRenglonServicio::escribirCuotas(clsDB& db, typeLineaServicio& l, bool nuevo) {
  if (!paso(Paso::Cuotas)) return false;
  clsRecordset rs;
  // Whether an insurer covers each instalment, read with it (the table
  // comes with the clinic).
  const QString cubierta =
      !nuevo && hayCoberturas(db)
          ? QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM AseguradorasClaves A WHERE A.idCuota = "
                           "C.OrdenServiciosDetalleCuotas) THEN 1 ELSE 0 END")
          : QStringLiteral("0");
  if (!nuevo && !abrir(db, rs,
                       QStringLiteral("SELECT C.OrdenServiciosDetalleCuotas, C.idCuota, C.idVenta, C.idMovimientoCuenta, ") +
                           cubierta +
                           QStringLiteral(" AS Cubierta FROM OrdenServiciosDetalleCuotas C WHERE "
                                          "C.idOrdenServicioDetalle = ? ORDER BY C.idCuota"),
                       {l.idOrdenServicioDetalle}))
    return fallo(QStringLiteral("No se pudieron leer las cuotas del renglón: ") + db.UltimoError().text());
  // Keyed by the instalment's number, not by its row key, so that position k of the plan finds its
  // row directly.
  std::map<qint32, FilaCuotaGuardada> existentes;
  for (; !rs.Eof(); rs.MoveNext())
    existentes[rs.Entero(QStringLiteral("idCuota"))] = {rs.Entero(QStringLiteral("OrdenServiciosDetalleCuotas")),
                                                        rs.Entero(QStringLiteral("idVenta")),
                                                        rs.Entero(QStringLiteral("idMovimientoCuenta")),
                                                        rs.Entero(QStringLiteral("Cubierta")) != 0};
  typeFinanciamientoServicio& f = l.Financiamiento;
  // With -1 a line that is not a service has no wanted instalments: each stored one is removed
  // below, or the save is refused because of it.
  const qint32 n = l.EsServicio() ? f.NumeroCuotas() : -1;
  if (!moverCuotas(db, l, n, existentes)) return false;
  // What remains beyond the last position goes. The servers of these numbers are removed
  // afterwards by escribirPersonal, which drops numbers outside the plan.
  for (const auto& [k, fila] : existentes) {
    if (k <= n) continue;
    // A paid or covered instalment is never dropped by a new plan.
    if (fila.idVenta != 0 || fila.idMovimientoCuenta != 0 || fila.cubierta)
      return fallo(QStringLiteral("La cuota ") + QString::number(k) + QStringLiteral(" del servicio ") + l.idItem +
                   QStringLiteral(" está pagada o cubierta y no se puede quitar."));
    if (!ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE "
                                            "OrdenServiciosDetalleCuotas = ?"), {fila.clave}))
      return fallo(QStringLiteral("No se pudo quitar una cuota: ") + db.UltimoError().text());
  }
  // The initial payment is the plan's, with the tax taken out, until it is
  // invoiced or paid: then it keeps what was billed, whatever the rate now.
  if (n >= 0 && !f.Cuotas[0].Pagada()) {
    typeCuotaServicio& c = f.Cuotas[0];
    c.MontoCuotaMasImpuesto = f.MontoInicial;
    c.FechaVencimiento = f.FechaInicial;
    if (l.Exento) {
      c.MontoCuota = f.MontoInicial;
    } else {
      const TasaImpuesto r = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(l.ClaseI, db);
      // If the rate gives no net amount, the full amount is taken as net.
      c.MontoCuota = r.sinImpuesto(f.MontoInicial).value_or(f.MontoInicial);
    }
  }
  const Monto neto = l.Neto();
  // Comes after the initial payment's net is fixed, since that changes the sum, and before the
  // costs, which are spread by these net amounts.
  if (n >= 0) AjustarNetoUltimaCuota(f, neto);
  std::vector<QVariantList> costos;
  if (!repartirCostos(db, l, costos)) return false;
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  const QString tabla = QStringLiteral("OrdenServiciosDetalleCuotas");
  for (qint32 k = 0; k <= n; ++k) {
    typeCuotaServicio& c = f.Cuotas[static_cast<size_t>(k)];
    Columnas kc;
    kc.poner("EsInicial", logico(k == 0));
    kc.poner("MontoCuota", monto(c.MontoCuota));
    kc.poner("MontoCuotaMasImpuesto", monto(c.MontoCuotaMasImpuesto));
    // May have no value, for instance when no fraction can be formed; the column is then stored as
    // null.
    const auto pct = TasaImpuesto::fraccion(c.MontoCuota, neto);
    kc.poner("PorcentajeNetoCuota", pct ? pct->aVariant() : QVariant(QMetaType::fromType<QString>()));
    kc.poner("FechaVencimiento", fechaONula(c.FechaVencimiento));
    kc.poner("AdelantoPagadoConTDC", logico(c.AdelantoPagadoConTDC));
    // The six values keep the order in which repartirCostos adds them: base, card deduction,
    // supplies, labour, total and percentage.
    const QVariantList& co = costos[static_cast<size_t>(k)];
    kc.poner("CostoBase", co[0]);
    kc.poner("CostoDeducibleTDC", co[1]);
    kc.poner("CostoInsumos", co[2]);
    kc.poner("CostoLab", co[3]);
    kc.poner("TotalCosto", co[4]);
    kc.poner("PorcentajeCostoCuota", co[5]);
    const auto e = existentes.find(k);
    if (e != existentes.end()) {
      // Invoice, advance, cover and commission stay as others wrote them.
      QVariantList v = kc.valores;
      v << e->second.clave;
      if (!ejecutar(db, sx.SentenciaActualizar(tabla, kc.columnas,
                                                      {{QStringLiteral("OrdenServiciosDetalleCuotas"),
                                                        QStringLiteral("?")}}), v))
        return fallo(QStringLiteral("No se pudo guardar una cuota: ") + db.UltimoError().text());
      c.idFila = e->second.clave;
      // The stored payment replaces what memory held, so a payment made elsewhere since the load
      // becomes visible in the line.
      c.idVenta = e->second.idVenta;
      c.idMovimientoCuenta = e->second.idMovimientoCuenta;
    } else {
      kc.poner("idOrdenServicioDetalle", l.idOrdenServicioDetalle);
      kc.poner("idCuota", k);
      // A new row does take the payment from memory: an unbound line may have received its advance
      // before it was first saved.
      kc.poner("idVenta", enteroONulo(c.idVenta));
      kc.poner("idMovimientoCuenta", enteroONulo(c.idMovimientoCuenta));
      if (!ejecutar(db, sx.SentenciaInsertar(tabla, kc.columnas), kc.valores))
        return fallo(QStringLiteral("No se pudo guardar una cuota: ") + db.UltimoError().text());
      c.idFila = static_cast<qint32>(db.UltimoIdInsertado());
    }
  }
  // Recalculated at the end because the loop may have copied payments back from the stored rows.
  f.TieneCuotasPagadas =
      std::any_of(f.Cuotas.begin(), f.Cuotas.end(), [](const typeCuotaServicio& c) { return c.Pagada(); });
  return escribirPersonal(db, l, nuevo);
}

// Keeps one row per instalment and server. Two servers and the positions 0 to 2 make six rows, and
// the one of position 0 and the first server is marked as EsPrimerPersonal. Matching rows stay, so
// whatever else is recorded on them is kept.
bool clsRenglonServicio::escribirPersonal(clsDB& db, const typeLineaServicio& l, bool nuevo) {
  if (!paso(Paso::Personal)) return false;
  const bool servicio = l.EsServicio();
  const qsizetype personas = servicio ? l.Servidores.size() : 0;
  // Roles may be shorter than Servidores; a missing role counts as empty and is stored as null.
  auto rol = [&](qsizetype i) { return i < l.Roles.size() ? l.Roles[i] : QString(); };
  // One person may serve in several roles, each role once.
  for (qsizetype i = 0; i < personas; ++i)
    for (qsizetype j = i + 1; j < personas; ++j)
      if (mismoCodigo(l.Servidores[i], l.Servidores[j]) && mismoCodigo(rol(i), rol(j)))
        return fallo(QStringLiteral("El servidor ") + l.Servidores[i] + QStringLiteral(" está dos veces con el rol ") +
                     rol(i) + QStringLiteral(" en el servicio ") + l.idItem + u'.');
  // One set of servers per instalment; a line without a plan keeps its
  // servers on the initial payment's number.
  const qint32 ultima = servicio ? std::max(0, l.Financiamiento.NumeroCuotas()) : -1;
  clsRecordset rs;
  if (!nuevo && !abrir(db, rs, QStringLiteral("SELECT idOrdenServicioDetallePersonal, idCuota, idPersonal, idRol, "
                                      "EsPrimerPersonal FROM OrdenServiciosDetallePersonal WHERE "
                                      "idOrdenServicioDetalle = ? ORDER BY idOrdenServicioDetallePersonal"), {l.idOrdenServicioDetalle}))
    return fallo(QStringLiteral("No se pudieron leer los servidores del renglón: ") + db.UltimoError().text());
  // The pairs of instalment and server that already have a row. They keep a stored duplicate from
  // staying and tell the last loop what is left to insert.
  std::set<std::pair<qint32, qsizetype>> hechos;
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint32 id = rs.Entero(QStringLiteral("idOrdenServicioDetallePersonal"));
    const qint32 k = rs.Entero(QStringLiteral("idCuota"));
    qsizetype quien = -1;
    for (qsizetype i = 0; i < personas && quien < 0; ++i)
      if (mismoCodigo(l.Servidores[i], rs.Texto(QStringLiteral("idPersonal"))) &&
          mismoCodigo(rol(i), rs.Texto(QStringLiteral("idRol"))))
        quien = i;
    // A row goes when its number is outside the plan, its person and role are no longer on the
    // line, or an earlier row already covers the pair.
    if (k < 0 || k > ultima || quien < 0 || hechos.count({k, quien})) {
      if (!ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetallePersonal WHERE "
                                              "idOrdenServicioDetallePersonal = ?"), {id}))
        return fallo(QStringLiteral("No se pudo quitar un servidor: ") + db.UltimoError().text());
      continue;
    }
    hechos.insert({k, quien});
    const bool primero = k == 0 && quien == 0;
    // Written only when the mark differs, as after a change in the order of the servers, so an
    // unchanged set causes no updates.
    if (rs.Logico(QStringLiteral("EsPrimerPersonal")) != primero &&
        !ejecutar(db, QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET EsPrimerPersonal = ? WHERE "
                                            "idOrdenServicioDetallePersonal = ?"), {logico(primero), id}))
      return fallo(QStringLiteral("No se pudo guardar un servidor: ") + db.UltimoError().text());
  }
  const QString insertar = db.Sintaxis().SentenciaInsertar(
      QStringLiteral("OrdenServiciosDetallePersonal"),
      {{QStringLiteral("idOrdenServicioDetalle"), QStringLiteral("?")},
       {QStringLiteral("idCuota"), QStringLiteral("?")},
       {QStringLiteral("idPersonal"), QStringLiteral("?")},
       {QStringLiteral("idRol"), QStringLiteral("?")},
       {QStringLiteral("EsPrimerPersonal"), QStringLiteral("?")}});
  for (qint32 k = 0; k <= ultima; ++k)
    for (qsizetype i = 0; i < personas; ++i) {
      if (hechos.count({k, i})) continue;
      if (!ejecutar(db, insertar, {l.idOrdenServicioDetalle, k, l.Servidores[i], textoONulo(rol(i)),
                                logico(k == 0 && i == 0)}))
        return fallo(QStringLiteral("No se pudo guardar un servidor: ") + db.UltimoError().text());
    }
  return true;
}

// The line's base cost, supplies and labour spread over its instalments,
// first come first served, what is left going to the last one.
bool clsRenglonServicio::repartirCostos(clsDB& db, typeLineaServicio& l, std::vector<QVariantList>& costos) {
  if (!paso(Paso::Costos)) return false;
  auto& cuotas = l.Financiamiento.Cuotas;
  // costos stays empty here. The caller's loop reads it per instalment, and without instalments
  // that loop does not run.
  if (!l.EsServicio() || cuotas.empty()) return true;
  TasaImpuesto r;
  // The deduction rate is looked up only if some instalment was paid by card; a service without
  // that parameter can otherwise be saved.
  if (std::any_of(cuotas.begin(), cuotas.end(), [](const typeCuotaServicio& c) { return c.AdelantoPagadoConTDC; })) {
    const auto t = Servicio<ITasaDeducibleTarjeta>()->TasaDeducible(l.idItem, db);
    if (!t)
      return fallo(QStringLiteral("El servicio ") + l.idItem +
                   QStringLiteral(" no tiene parámetros de servicio: no se puede repartir el costo de una cuota "
                                  "pagada con tarjeta."));
    r = *t;
  }
  // Only the base cost is per unit and multiplied by the quantity; supplies and labour enter as
  // totals of the line.
  Monto b0 = l.CostoUnitario * l.Cant, s0 = l.CostoInsumos, l0 = l.CostoLab;
  const Monto total = b0 + s0 + l0;
  const qint32 ultima = static_cast<qint32>(cuotas.size()) - 1;
  for (qint32 k = 0; k <= ultima; ++k) {
    typeCuotaServicio& c = cuotas[static_cast<size_t>(k)];
    const bool fin = k == ultima;
    const Monto d = c.AdelantoPagadoConTDC ? c.MontoCuota * r : Monto();
    c.CostoDeducibleTDC = d;
    Monto m = c.MontoCuota - d;
    // Takes the whole remaining base if it fits, otherwise as much as the instalment carries. The
    // last instalment takes all that is left even beyond its net, so that no cost is lost.
    const Monto b = (b0 <= m || fin) ? b0 : m;
    m -= b;
    b0 -= b;
    const Monto s = (s0 <= m || fin) ? s0 : m;
    s0 -= s;
    // Labour takes from what the instalment could carry after the base,
    // as supplies do.
    const Monto la = (l0 <= m || fin) ? l0 : m;
    l0 -= la;
    TasaImpuesto pct;
    // A line without cost keeps the initial percentage, as there is nothing to divide by. The
    // share leaves out the card deduction, which is added to the stored total below, and is
    // limited to 1.
    if (!total.esCero()) {
      pct = TasaImpuesto::fraccion(b + s + la, total).value_or(TasaImpuesto());
      if (pct > TasaImpuesto::desdeEntero(1)) pct = TasaImpuesto::desdeEntero(1);
    }
    costos.push_back({monto(b), monto(d), monto(s), monto(la), monto(b + s + la + d), pct.aVariant()});
  }
  return true;
}

// Replaces the installation pieces of a line: the stored ones are deleted and the current ones
// inserted in the order of the list, each with a new row.
bool clsRenglonServicio::escribirInstalacion(clsDB& db, const typeLineaServicio& l, bool nuevo) {
  if (!paso(Paso::Instalacion)) return false;
  if (!nuevo && !ejecutar(db, QStringLiteral("DELETE FROM OrdenServiciosDetalleInstalaciones WHERE "
                                          "idOrdenServicioDetalle = ?"), {l.idOrdenServicioDetalle}))
    return fallo(QStringLiteral("No se pudo guardar la instalación: ") + db.UltimoError().text());
  // Placed after the delete, so a line that is no longer a service loses its stored pieces.
  if (!l.EsServicio()) return true;
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  for (const typeLineaInstalacion& li : l.Instalacion.LineasInstalacion) {
    // Dimensions are written just for pieces measured by area. For the others the columns are left
    // out, and cargarInstalacion reads a null width as "no dimensions".
    const bool area = li.ModalidadCantidad == typeLineaInstalacion::kModalidadArea;
    Columnas k;
    k.poner("idOrdenServicioDetalle", l.idOrdenServicioDetalle);
    k.poner("idItem", li.idItem);
    k.poner("idUnidad", textoONulo(li.idUnidad));
    k.poner("Etiqueta", textoONulo(li.Etiqueta));
    k.poner("ModalidadCantidad", li.ModalidadCantidad);
    k.poner("CantidadTeorica", monto(li.CantidadTeorica));
    k.poner("MostrarEnPresupuesto", logico(li.MostrarEnPresupuesto));
    k.poner("PrecioEstablecidoManual", logico(li.PrecioEstablecidoManual));
    if (area) {
      k.poner("DimensionXTeorica", li.DimensionXTeorica);
      k.poner("DimensionYTeorica", li.DimensionYTeorica);
    }
    k.poner("PrecioUnitario", monto(li.PrecioUnitario));
    k.poner("DespieceRealizado", logico(li.DespieceRealizado));
    if (li.DespieceRealizado) {
      QDateTime fecha;
      if (!li.DespieceRealizadoFecha.isEmpty()) {
        // The load writes this format; ISO is tried second for texts from elsewhere. An empty text
        // is stored as null, while one that cannot be read stops the save instead of losing the
        // date.
        fecha = QDateTime::fromString(li.DespieceRealizadoFecha, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!fecha.isValid()) fecha = QDateTime::fromString(li.DespieceRealizadoFecha, Qt::ISODate);
        if (!fecha.isValid())
          return fallo(QStringLiteral("La fecha del despiece de ") + li.idItem + QStringLiteral(" no es válida."));
      }
      k.poner("CantidadDespiece", monto(li.CantidadDespiece));
      k.poner("DespieceRealizadoPor", textoONulo(li.DespieceRealizadoPor));
      k.poner("DespieceRealizadoFecha", fechaONula(fecha));
      if (area) {
        k.poner("DimensionXDespiece", li.DimensionXDespiece);
        k.poner("DimensionYDespiece", li.DimensionYDespiece);
      }
    }
    if (!ejecutar(db, sx.SentenciaInsertar(QStringLiteral("OrdenServiciosDetalleInstalaciones"), k.columnas), k.valores))
      return fallo(QStringLiteral("No se pudo guardar la instalación: ") + db.UltimoError().text());
  }
  return true;
}
