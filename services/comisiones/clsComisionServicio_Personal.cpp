// The staff of an instalment: each server's terms in his role, the
// servers' pool when the item pays by roles, and the share of each.
#include <QSqlError>
#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comisiones/clsComisionServicio.h"
#include "precios/CalculoPrecio.h"

namespace {

QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
// A share the run did not work out: NULL keeps what the row holds.
QVariant opcional(const std::optional<Monto>& m) {
  // A typed null rather than an empty variant is bound, and the UPDATEs in
  // DistribuirComisionPersonal pass it through COALESCE(?, column), which is what leaves the
  // stored share alone.
  return m ? QVariant::fromValue(*m) : QVariant(QMetaType::fromType<QString>());
}

bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}

// A card-fee share is a fraction between 0 and 1.
Monto fraccion(Monto m) {
  CalculoPrecio::NormalizarFraccion(m);
  return m;
}

}  // namespace

// The staff rows of the instalments in hand, read at once and kept by line
// and instalment, and the terms of each person in his role (his own, else
// the role's) read with them.
bool clsComisionServicio::leerPersonal() {
  // The first column carries no alias because the query text below ends in "WHERE P." and
  // completes it; a filter starting with another table's column would break the statement.
  const QString filtro = cuotaDada_ ? QStringLiteral("idOrdenServicioDetalle = ? AND P.idCuota = ?")
                                    : QStringLiteral("idOrdenServicioDetalle = ?");
  // Values go in the order of the placeholders in filtro: the line first, then the instalment when
  // one was given.
  QVariantList v{dato_.idOrdenServicioDetalle};
  if (cuotaDada_) v << dato_.idCuota;
  QString sinCodigo;
  // Each row comes with its person's terms in its role: his own, else the
  // role's.
  const auto fila = [&](const QSqlQuery& q) {
    // Columns are read by position: 0 to 4 are the staff row, 5 to 7 the person's own terms, 8 to
    // 10 the role's. Changing the SELECT list means renumbering these.
    FilaPersonal f;
    f.id = clsRecordset::EnteroDe(q.value(0));
    f.idPersonal = clsRecordset::TextoDe(q.value(3));
    // The row callback returns nothing, so a blank code is only noted here and refused once the
    // read is over.
    if (f.idPersonal.trimmed().isEmpty()) sinCodigo = QString::number(f.id);
    // A row without role is looked up with an empty role, which no role has.
    f.idRol = clsRecordset::TextoDe(q.value(4));
    // Both terms' modes are never NULL in a row: NULL is no row.
    std::optional<Participacion> p;
    // The choice is made for the whole set of terms: with an own row present, its amount and rate
    // are used even when they are zero, and nothing is mixed in from the role.
    if (!q.value(5).isNull())
      p = Participacion{clsRecordset::EnteroDe(q.value(5)), clsRecordset::MontoDe(q.value(6)),
                        fraccion(clsRecordset::MontoDe(q.value(7)))};
    else if (!q.value(8).isNull())
      p = Participacion{clsRecordset::EnteroDe(q.value(8)), clsRecordset::MontoDe(q.value(9)),
                        fraccion(clsRecordset::MontoDe(q.value(10)))};
    // An empty p is stored too, so a person without terms is remembered as such and not looked up
    // again. Keys are upper-cased, so codes that differ only in case share one entry.
    participaciones_[{f.idPersonal.toUpper(), f.idRol.toUpper()}] = p;
    // This must stay the last use of f, which is moved away. Rows are appended in the order of the
    // query, by staff row id, and personal_ is not emptied here.
    personal_[{clsRecordset::EnteroDe(q.value(1)), clsRecordset::EnteroDe(q.value(2))}].push_back(std::move(f));
  };
  if (!paso("personal") || !paso("participacion") ||
      !db_.SentenciaReutilizableSilenciosa(
              QStringLiteral(
                  "SELECT P.idOrdenServicioDetallePersonal, P.idOrdenServicioDetalle, P.idCuota, P.idPersonal, "
                  "P.idRol, RP.ModoParticipacion, RP.Monto, RP.DeducirTDC, R.ModoParticipacion, R.Monto, "
                  "R.DeducirTDC FROM OrdenServiciosDetallePersonal P "
                  "LEFT JOIN RolesServicioPersonal RP ON RP.idRol = P.idRol AND RP.idPersonal = P.idPersonal LEFT "
                  "JOIN RolesServicio R ON R.idRol = P.idRol WHERE P.") +
              filtro + QStringLiteral(" ORDER BY P.idOrdenServicioDetallePersonal"))
           .Recorrer(v, fila))
    return fallo(QStringLiteral("No se pudo leer el personal del servicio con sus roles: ") + db_.UltimoError().text());
  if (!sinCodigo.isEmpty())
    return fallo(QStringLiteral("Un servidor del renglón %1 no tiene código.").arg(dato_.idOrdenServicioDetalle));
  return true;
}

// Answers from the terms already held, then from the person's own row, then from the role. True
// with p empty means that no terms exist; false means that a read failed and the reason is set.
bool clsComisionServicio::ParticipacionRolPersonal(const QString& idPersonal, const QString& idRol,
                                                   std::optional<Participacion>& p) {
  const auto clave = std::make_pair(idPersonal.toUpper(), idRol.toUpper());
  if (auto it = participaciones_.find(clave); it != participaciones_.end()) {
    p = it->second;
    return true;
  }
  p.reset();
  clsRecordset rs;
  if (!abrir(db_, rs,
             QStringLiteral("SELECT ModoParticipacion, Monto, DeducirTDC FROM RolesServicioPersonal WHERE idRol = ? "
                            "AND idPersonal = ?"),
             {idRol, idPersonal}))
    return fallo(QStringLiteral("No se pudieron leer los parámetros de ") + idPersonal + QStringLiteral(" en el rol ") +
                 idRol + QStringLiteral(": ") + db_.UltimoError().text());
  if (!rs.Eof()) {
    p = Participacion{rs.Entero(QStringLiteral("ModoParticipacion")), rs.MontoCampo(QStringLiteral("Monto")),
                      fraccion(rs.MontoCampo(QStringLiteral("DeducirTDC")))};
  } else if (!ParticipacionRol(idRol, p)) {
    // Returning before the store below keeps a failed read from being remembered as "no terms".
    return false;
  }
  participaciones_[clave] = p;
  return true;
}

// Reads the role's general terms straight from the table, without storing them; the caller above
// keeps the result under person and role. An unknown role is not a failure: it gives true with p
// empty.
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
  // The lookup uses find so that an instalment without staff adds no entry to the map; its pool is
  // simply zero.
  const auto it = personal_.find({c.idOrdenServicioDetalle, c.idCuota});
  if (it != personal_.end())
    for (const FilaPersonal& f : it->second) {
      std::optional<Participacion> p;
      if (!ParticipacionRolPersonal(f.idPersonal, f.idRol, p)) return false;
      if (!p) continue;
      if (p->Modo == 1) {
        // The rate belongs to each person's terms, so the base has to be worked out again for
        // every row.
        const Monto tasa = conTDC ? p->Tasa : Monto();
        Monto base = c.MontoCuota - c.MontoCuota * tasa - insumosLab;
        // Costs above the instalment give this person nothing instead of a negative amount that
        // would eat into the others' part.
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

// Works out every row in memory first and writes afterwards, so a failed lookup of terms returns
// before any row is touched.
bool clsComisionServicio::DistribuirComisionPersonal(const Cuota& c, const Monto& pool, const Monto& utilidad,
                                                     qint16 modo, bool conTDC, Monto& servidores, Monto& tdcPersonal,
                                                     bool escribirPersonal) {
  servidores = tdcPersonal = Monto();
  // The non-estimate columns receive calculated values only when the caller asks for it and the
  // run is not an estimate.
  const bool real = escribirPersonal && !SoloEstimar;
  const auto it = personal_.find({c.idOrdenServicioDetalle, c.idCuota});
  if (it == personal_.end()) return true;
  const std::vector<FilaPersonal>& filas = it->second;
  // calc runs parallel to filas by index. A row skipped in the passes keeps its default Calculo,
  // and the final loop still writes it, which is how old figures get cleared.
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
    // Set ahead of the profit test, so the rate is saved even when there is no profit to share.
    k.TasaTDC = tasa;
    // Without profit nobody is counted, neither fixed nor percentage, so the second pass cannot
    // run either.
    if (utilidad <= Monto()) continue;
    if (p->Modo == 1) {
      ++porcentuales;
      sumaPorcentajes += p->MontoRol;
      k.Modo = 1;
      k.Porcentaje = p->MontoRol;
      k.Porcentual = true;
    } else if (p->Modo == 0 && (!cuotaDada_ || dato_.idCuota == 0)) {
      // A fixed amount of 200 at a rate of 0.05 gives a fee of 10 and a net of 190.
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
  // Mode 2 needs just one percentage participant. The other modes also need something left after
  // the fixed amounts and a positive sum of percentages, which is the divisor below.
  if (segunda)
    for (size_t i = 0; i < filas.size(); ++i) {
      Calculo& k = calc[i];
      if (!k.Porcentual) continue;
      Monto base, share, tasa, fee, comision;
      // Mode 2 pays each percentage directly on the profit less the fee: profit 800, instalment
      // 1000, rate 0.05 and share 0.4 give a fee of 50 and (800 - 50) * 0.4 = 300.
      if (modo == 2) {
        base = utilidad;
        share = k.Porcentaje;
        tasa = k.TasaTDC;
        fee = c.MontoCuota * tasa;
        comision = (base - fee) * share;
      } else {
        // Here percentages are weights over their own sum, so the whole remainder is handed out: a
        // pool of 500 less 100 fixed leaves 400, and percentages 0.3 and 0.1 become shares 0.75
        // and 0.25, that is 300 and 100.
        base = pool - fijos;
        share = k.Porcentaje.dividir(sumaPorcentajes).value_or(Monto());
        tasa = k.TasaTDC.dividir(sumaPorcentajes).value_or(Monto());
        fee = c.MontoCuota * tasa;
        comision = base * share;
      }
      k.MontoCalculado = comision;
      k.MontoParticipacion = base - fee;
      // This share and TasaCalculada are set in this pass alone; in other rows they stay empty and
      // the UPDATE keeps the stored values.
      k.PorcentajeCalculado = share;
      k.MontoTDC = fee;
      k.TasaCalculada = tasa;
      servidores += comision;
      tdcPersonal += fee;
    }

  // An estimate touches only the Est_ columns, with 9 placeholders; otherwise both sets are
  // written, with 17. The order of the columns must match the order in which v is filled below.
  clsSentenciaPreparada& escribir = db_.SentenciaReutilizableSilenciosa(
      SoloEstimar
          ? QStringLiteral(
                "UPDATE OrdenServiciosDetallePersonal SET Est_ModoParticipacion = ?, "
                "Est_PorcentajeParticipacion = ?, Est_MontoParticipacion = ?, Est_MontoCalculado = ?, "
                "Est_PorcentajeCalculado = COALESCE(?, Est_PorcentajeCalculado), Est_PorcentajeDeducibleTDC = ?, "
                "Est_PorcentajeDeducibleTDCCalculado = COALESCE(?, Est_PorcentajeDeducibleTDCCalculado), "
                "Est_MontoDeducibleTDCPersonal = ? WHERE idOrdenServicioDetallePersonal = ?")
          : QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET ModoParticipacion = ?, PorcentajeParticipacion = "
                           "?, MontoParticipacion = ?, MontoCalculado = ?, PorcentajeCalculado = COALESCE(?, "
                           "PorcentajeCalculado), PorcentajeDeducibleTDC = ?, PorcentajeDeducibleTDCCalculado = "
                           "COALESCE(?, PorcentajeDeducibleTDCCalculado), MontoDeducibleTDCPersonal = ?, "
                           "Est_ModoParticipacion = ?, Est_PorcentajeParticipacion = ?, Est_MontoParticipacion = ?, "
                           "Est_MontoCalculado = ?, Est_PorcentajeCalculado = COALESCE(?, Est_PorcentajeCalculado), "
                           "Est_PorcentajeDeducibleTDC = ?, Est_PorcentajeDeducibleTDCCalculado = COALESCE(?, "
                           "Est_PorcentajeDeducibleTDCCalculado), Est_MontoDeducibleTDCPersonal = ? WHERE "
                           "idOrdenServicioDetallePersonal = ?"));
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaPersonal& f = filas[i];
    const Calculo& k = calc[i];
    QVariantList v;
    v.reserve(17);
    if (!SoloEstimar) {
      // Rows not written for real get their reset values, the shares kept.
      const Calculo r = real ? k : Calculo{};
      v << r.Modo << monto(r.Porcentaje) << monto(r.MontoParticipacion) << monto(r.MontoCalculado)
        << opcional(r.PorcentajeCalculado) << monto(r.TasaTDC) << opcional(r.TasaCalculada) << monto(r.MontoTDC);
    }
    // The Est_ columns take the calculated figures in every run, even when the real ones above
    // were reset. The row id goes last, for the WHERE.
    v << k.Modo << monto(k.Porcentaje) << monto(k.MontoParticipacion) << monto(k.MontoCalculado)
      << opcional(k.PorcentajeCalculado) << monto(k.TasaTDC) << opcional(k.TasaCalculada) << monto(k.MontoTDC) << f.id;
    // Stopping here or on a failed update leaves the earlier rows already written, so the caller
    // must undo them by rolling back.
    if (!paso("fila")) return false;
    if (!escribir.Ejecutar(v))
      return fallo(QStringLiteral("No se pudo guardar la comisión de ") + f.idPersonal + QStringLiteral(": ") +
                   db_.UltimoError().text());
  }
  return true;
}
