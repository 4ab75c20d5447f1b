// The staff of an instalment: each server's terms in his role, the
// servers' pool when the item pays by roles, and the share of each.
#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comisiones/clsComisionServicio.h"
#include "precios/CalculoPrecio.h"

namespace {

QVariant monto(const Monto& m) { return QVariant::fromValue(m); }

bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}
bool ejecutar(clsDB& db, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores);
}

// A card-fee share is a fraction between 0 and 1.
Monto fraccion(Monto m) {
  CalculoPrecio::NormalizarFraccion(m);
  return m;
}

}  // namespace

// The staff rows of the instalments in hand, read at once and kept by line
// and instalment.
bool clsComisionServicio::leerPersonal() {
  QString sql = QStringLiteral(
      "SELECT idOrdenServicioDetallePersonal, idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
      "PorcentajeCalculado, PorcentajeDeducibleTDCCalculado, Est_PorcentajeCalculado, "
      "Est_PorcentajeDeducibleTDCCalculado FROM OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = ?");
  QVariantList v{dato_.idOrdenServicioDetalle};
  if (cuotaDada_) {
    sql += QStringLiteral(" AND idCuota = ?");
    v << dato_.idCuota;
  }
  sql += QStringLiteral(" ORDER BY idOrdenServicioDetallePersonal");
  clsRecordset rs;
  if (!paso("personal") || !abrir(db_, rs, sql, v))
    return fallo(QStringLiteral("No se pudo leer el personal del servicio: ") + db_.UltimoError().text());
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaPersonal f;
    f.id = rs.Entero(QStringLiteral("idOrdenServicioDetallePersonal"));
    f.idPersonal = rs.Texto(QStringLiteral("idPersonal"));
    if (f.idPersonal.trimmed().isEmpty())
      return fallo(QStringLiteral("Un servidor del renglón %1 no tiene código.").arg(dato_.idOrdenServicioDetalle));
    // A row without role is looked up with an empty role, which no role has.
    f.idRol = rs.Texto(QStringLiteral("idRol"));
    f.PorcentajeCalculado = rs.MontoCampo(QStringLiteral("PorcentajeCalculado"));
    f.TasaCalculada = rs.MontoCampo(QStringLiteral("PorcentajeDeducibleTDCCalculado"));
    f.Est_PorcentajeCalculado = rs.MontoCampo(QStringLiteral("Est_PorcentajeCalculado"));
    f.Est_TasaCalculada = rs.MontoCampo(QStringLiteral("Est_PorcentajeDeducibleTDCCalculado"));
    personal_[{rs.Entero(QStringLiteral("idOrdenServicioDetalle")), rs.Entero(QStringLiteral("idCuota"))}].push_back(
        f);
  }
  return true;
}

bool clsComisionServicio::ParticipacionRolPersonal(const QString& idPersonal, const QString& idRol,
                                                   std::optional<Participacion>& p) {
  const auto clave = std::make_pair(idPersonal.toUpper(), idRol.toUpper());
  if (auto it = participaciones_.find(clave); it != participaciones_.end()) {
    p = it->second;
    return true;
  }
  p.reset();
  clsRecordset rs;
  if (!paso("participacion") ||
      !abrir(db_, rs,
             QStringLiteral("SELECT ModoParticipacion, Monto, DeducirTDC FROM RolesServicioPersonal WHERE idRol = ? "
                            "AND idPersonal = ?"),
             {idRol, idPersonal}))
    return fallo(QStringLiteral("No se pudieron leer los parámetros de ") + idPersonal + QStringLiteral(" en el rol ") +
                 idRol + QStringLiteral(": ") + db_.UltimoError().text());
  if (!rs.Eof()) {
    p = Participacion{rs.Entero(QStringLiteral("ModoParticipacion")), rs.MontoCampo(QStringLiteral("Monto")),
                      fraccion(rs.MontoCampo(QStringLiteral("DeducirTDC")))};
  } else if (!ParticipacionRol(idRol, p)) {
    return false;
  }
  participaciones_[clave] = p;
  return true;
}

bool clsComisionServicio::ParticipacionRol(const QString& idRol, std::optional<Participacion>& p) {
  p.reset();
  clsRecordset rs;
  if (!abrir(db_, rs, QStringLiteral("SELECT ModoParticipacion, Monto, DeducirTDC FROM RolesServicio WHERE idRol = ?"),
             {idRol}))
    return fallo(QStringLiteral("No se pudieron leer los parámetros del rol ") + idRol + QStringLiteral(": ") +
                 db_.UltimoError().text());
  if (!rs.Eof())
    p = Participacion{rs.Entero(QStringLiteral("ModoParticipacion")), rs.MontoCampo(QStringLiteral("Monto")),
                      fraccion(rs.MontoCampo(QStringLiteral("DeducirTDC")))};
  return true;
}

bool clsComisionServicio::UtilidadServidoresPorRoles(const Cuota& c, const Monto& insumosLab, bool conTDC,
                                                     Monto& pool) {
  pool = Monto();
  Monto fijos, porcentajes;
  const auto it = personal_.find({c.idOrdenServicioDetalle, c.idCuota});
  if (it != personal_.end())
    for (const FilaPersonal& f : it->second) {
      std::optional<Participacion> p;
      if (!ParticipacionRolPersonal(f.idPersonal, f.idRol, p)) return false;
      if (!p) continue;
      if (p->Modo == 1) {
        const Monto tasa = conTDC ? p->Tasa : Monto();
        Monto base = c.MontoCuota - c.MontoCuota * tasa - insumosLab;
        if (base < Monto()) base = Monto();
        porcentajes += base * p->MontoRol;
      } else if (p->Modo == 0 && (!cuotaDada_ || dato_.idCuota == 0)) {
        fijos += p->MontoRol;
      }
    }
  pool = fijos + porcentajes;
  if (pool < Monto()) pool = Monto();
  return true;
}

bool clsComisionServicio::DistribuirComisionPersonal(const Cuota& c, const Monto& pool, const Monto& utilidad,
                                                     qint16 modo, bool conTDC, Monto& servidores, Monto& tdcPersonal,
                                                     bool escribirPersonal) {
  servidores = tdcPersonal = Monto();
  const bool real = escribirPersonal && !SoloEstimar;
  const auto it = personal_.find({c.idOrdenServicioDetalle, c.idCuota});
  if (it == personal_.end()) return true;
  const std::vector<FilaPersonal>& filas = it->second;
  std::vector<Calculo> calc(filas.size());

  // First pass: every row reset, then its terms; fixed participants take
  // their net amount out of the pool.
  Monto fijos, sumaPorcentajes;
  int porcentuales = 0;
  for (size_t i = 0; i < filas.size(); ++i) {
    std::optional<Participacion> p;
    if (!ParticipacionRolPersonal(filas[i].idPersonal, filas[i].idRol, p)) return false;
    if (!p) continue;
    Calculo& k = calc[i];
    const Monto tasa = conTDC ? p->Tasa : Monto();
    k.TasaTDC = tasa;
    if (utilidad <= Monto()) continue;
    if (p->Modo == 1) {
      ++porcentuales;
      sumaPorcentajes += p->MontoRol;
      k.Modo = 1;
      k.Porcentaje = p->MontoRol;
      k.Porcentual = true;
    } else if (p->Modo == 0 && (!cuotaDada_ || dato_.idCuota == 0)) {
      const Monto fee = p->MontoRol * tasa;
      const Monto neto = p->MontoRol - fee;
      k.MontoTDC = fee;
      // The fixed participants take out what they are paid: their net amount.
      fijos += neto;
      k.Modo = 0;
      k.MontoParticipacion = neto;
      k.MontoCalculado = neto;
    }
  }

  // Second pass: the percentage participants share what is left.
  const bool segunda = porcentuales > 0 && (modo == 2 || (pool - fijos > Monto() && sumaPorcentajes > Monto()));
  if (segunda)
    for (size_t i = 0; i < filas.size(); ++i) {
      Calculo& k = calc[i];
      if (!k.Porcentual) continue;
      Monto base, share, tasa, fee, comision;
      if (modo == 2) {
        base = utilidad;
        share = k.Porcentaje;
        tasa = k.TasaTDC;
        fee = c.MontoCuota * tasa;
        comision = (base - fee) * share;
      } else {
        base = pool - fijos;
        share = k.Porcentaje.dividir(sumaPorcentajes).value_or(Monto());
        tasa = k.TasaTDC.dividir(sumaPorcentajes).value_or(Monto());
        fee = c.MontoCuota * tasa;
        comision = base * share;
      }
      k.MontoCalculado = comision;
      k.MontoParticipacion = base - fee;
      k.PorcentajeCalculado = share;
      k.MontoTDC = fee;
      k.TasaCalculada = tasa;
      servidores += comision;
      tdcPersonal += fee;
    }

  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaPersonal& f = filas[i];
    const Calculo& k = calc[i];
    const QVariantList est{k.Modo,
                           monto(k.Porcentaje),
                           monto(k.MontoParticipacion),
                           monto(k.MontoCalculado),
                           monto(k.PorcentajeCalculado.value_or(f.Est_PorcentajeCalculado)),
                           monto(k.TasaTDC),
                           monto(k.TasaCalculada.value_or(f.Est_TasaCalculada)),
                           monto(k.MontoTDC)};
    if (!paso("fila")) return false;
    bool ok;
    if (SoloEstimar) {
      ok = ejecutar(db_,
                    QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET Est_ModoParticipacion = ?, "
                                   "Est_PorcentajeParticipacion = ?, Est_MontoParticipacion = ?, Est_MontoCalculado = "
                                   "?, Est_PorcentajeCalculado = ?, Est_PorcentajeDeducibleTDC = ?, "
                                   "Est_PorcentajeDeducibleTDCCalculado = ?, Est_MontoDeducibleTDCPersonal = ? WHERE "
                                   "idOrdenServicioDetallePersonal = ?"),
                    est + QVariantList{f.id});
    } else {
      // Rows not written for real get their reset values, the shares kept.
      const Calculo r = real ? k : Calculo{};
      const QVariantList vr{r.Modo,
                            monto(r.Porcentaje),
                            monto(r.MontoParticipacion),
                            monto(r.MontoCalculado),
                            monto(r.PorcentajeCalculado.value_or(f.PorcentajeCalculado)),
                            monto(r.TasaTDC),
                            monto(r.TasaCalculada.value_or(f.TasaCalculada)),
                            monto(r.MontoTDC)};
      ok = ejecutar(db_,
                    QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET ModoParticipacion = ?, "
                                   "PorcentajeParticipacion = ?, MontoParticipacion = ?, MontoCalculado = ?, "
                                   "PorcentajeCalculado = ?, PorcentajeDeducibleTDC = ?, "
                                   "PorcentajeDeducibleTDCCalculado = ?, MontoDeducibleTDCPersonal = ?, "
                                   "Est_ModoParticipacion = ?, Est_PorcentajeParticipacion = ?, "
                                   "Est_MontoParticipacion = ?, Est_MontoCalculado = ?, Est_PorcentajeCalculado = ?, "
                                   "Est_PorcentajeDeducibleTDC = ?, Est_PorcentajeDeducibleTDCCalculado = ?, "
                                   "Est_MontoDeducibleTDCPersonal = ? WHERE idOrdenServicioDetallePersonal = ?"),
                    vr + est + QVariantList{f.id});
    }
    if (!ok)
      return fallo(QStringLiteral("No se pudo guardar la comisión de ") + f.idPersonal + QStringLiteral(": ") +
                   db_.UltimoError().text());
  }
  return true;
}
