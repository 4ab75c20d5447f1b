// The commission engine: one run over the instalments of a service line
// (or of every service line of an order), inside the caller's transaction.
// Everything it needs is read in a few queries up front; each instalment
// and each staff row is then written once, by its key.
#include <QSqlError>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comisiones/clsComisionServicio.h"
#include "ordenes/EntornoOrdenServicio.h"
#include "ordenes/OrdenesServicio.h"

namespace {

QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
QVariant logico(bool v) { return v ? 1 : 0; }

bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}
bool ejecutar(clsDB& db, const QString& sql, const QVariantList& valores, qint32* afectados = nullptr) {
  return db.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores, afectados);
}

const QString kSelCuotas = QStringLiteral(
    "SELECT D.idOrdenServicioDetalle, D.Cant, D.idItem, D.Exento, D.ClaseI AS ClasI, DC.idCuota, DC.idVenta, "
    "DC.idMovimientoCuenta, DC.MontoCuota, DC.CostoBase, DC.CostoInsumos, DC.CostoLab, DC.AdelantoPagadoConTDC "
    "FROM OrdenServiciosDetalle D INNER JOIN OrdenServiciosDetalleCuotas DC ON DC.idOrdenServicioDetalle = "
    "D.idOrdenServicioDetalle");

}  // namespace

bool clsComisionServicio::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool clsComisionServicio::paso(const char* p) {
  if (!Fallar || Fallar(p)) return true;
  return fallo(QStringLiteral("Se interrumpió el cálculo de comisiones en el paso ") + QLatin1String(p) +
               QLatin1Char('.'));
}

bool clsComisionServicio::DatoEntradaCuotaServicio(const DatoCuota& Dato, qint32 idVenta, bool VentaEsSalida) {
  dato_ = Dato;
  idVenta_ = idVenta;
  cuotaDada_ = Dato.idCuota >= 0;
  if (!cuotaDada_) dato_.idCuota = 0;
  // Only a run over whole lines tells the sale's own lines apart.
  ventaEsSalida_ = cuotaDada_ ? false : VentaEsSalida;
  valido_ = Dato.idOrden > 0 && Dato.idOrdenServicioDetalle > 0;
  return valido_;
}

bool clsComisionServicio::AplicarComision(bool /*AvisarError*/, bool SoloParaDeterminarCostos, Costos& costos,
                                          bool HayPlastico, bool PorSegundaVez) {
  costos = Costos{};
  motivo_.clear();
  personal_.clear();
  participaciones_.clear();
  ajustes_.clear();
  if (!valido_) return fallo(QStringLiteral("El renglón de servicio no está indicado."));

  // The instalments in hand, each with its line.
  QString sql = kSelCuotas;
  QVariantList v;
  if (cuotaDada_) {
    sql += QStringLiteral(" AND DC.idCuota = ? WHERE D.idOrdenServicioDetalle = ? AND D.idOrden = ?");
    v << dato_.idCuota << dato_.idOrdenServicioDetalle << dato_.idOrden;
  } else {
    sql += QStringLiteral(" WHERE D.Tipo = 0 AND DC.idOrdenServicioDetalle = ? AND D.idOrden = ?");
    v << dato_.idOrdenServicioDetalle << dato_.idOrden;
  }
  sql += QStringLiteral(" ORDER BY D.idOrdenServicioDetalle, DC.idCuota");
  clsRecordset rs;
  if (!paso("cuotas") || !abrir(db_, rs, sql, v))
    return fallo(QStringLiteral("No se pudieron leer las cuotas del servicio: ") + db_.UltimoError().text());
  std::vector<Cuota> cuotas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Cuota c;
    c.idOrdenServicioDetalle = rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
    c.idCuota = rs.Entero(QStringLiteral("idCuota"));
    if (rs.EsNulo(QStringLiteral("Cant")) || rs.EsNulo(QStringLiteral("MontoCuota")) ||
        rs.EsNulo(QStringLiteral("CostoBase")) || rs.EsNulo(QStringLiteral("CostoInsumos")) ||
        rs.EsNulo(QStringLiteral("CostoLab")))
      return fallo(QStringLiteral("La cuota %1 del renglón %2 no tiene cantidad, monto o costos.")
                       .arg(c.idCuota)
                       .arg(c.idOrdenServicioDetalle));
    c.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    if (c.Cant.esCero())
      return fallo(QStringLiteral("El renglón %1 tiene cantidad cero: no se puede calcular su costo unitario.")
                       .arg(c.idOrdenServicioDetalle));
    c.TieneVenta = !rs.EsNulo(QStringLiteral("idVenta"));
    c.Facturada = c.TieneVenta || !rs.EsNulo(QStringLiteral("idMovimientoCuenta"));
    c.AdelantoTDC = rs.Logico(QStringLiteral("AdelantoPagadoConTDC"));
    c.MontoCuota = rs.MontoCampo(QStringLiteral("MontoCuota"));
    c.CostoBase = rs.MontoCampo(QStringLiteral("CostoBase"));
    c.CostoInsumos = rs.MontoCampo(QStringLiteral("CostoInsumos"));
    c.CostoLab = rs.MontoCampo(QStringLiteral("CostoLab"));
    c.idItem = rs.Texto(QStringLiteral("idItem"));
    c.Exento = rs.Logico(QStringLiteral("Exento"));
    c.ClaseI = rs.Entero(QStringLiteral("ClasI"));
    cuotas.push_back(c);
  }
  rs.Close();
  // A named instalment that is not there is not costed silently at zero.
  if (cuotas.empty() && cuotaDada_)
    return fallo(QStringLiteral("La cuota %1 del renglón %2 de la orden %3 no existe.")
                     .arg(dato_.idCuota)
                     .arg(dato_.idOrdenServicioDetalle)
                     .arg(dato_.idOrden));
  if (!SoloParaDeterminarCostos && !leerPersonal()) return false;

  const QString ahora = db_.Sintaxis().AhoraServidor();
  const QString sqlCuota =
      QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET UtilidadEmpresa = ?, UtilidadServidores = ?, "
                     "CostoDeducibleTDCPersonal = ?, CostoDeducibleTDC = 0, AdelantoPagadoConTDC = ?, ") +
      (PorSegundaVez ? QStringLiteral("FechaComisionRegenerada = ") + ahora +
                           QStringLiteral(", ComisionRegenerada = 1, ComisionRegeneradaPor = ?, ")
                     : QStringLiteral("FechaComisionGenerada = ") + ahora + QStringLiteral(", ")) +
      QStringLiteral("ComisionGenerada = ? WHERE idOrdenServicioDetalle = ? AND idCuota = ?");

  for (const Cuota& c : cuotas) {
    // A regenerated instalment with no sale keeps only its estimate.
    const bool escribirPersonal = PorSegundaVez ? c.TieneVenta : true;
    const bool conTDC = cuotaDada_ ? HayPlastico : (c.Facturada ? c.AdelantoTDC : (HayPlastico || c.AdelantoTDC));
    const Monto insumosLab = c.CostoInsumos + c.CostoLab;
    const Monto utilidad = c.MontoCuota - c.CostoBase - insumosLab;
    Monto pool;

    auto it = ajustes_.find(c.idItem.toUpper());
    if (it == ajustes_.end()) {
      qint16 modo = 0;
      Monto montoServicio, tasa;
      QString servidor, rol;
      bool exito = false;
      if (!paso("ajustes")) return false;
      const bool hay = InfoDepartamento(c.idItem, modo, montoServicio, tasa, servidor, rol, exito);
      if (!exito)
        return fallo(QStringLiteral("No se pudieron leer los parámetros de servicio de ") + c.idItem +
                     QStringLiteral(": ") + db_.UltimoError().text());
      if (!hay)
        return fallo(QStringLiteral("El servicio ") + c.idItem +
                     QStringLiteral(" no tiene parámetros de comisión (ni su departamento): no se puede calcular su "
                                    "costo."));
      it = ajustes_.emplace(c.idItem.toUpper(), std::make_tuple(hay, modo, montoServicio)).first;
    }
    const qint16 modo = std::get<1>(it->second);
    const Monto montoServicio = std::get<2>(it->second);
    if (utilidad > Monto()) {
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

    const auto unitario = (c.CostoBase + insumosLab + pool).dividir(c.Cant);
    if (!unitario) return fallo(QStringLiteral("El costo unitario del servicio ") + c.idItem + QStringLiteral(" se desborda."));
    if (c.Exento)
      costos.Exento += *unitario;
    else if (c.ClaseI == 1)
      costos.IVAReducido += *unitario;
    else if (c.ClaseI == 2)
      costos.IVAAdicional += *unitario;
    else
      costos.IVAGeneral += *unitario;

    if (SoloParaDeterminarCostos || SoloEstimar) continue;
    QVariantList w;
    if (escribirPersonal)
      w << monto(utilidad - servidores - tdcPersonal) << monto(servidores) << monto(tdcPersonal)
        << logico(c.AdelantoTDC || tdcPersonal > Monto());
    else
      w << monto(Monto()) << monto(Monto()) << monto(Monto()) << logico(c.AdelantoTDC);
    if (PorSegundaVez) {
      const QString u = ::UsuarioActual::nombre();
      w << (u.isEmpty() ? QStringLiteral("DEF") : u.toUpper());
    }
    w << logico(escribirPersonal) << c.idOrdenServicioDetalle << c.idCuota;
    if (!paso("cuota") || !ejecutar(db_, sqlCuota, w))
      return fallo(QStringLiteral("No se pudo guardar la comisión de la cuota %1: ").arg(c.idCuota) +
                   db_.UltimoError().text());
  }

  if (SoloParaDeterminarCostos || SoloEstimar) return true;
  if (PorSegundaVez) {
    // The log entry goes with the caller's transaction; it does not decide it.
    Servicio<ServiciosSeguridad>()->RegistrarEvento(
        44, QStringLiteral("RCOM"),
        QStringLiteral("Servicio: %1, Renglón: %2, Cuota: %3")
            .arg(dato_.idOrden)
            .arg(dato_.idOrdenServicioDetalle)
            .arg(cuotaDada_ ? dato_.idCuota : 0),
        dato_.idOrdenServicioDetalle, QString(), 0, &db_);
  } else if (!VincularCuotasVenta()) {
    return false;
  }
  if (!TotalizarRenglones()) return false;
  EntornoOrdenServicio entorno;
  if (!paso("pagados") || !OrdenesServicio(db_, entorno).ActualizarMontosPagadosServicio(dato_.idOrdenServicioDetalle, dato_.idOrden))
    return fallo(QStringLiteral("No se pudieron actualizar los montos pagados del servicio: ") +
                 db_.UltimoError().text());
  return true;
}

bool clsComisionServicio::VincularCuotasVenta() {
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
  if (cuotaDada_ && n < 1)
    return fallo(QStringLiteral("La cuota %1 del servicio ya fue facturada por otra venta.").arg(dato_.idCuota));
  return true;
}

// Every service line of the order takes the sums of its instalments.
// Lines without instalments keep what they have.
bool clsComisionServicio::TotalizarRenglones() {
  clsRecordset rs;
  if (!paso("totales") ||
      !abrir(db_, rs,
             QStringLiteral("SELECT D.idOrdenServicioDetalle, D.Cant, C.UtilidadEmpresa, C.UtilidadServidores, "
                            "C.CostoDeducibleTDC, C.CostoDeducibleTDCPersonal, C.CostoInsumos, C.CostoLab FROM "
                            "OrdenServiciosDetalle D INNER JOIN OrdenServiciosDetalleCuotas C ON "
                            "C.idOrdenServicioDetalle = D.idOrdenServicioDetalle WHERE D.idOrden = ? AND D.Tipo = 0 "
                            "ORDER BY D.idOrdenServicioDetalle"),
             {dato_.idOrden}))
    return fallo(QStringLiteral("No se pudieron leer los totales de los renglones: ") + db_.UltimoError().text());
  struct Suma {
    Monto Cant, Empresa, Servidores, TDC, TDCPersonal, Insumos, Lab;
  };
  std::map<qint32, Suma> sumas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Suma& s = sumas[rs.Entero(QStringLiteral("idOrdenServicioDetalle"))];
    s.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    s.Empresa += rs.MontoCampo(QStringLiteral("UtilidadEmpresa"));
    s.Servidores += rs.MontoCampo(QStringLiteral("UtilidadServidores"));
    s.TDC += rs.MontoCampo(QStringLiteral("CostoDeducibleTDC"));
    s.TDCPersonal += rs.MontoCampo(QStringLiteral("CostoDeducibleTDCPersonal"));
    s.Insumos += rs.MontoCampo(QStringLiteral("CostoInsumos"));
    s.Lab += rs.MontoCampo(QStringLiteral("CostoLab"));
  }
  rs.Close();
  for (const auto& [id, s] : sumas) {
    const Monto tdc = s.Cant.esCero() ? Monto() : s.TDC.dividir(s.Cant).value_or(Monto());
    const Monto tdcPersonal = s.Cant.esCero() ? Monto() : s.TDCPersonal.dividir(s.Cant).value_or(Monto());
    if (!ejecutar(db_,
                  QStringLiteral("UPDATE OrdenServiciosDetalle SET UtilidadEmpresa = ?, UtilidadServidores = ?, "
                                 "CostoInsumos = ?, CostoLab = ?, CostoUnitarioDeducibleTDC = ?, "
                                 "CostoUnitarioDeducibleTDCPersonal = ? WHERE idOrdenServicioDetalle = ?"),
                  {monto(s.Empresa), monto(s.Servidores), monto(s.Insumos), monto(s.Lab), monto(tdc),
                   monto(tdcPersonal), id}))
      return fallo(QStringLiteral("No se pudieron guardar los totales del renglón %1: ").arg(id) +
                   db_.UltimoError().text());
  }
  return true;
}
