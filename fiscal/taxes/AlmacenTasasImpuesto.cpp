/*
 * Reads, checks and stores three tax rates, two withholding fractions and their flags, carried
 * together in one DatosTasasImpuesto. Leer fills it from the engine and the database variables;
 * Guardar normalizes a copy, has Validar check it and writes it in a single transaction. Order
 * matters there: all stored taxes are deactivated, guardarTasa turns the current ones back on, and
 * guardarEsquema builds its detail from whatever is then active. A false from paso ends the save
 * just as a failed statement does. Guardar receives no engine, so Leer returns the new rates only
 * after the engine has loaded them.
 */
#include "taxes/AlmacenTasasImpuesto.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "numeros/CodigoTasaImpuesto.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

// A tenth of a percent in hundred-millionths of the fraction.
constexpr qint64 kDecimaPorcentaje = 100000;
// 100 % is the fraction 1, so the scale itself is the upper limit.
constexpr qint64 kCien = TasaImpuesto::kEscala;

// Both ends are accepted: a rate of 0 % or 100 % is valid.
bool enRango(const TasaImpuesto& t) { return t.cienMillonesimas() >= 0 && t.cienMillonesimas() <= kCien; }
// 12.5 % is 12,500,000 and leaves no remainder; 12.55 % is 12,550,000 and leaves 50,000, so it is
// refused.
bool unDecimal(const TasaImpuesto& t) { return t.cienMillonesimas() % kDecimaPorcentaje == 0; }

// Empty text is bound as a NULL that still carries the string type, so the column gets no empty
// string.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

// The two withholdings, j = 0 and 1, live in ARET3 and ARET4; Leer and Guardar must both take the
// name from here.
QString nombreVariable(qint32 j) { return QStringLiteral("ARET%1").arg(j + 3); }

}  // namespace

// Also used for the withholding schemes, with the withheld fraction in place of the rate.
QString AlmacenTasasImpuesto::CodigoImpuesto(const QString& siglas, const TasaImpuesto& alicuota) {
  return CodigoTasaImpuesto::De(siglas, alicuota);
}

// The part of the third rate above the first: with 16 % and 31 % it is 15 %. It comes out negative
// when the third rate is the lower one, which Validar relies on to refuse that case.
TasaImpuesto AlmacenTasasImpuesto::DesgloseAdicional(const DatosTasasImpuesto& d) {
  if (d.alicuotas[2].esCero() || !d.terceraDesglosada) return {};
  return d.alicuotas[2] - d.alicuotas[0];
}

// Returns the message of the first rule broken, or nullopt when the data can be stored. It changes
// nothing, so trimming and upper case are left to Guardar.
std::optional<QString> AlmacenTasasImpuesto::Validar(const DatosTasasImpuesto& d) {
  if (d.siglas.trimmed().isEmpty()) return QStringLiteral("Debe ingresar un valor en el campo Siglas o Denominación");
  if (d.siglas.trimmed().size() > 12) return QStringLiteral("Las siglas son demasiado largas.");
  QString s = d.siglas;
  s.remove(u'.');
  if (s.trimmed().isEmpty()) return QStringLiteral("Las siglas deben tener al menos una letra además de los puntos.");
  for (const TasaImpuesto& t : d.alicuotas) {
    if (!enRango(t)) return QStringLiteral("Las alícuotas deben estar entre 0 y 100 %.");
    if (!unDecimal(t)) return QStringLiteral("Las alícuotas admiten un solo decimal.");
  }
  for (const TasaImpuesto& t : d.retenciones) {
    if (!enRango(t)) return QStringLiteral("Los porcentajes de retención deben estar entre 0 y 100 %.");
    if (!unDecimal(t)) return QStringLiteral("Los porcentajes de retención admiten un solo decimal.");
  }
  // The row id is built from the abbreviation and the rate, so two equal rates would share one row
  // and the later class would overwrite the earlier. The withholdings may be equal.
  if (d.alicuotas[0] == d.alicuotas[1] || d.alicuotas[0] == d.alicuotas[2] || d.alicuotas[1] == d.alicuotas[2])
    return QStringLiteral("Los valores de las alicuotas deben ser diferentes entre sí");
  // Applies only when the third rate is broken down and not zero; otherwise the difference is zero
  // and passes.
  if (DesgloseAdicional(d).cienMillonesimas() < 0)
    return QStringLiteral("La alícuota general más adicional no puede ser menor que la general.");
  // The code keeps the abbreviation's first twelve characters at most.
  for (const TasaImpuesto& t : d.alicuotas)
    if (CodigoImpuesto(d.siglas, t).size() > 12) return QStringLiteral("Las siglas son demasiado largas.");
  return std::nullopt;
}

// Rates come from the engine's defaults, not from the table. A stored 75000 times 1000 gives
// 75,000,000 hundred-millionths, the fraction 0.75; an unreadable variable gives 0. The fields not
// assigned here keep what the caller had in them.
bool AlmacenTasasImpuesto::Leer(clsDB& db, const clsImpuesto& motor, DatosTasasImpuesto& d) {
  d.siglas = motor.SiglasPredeterminadas();
  for (qint32 c = 0; c < 3; ++c) d.alicuotas[c] = motor.AlicuotaPredeterminada(c);
  for (qint32 j = 0; j < 2; ++j) {
    qint32 tipo = 1, largo = 0;
    QString texto;
    // The variable holds the percent times 1000: 75000 for 75 %.
    d.retenciones[j] = db.Get_Variable(nombreVariable(j), tipo, texto, largo)
                           ? TasaImpuesto::desdeCienMillonesimas(static_cast<qint64>(largo) * 1000)
                           : TasaImpuesto();
  }
  // A missing free-zone variable is the setting off.
  AlmacenImpuestos::LeerZonaLibre(db, d.zonaLibre);
  return true;
}

// Updates the rate's row or inserts it, leaving it active and visible. Must run inside Guardar's
// transaction, after the deactivation, which would otherwise switch the row off again.
bool AlmacenTasasImpuesto::guardarTasa(clsDB& db, const DatosTasasImpuesto& d, qint32 clase) {
  if (!paso(Paso::Tasa)) return false;
  const TasaImpuesto alicuota = d.alicuotas[clase];
  const QString codigo = CodigoImpuesto(d.siglas, alicuota);
  const TasaImpuesto desglose = clase == 2 ? DesgloseAdicional(d) : TasaImpuesto();
  const QString denominacion = desglose.esCero() ? QString() : clsImpuesto::DenominacionDesgloseAdicional(2);
  // Ids match in any case on every engine: the row stored as iva_120 is IVA_120.
  std::optional<QString> existente;
  // The id is fetched as stored, so the UPDATE below can match it exactly whatever its case.
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE UPPER(idImpuesto) = UPPER(?)"))
           .Recorrer({codigo}, [&](const QSqlQuery& r) {
             if (!existente) existente = clsRecordset::TextoDe(r.value(0));
           }))
    return false;
  // The order follows the placeholders of both statements; the id goes last for the UPDATE and
  // first for the INSERT. Rates travel as decimal text, and eight decimals hold a
  // hundred-millionth exactly.
  const QVariantList valores = {d.siglas, alicuota.toString(), clsImpuesto::NombreClase(clase), clase,
                                desglose.toString(), textoONulo(denominacion)};
  qint32 filas = 0;
  if (existente) {
    // The row takes what was typed: the abbreviation and the rate with it.
    QVariantList v = valores;
    v << *existente;
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Impuestos SET Siglas = ?, Alicuota = CAST(? AS DECIMAL(19,8)), "
                                            "Clase = ?, IndiceClase = ?, DesglosarAdicional = CAST(? AS "
                                            "DECIMAL(19,8)), DenominacionDesgloseAdicional = ?, Activo = ") +
                                 db.Sintaxis().sTrue() + QStringLiteral(", Visible = ") + db.Sintaxis().sTrue() +
                                 QStringLiteral(" WHERE idImpuesto = ?"),
                             &filas, v))
      return false;
    // An update that does not report exactly one row counts as a failure and rolls back the whole
    // save.
    return filas == 1;
  }
  QVariantList v = {codigo};
  v << valores;
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, "
                                          "DesglosarAdicional, DenominacionDesgloseAdicional, Activo, Visible) VALUES "
                                          "(?, ?, CAST(? AS DECIMAL(19,8)), ?, ?, CAST(? AS DECIMAL(19,8)), ?, ") +
                               db.Sintaxis().sTrue() + QStringLiteral(", ") + db.Sintaxis().sTrue() +
                               QStringLiteral(")"),
                           &filas, v))
    return false;
  return filas == 1;
}

// Needs the new rates already written and active, since its detail rows are selected from them.
bool AlmacenTasasImpuesto::guardarEsquema(clsDB& db, const DatosTasasImpuesto& d, qint32 j) {
  if (!paso(Paso::Esquema)) return false;
  const TasaImpuesto fraccion = d.retenciones[j];
  const QString codigo = CodigoImpuesto(d.siglas, fraccion);
  const QString descripcion = fraccion.textoPorcentaje(QLocale()) + u'%';
  // The scheme's row is kept (customers and suppliers name it); its rates
  // are the rates just made current, each with the scheme's fraction.
  qint32 filas = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE EsquemaRetencionesImpuestos SET Descripcion = ? WHERE idEsquema = ?"),
                           &filas, {descripcion, codigo}))
    return false;
  // No row updated is taken as a scheme not stored yet.
  if (filas == 0 &&
      !db.EjecutarSQLParam(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES "
                                          "(?, ?)"),
                           &filas, {codigo, descripcion}))
    return false;
  // The old detail goes first, so taxes no longer active drop out of the scheme.
  if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM EsquemaRetencionesImpuestos_Detalle WHERE idEsquema = ?"),
                           nullptr, {codigo}))
    return false;
  return db.EjecutarSQLParam(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, "
                                            "Porcentaje) SELECT ?, idImpuesto, CAST(? AS DECIMAL(19,8)) FROM "
                                            "Impuestos WHERE Activo = ") +
                                 db.Sintaxis().sTrue(),
                             nullptr, {codigo, fraccion.toString()});
}

// On false, motivo holds the reason and the transaction has been rolled back if it was begun; on
// success motivo is empty.
bool AlmacenTasasImpuesto::Guardar(clsDB& db, const DatosTasasImpuesto& entrada, const QString& idCompania,
                                   QString& motivo) {
  motivo.clear();
  DatosTasasImpuesto d = entrada;
  // Done before validating, so the lengths checked and the ids written come from the same text;
  // entrada stays as typed.
  d.siglas = d.siglas.trimmed().toUpper();
  if (const auto r = Validar(d)) {
    motivo = *r;
    return false;
  }
  if (!db.vBeginTrans()) {
    motivo = QStringLiteral("No se pudo iniciar la transacción.");
    return false;
  }
  // Shared exit for every failure after the transaction begins.
  const auto fallo = [&] {
    db.vRollBackTrans();
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudieron guardar las alícuotas.");
    return false;
  };
  // Rates no longer in use keep their rows, only inactive, so ids stored elsewhere still find
  // them.
  if (!paso(Paso::Desactivar) ||
      !db.EjecutarSQL(QStringLiteral("UPDATE Impuestos SET Activo = ") + db.Sintaxis().sFalse()))
    return fallo();
  for (const qint32 clase : {0, 2, 1})
    if (!guardarTasa(db, d, clase)) return fallo();
  for (qint32 j = 0; j < 2; ++j)
    if (!guardarEsquema(db, d, j)) return fallo();
  if (!paso(Paso::Variables)) return fallo();
  // The inverse of Leer: 75,000,000 / 1000 = 75000. Nothing is lost, because Validar allows only
  // multiples of 100,000, and the largest value, 100,000, fits in qint32.
  for (qint32 j = 0; j < 2; ++j)
    if (!db.Set_Variable(nombreVariable(j), 1, QString(), static_cast<qint32>(d.retenciones[j].cienMillonesimas() / 1000)))
      return fallo();
  if (!AlmacenImpuestos::GuardarZonaLibre(db, d.zonaLibre)) return fallo();
  // Without a company id, retieneIVA is not stored and the rest is still saved.
  if (!idCompania.isEmpty()) {
    if (!paso(Paso::Compania) ||
        !db.EjecutarSQLParam(QStringLiteral("UPDATE Companias SET RetieneIVAAProveedores = ") +
                                 db.Sintaxis().Logico(d.retieneIVA) + QStringLiteral(" WHERE idCompania = ?"),
                             nullptr, {idCompania}))
      return fallo();
  }
  if (!db.vCommitTrans()) return fallo();
  return true;
}
