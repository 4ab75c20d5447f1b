/*
 * Moves tax figures between the database and the clsImpuesto engine: the table of taxes, the taxes
 * of each line, the totals of each document, and its withholdings and rounding adjustments.
 * Loading methods read their rows into local storage first and hand them to the engine afterwards,
 * so a failed read does not disturb it. Document methods share DatosMovimiento, which turns a
 * document type into a table and key column. Row writes open no transaction here and report
 * failure by returning false, so the caller must hold the transaction and roll it back.
 */
#include "taxes/AlmacenImpuestos.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "IListaSeleccion.h"
#include "registro/Fichas.h"
#include "taxes/IPreguntaRedondeo.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/RedondeoTasa.h"
#include "taxes/clsImpuesto.h"

namespace {

// A rate that cannot be read becomes the default TasaImpuesto, so one such value does not stop a
// load.
TasaImpuesto tasaDe(const QVariant& v) { return TasaImpuesto::desdeVariant(v).value_or(TasaImpuesto()); }

// Empty text is bound as a typed null, so the column stores NULL and not an empty string.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

}  // namespace

bool AlmacenImpuestos::CargarTabla(clsDB& db, clsImpuesto& motor) {
  std::vector<FilaImpuesto> filas;
  // The free-zone mark comes with every row: the table is read before each
  // posting, and one statement less counts there.
  std::optional<bool> zonaLibreLeida;
  const bool leido =
      db.SentenciaReutilizable(
            QStringLiteral("SELECT idImpuesto, Siglas, Alicuota, Visible, Clase, IndiceClase, Activo, "
                           "DesglosarAdicional, DenominacionDesgloseAdicional, (SELECT ValorLargo FROM Valores "
                           "WHERE idVariable = 'IVAZL') FROM Impuestos "
                           "ORDER BY Activo DESC, Clase, Visible DESC, idImpuesto"))
          .Recorrer({}, [&](const QSqlQuery& r) {
            // The subquery repeats the same value on every row, so the first row is enough.
            if (!zonaLibreLeida) zonaLibreLeida = clsRecordset::EnteroDe(r.value(9)) == 1;
            FilaImpuesto f;
            f.idImpuesto = clsRecordset::TextoDe(r.value(0));
            f.siglas = clsRecordset::TextoDe(r.value(1));
            f.alicuota = tasaDe(r.value(2));
            f.visible = clsRecordset::LogicoDe(r.value(3));
            f.clase = clsRecordset::TextoDe(r.value(4));
            f.indiceClase = clsRecordset::EnteroDe(r.value(5));
            f.activo = clsRecordset::LogicoDe(r.value(6));
            f.desglosarAdicional = tasaDe(r.value(7));
            f.denominacionDesgloseAdicional = clsRecordset::TextoDe(r.value(8));
            filas.push_back(std::move(f));
          });
  if (!leido) return false;
  // The engine is first touched here, after the whole table was read. The free-zone mark is set
  // after the taxes are in place.
  if (!motor.Inicializar(filas)) return false;
  bool zonaLibre = zonaLibreLeida.value_or(false);
  // With no rows in Impuestos no row could carry the mark, so it is read by itself. The result is
  // not tested: when the read fails, zonaLibre is false and the load goes on.
  if (!zonaLibreLeida) LeerZonaLibre(db, zonaLibre);
  motor.EstablecerZonaLibre(zonaLibre);
  return true;
}

// Both sides are put in upper case, so the id matches whatever its case, and the first row wins if
// several match. An unknown id and a failed read both give a default TasaImpuesto.
TasaImpuesto AlmacenImpuestos::Alicuota(clsDB& db, const QString& idImpuesto) {
  std::optional<TasaImpuesto> t;
  db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Alicuota FROM Impuestos WHERE UPPER(idImpuesto) = UPPER(?)"))
      .Recorrer({idImpuesto}, [&](const QSqlQuery& r) {
        if (!t) t = tasaDe(r.value(0));
      });
  return t.value_or(TasaImpuesto());
}

bool AlmacenImpuestos::GuardarRenglon(clsDB& db, const clsImpuesto& motor, qint32 renglon, qint32 idMovimiento) {
  // Silent: a failure is shown by the caller once its transaction is rolled back.
  clsSentenciaPreparada& ins = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                     "BaseImponible, Impuesto, Alicuota, DesglosarAdicional, DenominacionDesgloseAdicional) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  std::vector<qint32> posiciones;
  // The two lists run in parallel: detalles[k] holds the line's amounts and posiciones[k] the
  // position of the tax they belong to, from which the id, rate and breakdown texts are taken.
  // This method only inserts, so rows already stored for idMovimiento must be removed beforehand
  // if the line is saved again.
  const auto detalles = motor.DetallesRenglon(renglon, &posiciones);
  for (size_t k = 0; k < detalles.size(); ++k) {
    const ImpuestoDocumento* i = motor.Posicion(posiciones[k]);
    const DetalleImpuesto* d = detalles[k];
    if (!ins.Ejecutar({idMovimiento, i->fila.idImpuesto, d->exentoLinea.toStringFijo(), d->baseLinea.toStringFijo(),
                       d->impuestoLinea.toStringFijo(), i->fila.alicuota.toString(),
                       i->fila.desglosarAdicional.toString(), textoONulo(i->fila.denominacionDesgloseAdicional)}))
      return false;
  }
  return true;
}

bool AlmacenImpuestos::CargarRenglon(clsDB& db, clsImpuesto& motor, qint32 renglon, qint32 idMovimiento,
                                     const Monto& cantidad) {
  struct Fila {
    QString id;
    Monto exento, base, impuesto;
  };
  // The rows hold no quantity, so it comes from the caller and is the same for each tax of the
  // line. They are read in the order they were stored.
  std::vector<Fila> filas;
  const bool leido =
      db.SentenciaReutilizable(QStringLiteral("SELECT idImpuesto, Exento, BaseImponible, Impuesto FROM "
                                              "MovimientoInventario_Impuestos_A WHERE idMovimientoInventario = ? "
                                              "ORDER BY idMovimientoInventario_Impuesto"))
          .Recorrer({idMovimiento}, [&](const QSqlQuery& r) {
            filas.push_back({clsRecordset::TextoDe(r.value(0)), clsRecordset::MontoDe(r.value(1)),
                             clsRecordset::MontoDe(r.value(2)), clsRecordset::MontoDe(r.value(3))});
          });
  if (!leido) return false;
  // The line is replaced as a whole: a second load does not add it twice.
  motor.EliminarDetalle_Renglon(renglon);
  for (const Fila& f : filas)
    if (!motor.CargarDetalleGuardado(renglon, f.id, cantidad, f.base, f.exento, f.impuesto)) return false;
  return true;
}

bool AlmacenImpuestos::CargarRenglones(clsDB& db, clsImpuesto& motor, const std::vector<RenglonGuardado>& renglones) {
  struct Fila {
    const RenglonGuardado* g;
    QString id;
    Monto exento, base, impuesto;
  };
  if (renglones.empty()) return true;
  const auto [menor, mayor] = std::minmax_element(renglones.begin(), renglones.end(),
                                                  [](const RenglonGuardado& a, const RenglonGuardado& b) {
                                                    return a.idMovimiento < b.idMovimiento;
                                                  });
  const qint64 desdeId = menor->idMovimiento;
  // The span is computed in 64 bits because the difference of two 32-bit ids, plus one, may not
  // fit in 32.
  const qint64 tramoIds = qint64(mayor->idMovimiento) - desdeId + 1;
  // A document's lines are posted together, so their ids mostly come one
  // after another: then the rows are read by the range of ids with two
  // bound values, and those of other documents' lines that fall inside it
  // are left out here. Ids spread wider than that are bound one by one.
  const bool porTramo = tramoIds <= 2 * qint64(renglones.size()) + 16;
  std::vector<const RenglonGuardado*> porPosicion;
  std::map<qint32, const RenglonGuardado*> porId;
  if (porTramo) {
    porPosicion.assign(size_t(tramoIds), nullptr);
    // The slot is the distance from the smallest id: with desdeId 500, id 503 goes to slot 3, and
    // slots left null are ids of no requested line. The pointers refer to the caller's vector,
    // which stays unchanged during the call. Each idMovimiento should appear once, because of two
    // equal ones the later takes all the rows.
    for (const RenglonGuardado& g : renglones) porPosicion[size_t(g.idMovimiento - desdeId)] = &g;
  } else {
    for (const RenglonGuardado& g : renglones) porId[g.idMovimiento] = &g;
  }
  const auto renglonDe = [&](qint32 idMovimiento) -> const RenglonGuardado* {
    if (porTramo) {
      const qint64 k = qint64(idMovimiento) - desdeId;
      return k >= 0 && k < tramoIds ? porPosicion[size_t(k)] : nullptr;
    }
    const auto it = porId.find(idMovimiento);
    return it == porId.end() ? nullptr : it->second;
  };
  std::vector<Fila> filas;
  // Two taxes a line is only an estimate to save reallocations; more rows still fit.
  filas.reserve(renglones.size() * 2);
  const auto leer = [&](const QSqlQuery& r) {
    const RenglonGuardado* g = renglonDe(clsRecordset::EnteroDe(r.value(0)));
    // A row inside the range that belongs to no requested line is dropped here.
    if (!g) return;
    filas.push_back({g, clsRecordset::TextoDe(r.value(1)), clsRecordset::MontoDe(r.value(2)),
                     clsRecordset::MontoDe(r.value(3)), clsRecordset::MontoDe(r.value(4))});
  };
  static const QString kColumnas = QStringLiteral(
      "SELECT idMovimientoInventario, idImpuesto, Exento, BaseImponible, Impuesto FROM "
      "MovimientoInventario_Impuestos_A WHERE idMovimientoInventario ");
  static const QString kOrden = QStringLiteral(" ORDER BY idMovimientoInventario_Impuesto");
  if (porTramo) {
    static const QString kPorTramo = kColumnas + QStringLiteral("BETWEEN ? AND ?") + kOrden;
    if (!db.SentenciaReutilizable(kPorTramo).Recorrer({desdeId, qint64(mayor->idMovimiento)}, leer)) return false;
  } else {
    // Read in slices of bound ids, one statement a slice (the engines limit
    // the number of values one statement binds).
    constexpr size_t kTramo = 250;
    // With 600 ids the slices are 0 to 249, 250 to 499 and 500 to 599. Full slices have the same
    // SQL text and can reuse one statement; the last has 100 marks and needs its own. Rows of all
    // slices gather in filas, and any failed slice ends the load before the engine is changed.
    for (size_t desde = 0; desde < renglones.size(); desde += kTramo) {
      const size_t hasta = std::min(renglones.size(), desde + kTramo);
      QString marcas;
      QVariantList ids;
      for (size_t k = desde; k < hasta; ++k) {
        marcas += k == desde ? QStringLiteral("?") : QStringLiteral(", ?");
        ids << renglones[k].idMovimiento;
      }
      if (!db.SentenciaReutilizable(kColumnas + QStringLiteral("IN (") + marcas + QLatin1Char(')') + kOrden)
               .Recorrer(ids, leer))
        return false;
    }
  }
  // Lines are replaced as a whole (a document just reset has none to replace).
  if (motor.TieneDatos())
    for (const RenglonGuardado& g : renglones) motor.EliminarDetalle_Renglon(g.renglon);
  // This runs only after the old details of all the lines are gone; removing them line by line
  // inside this loop would erase a tax just loaded for a line that has several.
  for (const Fila& f : filas)
    if (!motor.CargarDetalleGuardado(f.g->renglon, f.id, f.g->cantidad, f.base, f.exento, f.impuesto)) return false;
  return true;
}

// Table and column names cannot be bound as values, so the callers join them into the SQL text;
// they come only from the literals here. An unknown type leaves both arguments untouched and
// returns false, and each caller stops there before running a statement. A new document type needs
// its table to have the columns those statements name.
bool AlmacenImpuestos::DatosMovimiento(qint32 tipo, QString& tabla, QString& clave) {
  switch (tipo) {
    case kVenta:
      tabla = QStringLiteral("Ventas_Impuestos");
      clave = QStringLiteral("idVenta");
      return true;
    case kMovimientoCuenta:
      tabla = QStringLiteral("MovimientoCuenta_Impuestos");
      clave = QStringLiteral("idMovimientoCuenta");
      return true;
    case kCompra:
      tabla = QStringLiteral("Compras_Impuestos");
      clave = QStringLiteral("idCompra");
      return true;
    default:
      return false;
  }
}

// Old rows are deleted before the new ones go in, so saving the same movement twice does not
// double its taxes. The engine is const and is not totalled here, unlike in GuardarDocumento: line
// changes must have been totalled before the call.
bool AlmacenImpuestos::GuardarMovimientoCuenta(clsDB& db, const clsImpuesto& motor, qint32 idMovimientoCuenta,
                                               bool conRetencion) {
  if (!db.SentenciaReutilizableSilenciosa(
              QStringLiteral("DELETE FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = ?"))
           .Ejecutar({idMovimientoCuenta}))
    return false;
  clsSentenciaPreparada& ins = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Exento, BaseImponible, "
                     "Impuesto, Alicuota, Retencion, RedImpuesto) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  // The movement's taxes are its document's: each with its own cents, as
  // the document's rows keep them.
  const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    // Positions count from 1, and a tax the document does not use gets no row.
    if (!i || i->ocurrencias() <= 0) continue;
    // Without conRetencion the withholding is stored as zero even if the engine holds one. The
    // last value is the rounding adjustment: a tax of 12.3456 whose cents are 12.35 carries
    // 0.0044.
    if (!ins.Ejecutar({idMovimientoCuenta, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                       i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                       i->fila.alicuota.toString(),
                       conRetencion ? i->montoRetencion.toStringFijo() : Monto().toStringFijo(),
                       ImpuestoEnCentimos::Ajuste(i->totalImpuesto, decimales).toStringFijo()}))
      return false;
  }
  return true;
}

// Writes one row for each tax in use and leaves the engine holding the same figures as those rows.
// Pass documentoNuevo as true only when the document has no rows yet, since it skips the deletion
// and the old rows would stay beside the new ones.
bool AlmacenImpuestos::GuardarDocumento(clsDB& db, clsImpuesto& motor, qint32 tipo, qint32 idDocumento,
                                        bool documentoNuevo) {
  QString tabla, clave;
  if (!DatosMovimiento(tipo, tabla, clave)) return false;
  // The rows hold the totals the document shows: lines changed since the
  // last total are counted first.
  if (!motor.Totalizar()) return false;
  // Silent: a failure is shown by the caller once its transaction is rolled back.
  if (!documentoNuevo &&
      !db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ") + clave +
                                          QStringLiteral(" = ?"))
           .Ejecutar({idDocumento}))
    return false;
  clsSentenciaPreparada& ins = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + clave +
      QStringLiteral(", idImpuesto, Exento, BaseImponible, Impuesto, Alicuota, BaseRetencion, AlicuotaRetencion, "
                     "MontoRetencion, RedBI, RedImpuesto, RedExento, DesglosarAdicional, "
                     "DenominacionDesgloseAdicional) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?)"));
  // Each row keeps the exact tax of its base and, as its rounding
  // adjustment, what brings that tax to its own cents: with it the row
  // tells the class's tax as the document prints and charges it.
  const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
  bool alguna = false;
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    // If every tax is skipped here, alguna stays false and the block after the loop decides
    // whether a row is still due.
    if (i->ocurrencias() <= 0) continue;
    alguna = true;
    const Monto redImpuesto = ImpuestoEnCentimos::Ajuste(i->totalImpuesto, decimales);
    if (!ins.Ejecutar({idDocumento, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                       i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                       i->fila.alicuota.toString(), i->totalBaseRetencion.toStringFijo(),
                       i->alicuotaRetencion.toString(), i->montoRetencion.toStringFijo(), redImpuesto.toStringFijo(),
                       i->fila.desglosarAdicional.toString(), textoONulo(i->fila.denominacionDesgloseAdicional)}))
      return false;
    // The engine holds the document as stored: its totals with their
    // rounding are the ones a reading of the rows gives.
    const QString id = i->fila.idImpuesto;
    // The figures are copied by value because i points into the engine, and the call below changes
    // that same entry.
    const TasaImpuesto alicuota = i->fila.alicuota;
    const Monto base = i->totalBaseImponible, exento = i->totalExento, impuesto = i->totalImpuesto;
    // The two zeros are the base and exempt adjustments, matching the literal zeros in the INSERT.
    // The engine takes the base before the exempt amount, while the row lists the exempt amount
    // first.
    if (!motor.EstablecerTotalesGuardados(id, alicuota, base, exento, impuesto, Monto(), Monto(), redImpuesto))
      return false;
  }
  // A global amount of 100 with no tax in use gives one row with 100 in Exento and zero in the
  // base, tax, withholding and adjustments. When the global amount is zero too, no row is written
  // and the method still succeeds.
  if (!alguna && !motor.MontoBaseGlobal().esCero()) {
    // A document taxed as a whole without any tax used: its amount is kept
    // as exempt under the default tax.
    if (!ins.Ejecutar({idDocumento, motor.ImpuestoPredeterminado(), motor.MontoBaseGlobal().toStringFijo(),
                       QStringLiteral("0"), QStringLiteral("0"), motor.AlicuotaPredeterminada(0).toString(),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QVariant(QMetaType(QMetaType::QString))}))
      return false;
  }
  return true;
}

bool AlmacenImpuestos::CargarDocumento(clsDB& db, clsImpuesto& motor, qint32 tipo, qint32 idDocumento,
                                       const Monto& montoGlobal) {
  QString tabla, clave;
  if (!DatosMovimiento(tipo, tabla, clave)) return false;
  struct Fila {
    QString id;
    TasaImpuesto alicuota, alicuotaRetencion;
    Monto exento, base, impuesto, baseRetencion, montoRetencion, redBI, redExento, redImpuesto;
  };
  // All rows are read before the engine is touched, so a failed read leaves the document in memory
  // as it was.
  std::vector<Fila> filas;
  const bool leido =
      db.SentenciaReutilizable(QStringLiteral("SELECT idImpuesto, Alicuota, Exento, BaseImponible, Impuesto, "
                                              "BaseRetencion, AlicuotaRetencion, MontoRetencion, RedBI, RedExento, "
                                              "RedImpuesto FROM ") +
                               tabla + QStringLiteral(" WHERE ") + clave + QStringLiteral(" = ? ORDER BY idImpuesto"))
          .Recorrer({idDocumento}, [&](const QSqlQuery& r) {
            Fila f;
            f.id = clsRecordset::TextoDe(r.value(0));
            f.alicuota = tasaDe(r.value(1));
            f.exento = clsRecordset::MontoDe(r.value(2));
            f.base = clsRecordset::MontoDe(r.value(3));
            f.impuesto = clsRecordset::MontoDe(r.value(4));
            f.baseRetencion = clsRecordset::MontoDe(r.value(5));
            f.alicuotaRetencion = tasaDe(r.value(6));
            f.montoRetencion = clsRecordset::MontoDe(r.value(7));
            f.redBI = clsRecordset::MontoDe(r.value(8));
            f.redExento = clsRecordset::MontoDe(r.value(9));
            f.redImpuesto = clsRecordset::MontoDe(r.value(10));
            filas.push_back(std::move(f));
          });
  if (!leido) return false;
  // Without lines the stored rows are the whole document: nothing else may
  // stand beside them.
  bool conRenglones = false;
  // One tax with line details is enough to know the document has lines, so the search stops at the
  // first.
  for (qint32 p = 1; p <= motor.NumeroImpuestos() && !conRenglones; ++p)
    conRenglones = !motor.Posicion(p)->detalles.empty();
  if (!conRenglones) motor.ResetearRenglones();
  // The stored totals are set after the global amount, so they have the last word. When the engine
  // has lines, these are kept and only the totals are replaced by the stored ones.
  motor.EstablecerMontoGlobal(montoGlobal, false);
  for (const Fila& f : filas) {
    // Totals go in first and the withholding of the same tax after them; if either is refused the
    // load stops, with the earlier taxes already set.
    if (!motor.EstablecerTotalesGuardados(f.id, f.alicuota, f.base, f.exento, f.impuesto, f.redBI, f.redExento,
                                          f.redImpuesto) ||
        !motor.EstablecerRetencionGuardada(f.id, f.baseRetencion, f.alicuotaRetencion, f.montoRetencion))
      return false;
  }
  return true;
}

bool AlmacenImpuestos::LeerZonaLibre(clsDB& db, bool& zonaLibre) {
  qint32 tipo = 1, largo = 0;
  QString texto;
  // The value is false before the read, so a failure still leaves a definite answer, which
  // CargarTabla uses without looking at the result.
  zonaLibre = false;
  if (!db.Get_Variable(QStringLiteral("IVAZL"), tipo, texto, largo)) return false;
  zonaLibre = largo == 1;
  return true;
}

bool AlmacenImpuestos::GuardarZonaLibre(clsDB& db, bool zonaLibre) {
  // The mark is stored as the number 1 or 0, which both readers compare with 1.
  return db.Set_Variable(QStringLiteral("IVAZL"), 1, QString(), zonaLibre ? 1 : 0);
}

// The ids are read before the list is cleared, so a failed query leaves the list as it was shown.
// The true value comes from the connection's syntax because engines write it differently.
bool AlmacenImpuestos::LlenarLista(clsDB& db, const clsImpuesto& motor, IListaSeleccion& lista, bool ubicarActual) {
  QStringList ids;
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE Visible = ") +
                                db.Sintaxis().sTrue() + QStringLiteral(" ORDER BY Activo DESC, idImpuesto"))
           .Recorrer({}, [&](const QSqlQuery& r) { ids << clsRecordset::TextoDe(r.value(0)); }))
    return false;
  lista.Limpiar();
  for (const QString& id : ids) lista.Agregar(id);
  if (ubicarActual) {
    // Items were added in the order of ids, so the index in one is the index in the other. If the
    // default tax is not among the visible ones, indexOf gives -1 and nothing is selected.
    const qint32 k = static_cast<qint32>(ids.indexOf(motor.ImpuestoPredeterminado()));
    if (k >= 0) lista.Seleccionar(k);
  }
  return true;
}

bool AlmacenImpuestos::LeerEsquema(clsDB& db, const QString& esquema, std::map<QString, TasaImpuesto>& porcentajes) {
  // The map is emptied first, so rates of an earlier scheme never mix with the new ones. No scheme
  // and DEF both succeed without a query and with no rates; so does a scheme that has no detail
  // rows.
  porcentajes.clear();
  if (esquema.isEmpty() || esquema == QStringLiteral("DEF")) return true;
  return db
      .SentenciaReutilizable(QStringLiteral("SELECT idImpuesto, Porcentaje FROM EsquemaRetencionesImpuestos_Detalle "
                                            "WHERE idEsquema = ?"))
      .Recorrer({esquema}, [&](const QSqlQuery& r) {
        porcentajes[clsRecordset::TextoDe(r.value(0))] = tasaDe(r.value(1));
      });
}

bool AlmacenImpuestos::RefrescarEsquema(clsDB& db, clsImpuesto& motor) {
  // The rates go to a local map, so when the read fails the engine keeps the ones it had.
  std::map<QString, TasaImpuesto> porcentajes;
  const QString esquema = motor.EsquemaRetencionActual();
  if (!LeerEsquema(db, esquema, porcentajes)) return false;
  motor.AplicarEsquemaRetencion(esquema, porcentajes);
  return true;
}

bool AlmacenImpuestos::RefrescarRetencion(clsDB& db, clsImpuesto& motor, qint32 ficha, const QString& codigo) {
  // When the engine already holds this party's scheme no statement is run: the cached one is
  // refreshed and the party remembered again.
  if (motor.ParteRetencionEnCache(ficha, codigo)) {
    motor.RefrescarEsquemaRetencionCache();
    motor.RecordarParteRetencion(ficha, codigo);
    return true;
  }
  QString tabla, clave;
  if (!Fichas::TablaClaveFicha(ficha, tabla, clave)) return false;
  // One statement gives the party's scheme and its rates: a party without a
  // scheme (or with DEF, which has no rates) comes back as one row of nulls.
  // The table and column come from the card registry, the code is bound.
  std::optional<QString> esquema;
  std::map<QString, TasaImpuesto> porcentajes;
  // An empty code is bound as NULL, which equals nothing in SQL, so no row comes back and the
  // method returns false. A scheme with rates for two taxes gives two rows, both naming the same
  // scheme.
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT P.EsquemaRetencion, D.idImpuesto, D.Porcentaje FROM ") + tabla +
                                QStringLiteral(" P LEFT JOIN EsquemaRetencionesImpuestos_Detalle D ON D.idEsquema = "
                                               "P.EsquemaRetencion WHERE P.") +
                                clave + QStringLiteral(" = ?"))
           .Recorrer({codigo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codigo)},
                     [&](const QSqlQuery& r) {
                       const QString e = clsRecordset::TextoDe(r.value(0));
                       // The scheme is set by the first row, even when its text is empty. If it is
                       // still unset after the query, the party does not exist, which differs from
                       // a party without a scheme.
                       if (!esquema) esquema = e;
                       // A null tax id is the outer join's row for a scheme without rates. Should
                       // several parties match the code, only rows of the first one's scheme
                       // count.
                       if (e != *esquema || r.value(1).isNull()) return;
                       porcentajes[clsRecordset::TextoDe(r.value(1))] = tasaDe(r.value(2));
                     }) ||
      !esquema)
    return false;
  // Detail rows stored under DEF are ignored, as LeerEsquema does.
  if (esquema->isEmpty() || *esquema == QStringLiteral("DEF")) porcentajes.clear();
  motor.AplicarEsquemaRetencion(*esquema, porcentajes);
  // The party is remembered only after its scheme was applied; a failed read must not make the
  // next call take the cached path.
  motor.RecordarParteRetencion(ficha, codigo);
  return true;
}

bool AlmacenImpuestos::EstablecerRedondeo(clsDB& db, qint32 tipo, qint32 idDocumento, const TasaImpuesto& alicuota,
                                          const Monto& baseObjetivo, const Monto& impuestoObjetivo) {
  QString tabla, clave;
  if (!DatosMovimiento(tipo, tabla, clave)) return false;
  // The rate names the row only when one row of the document has it; two
  // taxes at the same rate are told apart by their ids, never both changed.
  QStringList ids;
  // The rate is bound as text and cast to eight decimals, so it is compared as a number and not as
  // written.
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idImpuesto FROM ") + tabla + QStringLiteral(" WHERE ") +
                                          clave + QStringLiteral(" = ? AND Alicuota = CAST(? AS DECIMAL(19,8))"))
           .Recorrer({idDocumento, alicuota.toString()},
                     [&](const QSqlQuery& r) { ids << clsRecordset::TextoDe(r.value(0)); }))
    return false;
  // No match and several matches are refused alike, before anything is written.
  if (ids.size() != 1) return false;
  return EstablecerRedondeoImpuesto(db, tipo, idDocumento, ids.front(), baseObjetivo, impuestoObjetivo);
}

bool AlmacenImpuestos::EstablecerRedondeoImpuesto(clsDB& db, qint32 tipo, qint32 idDocumento,
                                                  const QString& idImpuesto, const Monto& baseObjetivo,
                                                  const Monto& impuestoObjetivo) {
  QString tabla, clave;
  if (!DatosMovimiento(tipo, tabla, clave)) return false;
  // The differences are taken here, in fixed point, from the row as it is
  // stored: an engine without decimal arithmetic (SQLite) would subtract in
  // floating point and store a leftover no amount has.
  std::vector<std::pair<std::optional<Monto>, std::optional<Monto>>> filasLeidas;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT BaseImponible, Impuesto FROM ") + tabla +
                                          QStringLiteral(" WHERE idImpuesto = ? AND ") + clave + QStringLiteral(" = ?"))
           .Recorrer({idImpuesto, idDocumento},
                     [&](const QSqlQuery& r) {
                       filasLeidas.emplace_back(Monto::desdeVariant(r.value(0)), Monto::desdeVariant(r.value(1)));
                     }))
    return false;
  // Exactly one stored row must answer; otherwise there is no single figure to subtract from.
  if (filasLeidas.size() != 1) return false;
  const auto& [base, impuesto] = filasLeidas.front();
  // A target of zero means that no target was given, so the base gets no adjustment. Otherwise it
  // is the target minus the stored value: a stored base of 100.0040 with target 100.00 gives
  // -0.0040. A stored null counts as zero.
  const Monto redBI = baseObjetivo.esCero() ? Monto() : baseObjetivo - base.value_or(Monto());
  // Without a tax of its own to reach, the row's tax stays its own, to the
  // cent: an adjustment of the base alone never leaves a class's tax with
  // part of a cent.
  const Monto actual = impuesto.value_or(Monto());
  // With a stored tax of 16.0006, a target of 16.01 gives 0.0094. With target zero, and 16.00 as
  // the tax's cents, the adjustment is -0.0006.
  const Monto redImpuesto = impuestoObjetivo.esCero()
                                ? ImpuestoEnCentimos::Ajuste(actual, ImpuestoEnCentimos::DecimalesMoneda())
                                : impuestoObjetivo - actual;
  qint32 filas = 0;
  // The stored base and tax are not changed, only their adjustments, so repeating the call with
  // the same targets gives the same row. The exempt adjustment is reset to zero.
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ") + tabla +
                                          QStringLiteral(" SET RedBI = CAST(? AS DECIMAL(19,4)), RedImpuesto = "
                                                         "CAST(? AS DECIMAL(19,4)), RedExento = 0 WHERE idImpuesto "
                                                         "= ? AND ") +
                                          clave + QStringLiteral(" = ?"))
           .Ejecutar({redBI.toStringFijo(), redImpuesto.toStringFijo(), idImpuesto, idDocumento}, &filas))
    return false;
  return filas == 1;
}

// Stores the three adjustments exactly as given, without reading the row or working out
// differences, as EstablecerRedondeoImpuesto does from target amounts.
bool AlmacenImpuestos::GuardarRedondeosImpuesto(clsDB& db, qint32 tipo, qint32 idDocumento,
                                                const QString& idImpuesto, const Monto& redBI,
                                                const Monto& redExento, const Monto& redImpuesto) {
  QString tabla, clave;
  if (!DatosMovimiento(tipo, tabla, clave)) return false;
  qint32 filas = 0;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ") + tabla +
                                          QStringLiteral(" SET RedBI = CAST(? AS DECIMAL(19,4)), RedExento = "
                                                         "CAST(? AS DECIMAL(19,4)), RedImpuesto = CAST(? AS "
                                                         "DECIMAL(19,4)) WHERE idImpuesto = ? AND ") +
                                          clave + QStringLiteral(" = ?"))
           .Ejecutar({redBI.toStringFijo(), redExento.toStringFijo(), redImpuesto.toStringFijo(), idImpuesto,
                      idDocumento},
                     &filas))
    return false;
  // An UPDATE that finds no row is no SQL error, so the count tells whether the document has this
  // tax.
  return filas == 1;
}

// Loads the figures of the rate, lets the user accept or change them and stores the result. The
// discount comes in as a starting figure and is replaced only after the row was written, so a
// refusal or a failed write leaves the caller's value alone.
bool AlmacenImpuestos::EstablecerRedondeoPreguntando(clsDB& db, qint32 tipo, qint32 idDocumento,
                                                     const TasaImpuesto& alicuota, Monto& descuento,
                                                     const Monto& minimoMoneda, IPreguntaRedondeo& pregunta) {
  RedondeoTasa r;
  if (!r.Cargar(db, tipo, idDocumento, alicuota, descuento, minimoMoneda)) return false;
  // Figures of no row, or of one of two rows of the rate, are never taken.
  if (!r.TodoOK()) return false;
  if (!pregunta.Preguntar(r)) return false;
  // The row is written by the tax id found during loading, not by its rate, so the row asked about
  // is the one changed.
  if (!EstablecerRedondeoImpuesto(db, tipo, idDocumento, r.IdImpuesto(), r.Aceptado(RedondeoTasa::kBase),
                                  r.Aceptado(RedondeoTasa::kImpuesto)))
    return false;
  descuento = r.Aceptado(RedondeoTasa::kDescuento);
  return true;
}

// Updates the withholding of each tax in use and adds a row only where the document has none for
// that tax. Rows of taxes the engine does not use are left as they are, because nothing is
// deleted. Like the other const savers, it takes the engine's present totals without totalling
// again.
bool AlmacenImpuestos::GuardarRetenciones(clsDB& db, const clsImpuesto& motor, qint32 tipo, qint32 idDocumento) {
  QString tabla, clave;
  if (!DatosMovimiento(tipo, tabla, clave)) return false;
  clsSentenciaPreparada& upd = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("UPDATE ") + tabla +
      QStringLiteral(" SET BaseRetencion = CAST(? AS DECIMAL(19,4)), AlicuotaRetencion = CAST(? AS DECIMAL(19,8)), "
                     "MontoRetencion = CAST(? AS DECIMAL(19,4)) WHERE ") +
      clave + QStringLiteral(" = ? AND idImpuesto = ?"));
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    if (i->ocurrencias() <= 0) continue;
    qint32 filas = 0;
    if (!upd.Ejecutar({i->totalBaseRetencion.toStringFijo(), i->alicuotaRetencion.toString(),
                       i->montoRetencion.toStringFijo(), idDocumento, i->fila.idImpuesto},
                      &filas))
      return false;
    // A changed row settles this tax; a count of zero leads to the insert below.
    if (filas > 0) continue;
    // The new row must be complete, so it also takes the exempt amount, base, tax and the three
    // adjustments from the engine, where GuardarDocumento writes zeros for two of them.
    clsSentenciaPreparada& ins = db.SentenciaReutilizableSilenciosa(
        QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + clave +
        QStringLiteral(", idImpuesto, Exento, BaseImponible, Impuesto, Alicuota, BaseRetencion, AlicuotaRetencion, "
                       "MontoRetencion, RedBI, RedImpuesto, RedExento, DesglosarAdicional, "
                       "DenominacionDesgloseAdicional) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!ins.Ejecutar({idDocumento, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                       i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                       i->fila.alicuota.toString(), i->totalBaseRetencion.toStringFijo(),
                       i->alicuotaRetencion.toString(), i->montoRetencion.toStringFijo(), i->redBI.toStringFijo(),
                       i->redImpuesto.toStringFijo(), i->redExento.toStringFijo(),
                       i->fila.desglosarAdicional.toString(), textoONulo(i->fila.denominacionDesgloseAdicional)}))
      return false;
  }
  return true;
}
