/*
 * Stores the authorisations of one save as rows of AseguradorasClaves, in one transaction with the
 * confirmed amount. Crear refuses a request that lacks its key or its codes before opening the
 * transaction, prepares the INSERT and its values once, and runs it once per authorisation. Its
 * outcome and the new numbers leave the transaction's lambda through captured variables, and the
 * caller's list is filled only after the commit. Cantidad and ClaveSuficiente need no database and
 * judge the key in its normalised form, as Crear does.
 */
#include "NuevasClavesAseguradora.h"

#include <QVariant>

#include "CodigosAseguradora.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// An empty text becomes a null of text type, so the column receives NULL and not an empty string.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

}  // namespace

qint32 NuevasClavesAseguradora::Cantidad(const QString& textoCantidad, const QString& clave) {
  if (!CodigosAseguradora::NormalizarClave(clave).isEmpty()) return 1;
  bool ok = false;
  // toInt fails on an empty text, on "3x" and on numbers beyond 32 bits, and each of these gives
  // 1. "0" also gives 1, and "250" is cut to 99.
  const qint32 n = textoCantidad.trimmed().toInt(&ok);
  if (!ok || n < 1) return 1;
  return qMin(n, kCantidadMaxima);
}

bool NuevasClavesAseguradora::ClaveSuficiente(bool asignada, bool requiereClave, const QString& clave) {
  return !asignada || !requiereClave || !CodigosAseguradora::NormalizarClave(clave).isEmpty();
}

NuevasClavesAseguradora::Resultado NuevasClavesAseguradora::Crear(const SolicitudClaves& s, bool requiereClave,
                                                                  std::vector<qint32>& creadas) {
  // Emptied first, so no early return leaves the numbers of a previous call in the caller's list.
  creadas.clear();
  const QString clave = CodigosAseguradora::NormalizarClave(s.clave);
  if (!ClaveSuficiente(s.asignada, requiereClave, clave)) return Resultado::FaltaClave;
  if (s.plan.Vacio() || s.codigo.isEmpty() || s.idCliente.isEmpty() || s.idPaciente.isEmpty())
    return Resultado::Fallido;
  // The limits are applied again because s.cantidad need not come from Cantidad: 0 gives 1, 150
  // gives 99, and with a key it is 1 whatever was asked.
  const qint32 cantidad = clave.isEmpty() ? qBound(1, s.cantidad, kCantidadMaxima) : 1;
  const bool conMonto = s.monto > Monto();
  // A null amount is bound as a null text: a null Monto would be bound as
  // its zero.
  const QVariant monto = conMonto ? QVariant::fromValue(s.monto) : QVariant(QMetaType::fromType<QString>());
  const QVariant usuario = textoONulo(s.usuario);
  const QString ahora = db_.Sintaxis().AhoraServidor();
  // The creation time, and the assignment's when assigned, come from the
  // server's clock in the statement itself.
  const QString insercion =
      QStringLiteral("INSERT INTO AseguradorasClaves (idAseguradora, idPlan, CodigoBaremo, idCliente, idPaciente, "
                     "CreadoPor, FechaCreacion, Asignado, AsignadoPor, AsignadoFecha, Monto, Clave) VALUES (?, ?, ?, "
                     "?, ?, ?, ") +
      ahora + QStringLiteral(", ?, ?, ") + (s.asignada ? ahora : QStringLiteral("NULL")) +
      QStringLiteral(", ?, ?)");
  // Ten values for the ten placeholders, in the order of the columns. The two dates are written
  // into the statement's text and take no value here, so a new column must be added in both
  // places.
  const QVariantList valores{s.plan.idAseguradora,
                             s.plan.idPlan,
                             s.codigo,
                             s.idCliente,
                             s.idPaciente,
                             usuario,
                             s.asignada ? 1 : 0,
                             s.asignada ? usuario : QVariant(QMetaType::fromType<QString>()),
                             monto,
                             textoONulo(clave)};

  Resultado r = Resultado::Fallido;
  std::vector<qint32> nuevas;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Reset on entry, so a run of this body never inherits a result or numbers from an earlier
    // run.
    r = Resultado::Fallido;
    nuevas.clear();
    qint32 n = 0;
    // The code is read again here: the amount was asked before the
    // transaction, and the code may have gone meanwhile.
    const QString condicion = QStringLiteral(" WHERE idAseguradora = ? AND idPlan = ? AND CodigoBaremo = ?");
    const QVariantList codigo{s.plan.idAseguradora, s.plan.idPlan, s.codigo};
    // Both branches leave in n whether the code was found: the UPDATE through its row count, the
    // SELECT as 0 or 1.
    if (conMonto) {
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AseguradorasBaremos SET MontoActual = ?") + condicion, &n,
                                QVariantList{monto} + codigo, {.avisarError = false}))
        return false;
    } else {
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT CodigoBaremo FROM AseguradorasBaremos") + condicion, codigo,
                            {.soloAvance = true, .avisarError = false}))
        return false;
      n = rs.Eof() ? 0 : 1;
    }
    if (n != 1) {
      r = Resultado::SinCodigo;
      return false;
    }
    for (qint32 i = 0; i < cantidad; ++i) {
      if (!db_.EjecutarSQLParam(insercion, &n, valores, {.avisarError = false}) || n != 1) return false;
      // The number must be read right after its own insert, before the next turn of the loop
      // replaces it.
      const qint32 id = static_cast<qint32>(db_.UltimoIdInsertado());
      if (id <= 0) return false;
      nuevas.push_back(id);
    }
    r = Resultado::Hecho;
    return true;
  });
  // r may already be Hecho when the commit itself fails, so only SinCodigo is passed on and
  // anything else comes out as Fallido.
  if (fin != clsDB::FinTransaccion::Confirmada) return r == Resultado::SinCodigo ? r : Resultado::Fallido;
  creadas = std::move(nuevas);
  return Resultado::Hecho;
}
