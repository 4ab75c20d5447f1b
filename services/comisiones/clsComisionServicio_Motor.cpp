// The commission engine: one run over the instalments of a service line
// (or of every service line of an order), inside the caller's transaction.
// Everything it needs is read in a few queries up front; each instalment
// and each staff row is then written once, by its key.
#include <QSqlError>
#include <QSqlQuery>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comisiones/clsComisionServicio.h"

namespace {

QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
QVariant logico(bool v) { return v ? 1 : 0; }

// Reports failure only through its result; callers add the text of UltimoError to their own
// reason.
bool ejecutar(clsDB& db, const QString& sql, const QVariantList& valores, qint32* afectados = nullptr) {
  return db.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores, afectados);
}

// The column order is a contract: AplicarComision reads the values by position, 0 to 16, so a
// column added or moved here must be moved there too. The LEFT JOIN keeps lines whose item has no
// settings row; S.idItem, position 14, is then null and the department is asked instead.
const QString kSelCuotas = QStringLiteral(
    "SELECT D.idOrdenServicioDetalle, D.Cant, D.idItem, D.Exento, D.ClaseI AS ClasI, DC.idCuota, DC.idVenta, "
    "DC.idMovimientoCuenta, DC.MontoCuota, DC.CostoBase, DC.CostoInsumos, DC.CostoLab, DC.AdelantoPagadoConTDC, "
    "DC.MontoCuotaMasImpuesto, S.idItem, S.ServicioModo, S.ServicioMonto "
    "FROM OrdenServiciosDetalle D INNER JOIN OrdenServiciosDetalleCuotas DC ON DC.idOrdenServicioDetalle = "
    "D.idOrdenServicioDetalle LEFT JOIN ItemServicios S ON S.idItem = D.idItem");

}  // namespace

// Keeps the first reason given in a run, so a later failure on the way out does not hide the
// cause. It returns false so that callers can return its result directly.
bool clsComisionServicio::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

// Without a hook the step passes. A refusal takes the same path as a failed statement, with the
// step's name in the reason.
bool clsComisionServicio::paso(const char* p) {
  if (!Fallar || Fallar(p)) return true;
  return fallo(QStringLiteral("Se interrumpió el cálculo de comisiones en el paso ") + QLatin1String(p) +
               QLatin1Char('.'));
}

bool clsComisionServicio::DatoEntradaCuotaServicio(const DatoCuota& Dato, qint32 idVenta, bool VentaEsSalida) {
  dato_ = Dato;
  idVenta_ = idVenta;
  // Instalment 0 is a valid number, so a negative one means the whole line. The choice has to be
  // kept in cuotaDada_, because idCuota becomes 0 just below and can no longer tell the two apart.
  cuotaDada_ = Dato.idCuota >= 0;
  if (!cuotaDada_) dato_.idCuota = 0;
  // Only a run over whole lines tells the sale's own lines apart.
  ventaEsSalida_ = cuotaDada_ ? false : VentaEsSalida;
  // The outcome is remembered, so AplicarComision refuses to run on bad input even if the caller
  // ignored this result. The sale number is not checked here, since only a generation needs it.
  valido_ = Dato.idOrden > 0 && Dato.idOrdenServicioDetalle > 0;
  return valido_;
}

// Reads the instalments, loads the staff unless only costs are wanted, then derives profit, pool,
// shares and unit cost for each instalment and writes its row. After that a generation links the
// instalments to the sale, while a regeneration logs an event; both end by totalling the lines. A
// failure can come after rows were written and costos partly filled, so neither may be kept when
// the result is false.
bool clsComisionServicio::AplicarComision(bool /*AvisarError*/, bool SoloParaDeterminarCostos, Costos& costos,
                                          bool HayPlastico, bool PorSegundaVez) {
  costos = Costos{};
  motivo_.clear();
  // These caches last for one run: a second call on the same object reads staff, roles and
  // settings afresh.
  personal_.clear();
  participaciones_.clear();
  ajustes_.clear();
  if (!valido_) return fallo(QStringLiteral("El renglón de servicio no está indicado."));

  // The instalments in hand, each with its line.
  QString sql = kSelCuotas;
  QVariantList v;
  if (cuotaDada_) {
    sql += QStringLiteral(" WHERE DC.idCuota = ? AND D.idOrdenServicioDetalle = ? AND D.idOrden = ?");
    v << dato_.idCuota << dato_.idOrdenServicioDetalle << dato_.idOrden;
  } else {
    // A whole-line run takes lines of Tipo 0 alone. A line with no matching instalments is no
    // error here and leaves the costs at zero, unlike a named instalment that is not found.
    sql += QStringLiteral(" WHERE D.Tipo = 0 AND DC.idOrdenServicioDetalle = ? AND D.idOrden = ?");
    v << dato_.idOrdenServicioDetalle << dato_.idOrden;
  }
  sql += QStringLiteral(" ORDER BY D.idOrdenServicioDetalle, DC.idCuota");
  // Read forward by position: the columns in the order of the query.
  std::vector<Cuota> cuotas;
  // One flag serves the whole read: both forms of the query are bound to a single line, so the
  // line named in the message is right whichever row held the null.
  bool nulos = false;
  const auto fila = [&](const QSqlQuery& q) {
    Cuota c;
    c.idOrdenServicioDetalle = clsRecordset::EnteroDe(q.value(0));
    c.idCuota = clsRecordset::EnteroDe(q.value(5));
    for (int i : {1, 8, 9, 10, 11})
      if (q.value(i).isNull()) nulos = true;
    c.Cant = clsRecordset::MontoDe(q.value(1));
    c.idItem = clsRecordset::TextoDe(q.value(2));
    c.Exento = clsRecordset::LogicoDe(q.value(3));
    c.ClaseI = clsRecordset::EnteroDe(q.value(4));
    c.TieneVenta = !q.value(6).isNull();
    // An instalment counts as billed when it has a sale or an account movement; Adelantada looks
    // at the movement alone.
    c.Facturada = c.TieneVenta || !q.value(7).isNull();
    c.MontoCuota = clsRecordset::MontoDe(q.value(8));
    c.CostoBase = clsRecordset::MontoDe(q.value(9));
    c.CostoInsumos = clsRecordset::MontoDe(q.value(10));
    c.CostoLab = clsRecordset::MontoDe(q.value(11));
    c.AdelantoTDC = clsRecordset::LogicoDe(q.value(12));
    c.Adelantada = !q.value(7).isNull();
    c.MontoConImpuesto = clsRecordset::MontoDe(q.value(13));
    // The item's own service settings come with its instalments; an item
    // without them is asked of its department.
    if (!q.value(14).isNull())
      ajustes_.emplace(c.idItem.toUpper(), std::make_tuple(true, static_cast<qint16>(clsRecordset::EnteroDe(q.value(15))),
                                                           clsRecordset::MontoDe(q.value(16))));
    cuotas.push_back(c);
  };
  if (!paso("cuotas") || !db_.SentenciaReutilizableSilenciosa(sql).Recorrer(v, fila))
    return fallo(QStringLiteral("No se pudieron leer las cuotas del servicio: ") + db_.UltimoError().text());
  for (const Cuota& c : cuotas) {
    if (nulos)
      return fallo(
          QStringLiteral("Una cuota del renglón %1 no tiene cantidad, monto o costos.").arg(c.idOrdenServicioDetalle));
    if (c.Cant.esCero())
      return fallo(QStringLiteral("El renglón %1 tiene cantidad cero: no se puede calcular su costo unitario.")
                       .arg(c.idOrdenServicioDetalle));
  }
  // A named instalment that is not there is not costed silently at zero.
  if (cuotas.empty() && cuotaDada_)
    return fallo(QStringLiteral("La cuota %1 del renglón %2 de la orden %3 no existe.")
                     .arg(dato_.idCuota)
                     .arg(dato_.idOrdenServicioDetalle)
                     .arg(dato_.idOrden));
  if (!SoloParaDeterminarCostos && !leerPersonal()) return false;

  // This is SQL text spliced into the statement, so it takes no parameter. The regeneration form
  // has one placeholder more, the user, just before ComisionGenerada, and the value list built in
  // the loop must follow that order.
  const QString ahora = db_.Sintaxis().AhoraServidor();
  const QString sqlCuota = QStringLiteral(
                               "UPDATE OrdenServiciosDetalleCuotas SET UtilidadEmpresa = ?, UtilidadServidores = ?, "
                               "CostoDeducibleTDCPersonal = ?, CostoDeducibleTDC = 0, AdelantoPagadoConTDC = ?, ") +
                           (PorSegundaVez ? QStringLiteral("FechaComisionRegenerada = ") + ahora +
                                                QStringLiteral(", ComisionRegenerada = 1, ComisionRegeneradaPor = ?, ")
                                          : QStringLiteral("FechaComisionGenerada = ") + ahora + QStringLiteral(", ")) +
                           QStringLiteral("ComisionGenerada = ? WHERE idOrdenServicioDetalle = ? AND idCuota = ?");

  if (!cuotas.empty() && !paso("ajustes")) return false;
  clsSentenciaPreparada& escribirCuota = db_.SentenciaReutilizableSilenciosa(sqlCuota);
  for (Cuota& c : cuotas) {
    // A regenerated instalment with no sale keeps only its estimate.
    const bool escribirPersonal = PorSegundaVez ? c.TieneVenta : true;
    // For a named instalment the caller's word decides. Over a whole line, one already billed or
    // advanced goes by its own stored flag, and one still open counts as card when either the sale
    // or that flag says so.
    const bool conTDC = cuotaDada_ ? HayPlastico : (c.Facturada ? c.AdelantoTDC : (HayPlastico || c.AdelantoTDC));
    const Monto insumosLab = c.CostoInsumos + c.CostoLab;
    // With an amount of 100, a base cost of 20, supplies of 10 and laboratory of 5, the profit to
    // share is 65.
    const Monto utilidad = c.MontoCuota - c.CostoBase - insumosLab;
    Monto pool;

    auto it = ajustes_.find(c.idItem.toUpper());
    // InfoDepartamento can fail in two ways, told apart here: exito false means the database could
    // not be read, hay false that neither item nor department has settings. Both stop the run, as
    // a cost without the pool would be too low.
    if (it == ajustes_.end()) {
      qint16 modo = 0;
      Monto montoServicio, tasa;
      QString servidor, rol;
      bool exito = false;
      const bool hay = InfoDepartamento(c.idItem, modo, montoServicio, tasa, servidor, rol, exito);
      if (!exito)
        return fallo(QStringLiteral("No se pudieron leer los parámetros de servicio de ") + c.idItem +
                     QStringLiteral(": ") + db_.UltimoError().text());
      if (!hay)
        return fallo(QStringLiteral("El servicio ") + c.idItem +
                     QStringLiteral(" no tiene parámetros de comisión (ni su departamento): no se puede calcular su "
                                    "costo."));
      // Stored under the upper-case key used for the lookup, so the item's next instalment needs
      // no query.
      it = ajustes_.emplace(c.idItem.toUpper(), std::make_tuple(hay, modo, montoServicio)).first;
    }
    const qint16 modo = std::get<1>(it->second);
    const Monto montoServicio = std::get<2>(it->second);
    // With no profit, or a loss, the pool stays at zero and the staff share nothing.
    if (utilidad > Monto()) {
      // Mode 0 takes the amount as a fraction: a profit of 65 at 0.40 gives a pool of 26. Mode 2
      // builds it from the roles. Any other mode is a fixed amount capped at the profit, so 80
      // against 65 gives 65.
      if (modo == 0) {
        pool = utilidad * montoServicio;
      } else if (modo == 2) {
        if (!UtilidadServidoresPorRoles(c, insumosLab, conTDC, pool)) return false;
      } else {
        pool = montoServicio < utilidad ? montoServicio : utilidad;
      }
    }

    Monto servidores, tdcPersonal;
    if (!SoloParaDeterminarCostos &&
        !DistribuirComisionPersonal(c, pool, utilidad, modo, conTDC, servidores, tdcPersonal, escribirPersonal))
      return false;

    // The pool is part of the cost: 20 + 15 + 26 = 61. For a line of quantity 2 that is 30.50 per
    // unit, but a named instalment with CostoCuotaEntera keeps the full 61.
    const Monto costo = c.CostoBase + insumosLab + pool;
    const auto unitario = cuotaDada_ && CostoCuotaEntera ? std::optional<Monto>(costo) : costo.dividir(c.Cant);
    if (!unitario)
      return fallo(QStringLiteral("El costo unitario del servicio ") + c.idItem + QStringLiteral(" se desborda."));
    // Exemption wins over the tax class, and a class other than 1 or 2 falls to the general rate.
    // The amounts add up over the instalments of the run.
    if (c.Exento)
      costos.Exento += *unitario;
    else if (c.ClaseI == 1)
      costos.IVAReducido += *unitario;
    else if (c.ClaseI == 2)
      costos.IVAAdicional += *unitario;
    else
      costos.IVAGeneral += *unitario;

    // By now the costs are complete; an estimate leaves the instalment row alone.
    if (SoloParaDeterminarCostos || SoloEstimar) continue;
    if (escribirPersonal) {
      // Kept for TotalizarRenglones, which sums these in a whole-line run without reading the rows
      // again. When skipped they stay at zero, matching the zeros written below.
      c.Empresa = utilidad - servidores - tdcPersonal;
      c.Servidores = servidores;
      c.TDCPersonal = tdcPersonal;
    }
    QVariantList w;
    // The values follow the placeholders of sqlCuota. The company takes the remainder: a profit of
    // 65 less 24 for the staff and 2 of card fee leaves 39. A staff card fee also sets the card
    // flag, which a later whole-line run reads back.
    if (escribirPersonal)
      w << monto(utilidad - servidores - tdcPersonal) << monto(servidores) << monto(tdcPersonal)
        << logico(c.AdelantoTDC || tdcPersonal > Monto());
    else
      w << monto(Monto()) << monto(Monto()) << monto(Monto()) << logico(c.AdelantoTDC);
    if (PorSegundaVez) {
      const QString u = ::UsuarioActual::nombre();
      w << (u.isEmpty() ? QStringLiteral("DEF") : u.toUpper());
    }
    // ComisionGenerada is written as 0 when a regenerated instalment has no sale, so it does not
    // pass for a settled one.
    w << logico(escribirPersonal) << c.idOrdenServicioDetalle << c.idCuota;
    if (!paso("cuota") || !escribirCuota.Ejecutar(w))
      return fallo(QStringLiteral("No se pudo guardar la comisión de la cuota %1: ").arg(c.idCuota) +
                   db_.UltimoError().text());
  }

  if (SoloParaDeterminarCostos || SoloEstimar) return true;
  if (PorSegundaVez) {
    // The log entry goes with the caller's transaction; it does not decide it.
    Servicio<ServiciosSeguridad>()->RegistrarEvento(44, QStringLiteral("RCOM"),
                                                    QStringLiteral("Servicio: %1, Renglón: %2, Cuota: %3")
                                                        .arg(dato_.idOrden)
                                                        .arg(dato_.idOrdenServicioDetalle)
                                                        .arg(cuotaDada_ ? dato_.idCuota : 0),
                                                    dato_.idOrdenServicioDetalle, QString(), 0, &db_);
  } else if (!VincularCuotasVenta()) {
    return false;
  }
  return TotalizarRenglones(cuotas, PorSegundaVez);
}

bool clsComisionServicio::VincularCuotasVenta() {
  // Checked here because estimates, cost-only runs and regenerations work without a sale.
  if (idVenta_ < 1) return fallo(QStringLiteral("La comisión se genera con una venta, y no hay venta."));
  // An instalment is the sale's only while no other sale holds it; the
  // sale's own claim of it earlier in the same save counts as its own.
  QString sql = QStringLiteral(
      "UPDATE OrdenServiciosDetalleCuotas SET idVenta = ?, DestinoPago = 1 WHERE idOrdenServicioDetalle = ? AND "
      "(idVenta IS NULL OR idVenta = ?)");
  QVariantList v{idVenta_, dato_.idOrdenServicioDetalle, idVenta_};
  if (cuotaDada_) {
    sql += QStringLiteral(" AND idCuota = ?");
    v << dato_.idCuota;
  }
  qint32 n = 0;
  if (!paso("vincular") || !ejecutar(db_, sql, v, &n))
    return fallo(QStringLiteral("No se pudo vincular la cuota de servicio con la venta: ") + db_.UltimoError().text());
  // The named instalment was found earlier in this run, so no row updated is taken to mean that
  // another sale holds it. A whole-line run accepts zero rows.
  if (cuotaDada_ && n < 1)
    return fallo(QStringLiteral("La cuota %1 del servicio ya fue facturada por otra venta.").arg(dato_.idCuota));
  return true;
}

// The service lines take the sums of their instalments. A run over a whole
// line has every instalment of it in hand as it wrote it, and the order's
// other lines are as they were; a run over one instalment reads them all.
// Lines without instalments keep what they have.
bool clsComisionServicio::TotalizarRenglones(const std::vector<Cuota>& cuotas, bool PorSegundaVez) {
  struct Suma {
    Monto Cant, Empresa, Servidores, TDC, TDCPersonal, Insumos, Lab, Facturado, Adelantado;
    bool HayFactura = false, HayAdelanto = false;
  };
  std::map<qint32, Suma> sumas;
  const auto fila = [&](const QSqlQuery& q) {
    Suma& s = sumas[clsRecordset::EnteroDe(q.value(0))];
    // Assigned, not added: the line's quantity repeats on each of its instalment rows.
    s.Cant = clsRecordset::MontoDe(q.value(1));
    s.Empresa += clsRecordset::MontoDe(q.value(2));
    s.Servidores += clsRecordset::MontoDe(q.value(3));
    s.TDC += clsRecordset::MontoDe(q.value(4));
    s.TDCPersonal += clsRecordset::MontoDe(q.value(5));
    s.Insumos += clsRecordset::MontoDe(q.value(6));
    s.Lab += clsRecordset::MontoDe(q.value(7));
    // What invoices and advances paid of the line, as the order keeps it.
    const Monto conImpuesto = clsRecordset::MontoDe(q.value(8));
    // An instalment with both a sale and an account movement counts in both sums.
    if (!q.value(9).isNull()) {
      s.HayFactura = true;
      s.Facturado += conImpuesto;
    }
    if (!q.value(10).isNull()) {
      s.HayAdelanto = true;
      s.Adelantado += conImpuesto;
    }
  };
  if (!cuotaDada_) {
    if (!paso("totales")) return false;
    for (const Cuota& c : cuotas) {
      Suma& s = sumas[c.idOrdenServicioDetalle];
      s.Cant = c.Cant;
      s.Empresa += c.Empresa;
      s.Servidores += c.Servidores;
      // TDC is left at zero in this branch because the instalment update has just written
      // CostoDeducibleTDC = 0.
      s.TDCPersonal += c.TDCPersonal;
      s.Insumos += c.CostoInsumos;
      s.Lab += c.CostoLab;
      // A generation has just linked every instalment it could to a sale.
      if (c.TieneVenta || !PorSegundaVez) {
        s.HayFactura = true;
        s.Facturado += c.MontoConImpuesto;
      }
      if (c.Adelantada) {
        s.HayAdelanto = true;
        s.Adelantado += c.MontoConImpuesto;
      }
    }
  } else if (!paso("totales") ||
             !db_
                  .SentenciaReutilizableSilenciosa(QStringLiteral(
                      "SELECT D.idOrdenServicioDetalle, D.Cant, C.UtilidadEmpresa, C.UtilidadServidores, "
                      "C.CostoDeducibleTDC, C.CostoDeducibleTDCPersonal, C.CostoInsumos, C.CostoLab, "
                      "C.MontoCuotaMasImpuesto, C.idVenta, C.idMovimientoCuenta FROM "
                      "OrdenServiciosDetalle D INNER JOIN OrdenServiciosDetalleCuotas C ON "
                      "C.idOrdenServicioDetalle = D.idOrdenServicioDetalle WHERE D.idOrden = ? AND D.Tipo = 0 "
                      "ORDER BY D.idOrdenServicioDetalle"))
                  .Recorrer({dato_.idOrden}, fila))
    return fallo(QStringLiteral("No se pudieron leer los totales de los renglones: ") + db_.UltimoError().text());
  // Each paid amount comes as a pair, flag and value; a flag of 0 keeps what the line already has.
  clsSentenciaPreparada& escribir = db_.SentenciaReutilizableSilenciosa(QStringLiteral(
      "UPDATE OrdenServiciosDetalle SET UtilidadEmpresa = ?, UtilidadServidores = ?, CostoInsumos = ?, CostoLab = ?, "
      "CostoUnitarioDeducibleTDC = ?, CostoUnitarioDeducibleTDCPersonal = ?, MontoPagadoFactura = CASE WHEN ? = 1 "
      "THEN ? ELSE MontoPagadoFactura END, MontoPagadoAdelanto = CASE WHEN ? = 1 THEN ? ELSE MontoPagadoAdelanto END "
      "WHERE idOrdenServicioDetalle = ?"));
  for (const auto& [id, s] : sumas) {
    // Card fees are stored per unit, the other totals are not: a fee of 6 on a quantity of 3 is
    // kept as 2. A zero quantity or a failed division gives zero here instead of stopping the run.
    const Monto tdc = s.Cant.esCero() ? Monto() : s.TDC.dividir(s.Cant).value_or(Monto());
    const Monto tdcPersonal = s.Cant.esCero() ? Monto() : s.TDCPersonal.dividir(s.Cant).value_or(Monto());
    // The paid amounts are those of the line in hand (of every line of the
    // order when no line is).
    const bool pagos = dato_.idOrdenServicioDetalle < 1 || id == dato_.idOrdenServicioDetalle;
    // After a run over one instalment, the order's other lines get their profit and cost totals
    // rewritten too, but their paid flags go out as 0.
    if (!paso("pagados") ||
        !escribir.Ejecutar({monto(s.Empresa), monto(s.Servidores), monto(s.Insumos), monto(s.Lab), monto(tdc),
                            monto(tdcPersonal), logico(pagos && s.HayFactura), monto(s.Facturado),
                            logico(pagos && s.HayAdelanto), monto(s.Adelantado), id}))
      return fallo(QStringLiteral("No se pudieron guardar los totales del renglón %1: ").arg(id) +
                   db_.UltimoError().text());
  }
  return true;
}
