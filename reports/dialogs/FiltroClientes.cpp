/*
 * Turns the choices of the customers filter into a SQL condition and a matching description.
 * Condicion checks both aliases with AliasValido, then adds a clause and a line together for each
 * choice that restricts, so the two texts stay in step. With nothing chosen it returns true with
 * both texts empty, so the caller must be ready for an empty condition.
 */
#include "FiltroClientes.h"

#include "clsSQLSyntaxEngine.h"

QStringList FiltroClientes::EntradasOrden() {
  return {QStringLiteral("Código"), QStringLiteral("Fecha Creación"), QStringLiteral("RIF")};
}

QStringList FiltroClientes::EntradasCredito() {
  return {QStringLiteral("(Todo)"), QStringLiteral("Con saldos corrientes"), QStringLiteral("Con saldos en mora"),
          QStringLiteral("Solventes")};
}

bool FiltroClientes::AliasValido(const QString& alias) {
  // The empty test has to come first, since at(0) needs a character.
  if (alias.isEmpty() || alias.size() > 64 || alias.at(0).isDigit()) return false;
  for (const QChar c : alias) {
    const bool ascii = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    if (!ascii) return false;
  }
  return true;
}

bool FiltroClientes::Condicion(const QString& tabla, const QString& saldos, const clsSQLSyntaxEngine& sql,
                               QString& condicion, QString& descriptor) const {
  // Cleared before the aliases are checked, so a refusal leaves no text from an earlier call.
  condicion.clear();
  descriptor.clear();
  if (!AliasValido(tabla) || !AliasValido(saldos)) return false;
  QStringList clausulas;
  QStringList lineas;
  // The index decides whether the zone restricts; the code alone, with index 0, is ignored. The
  // seller below works the same way.
  if (indiceZona >= 1) {
    clausulas << tabla + QStringLiteral(".idZona = ") + sql.Strg(zona, true);
    lineas << QStringLiteral("Zona de venta: ") + zona;
  }
  if (indiceVendedor >= 1) {
    clausulas << tabla + QStringLiteral(".VendedorPredeterminado = ") + sql.Strg(vendedor, true);
    lineas << QStringLiteral("Vendedor predeterminado: ") + vendedor;
  }
  QString c;
  switch (credito) {
    case ConSaldosCorrientes:
      c = saldos + QStringLiteral(".SaldoPendiente <> 0 AND ") + saldos + QStringLiteral(".SaldoVencido = 0");
      break;
    case ConSaldosEnMora:
      c = saldos + QStringLiteral(".SaldoVencido <> 0");
      break;
    case Solventes:
      c = saldos + QStringLiteral(".SaldoPendiente = 0 AND ") + saldos + QStringLiteral(".SaldoVencido = 0");
      break;
    default:
      break;
  }
  // Only the values 1 to 3 fill c, so this test also keeps at(credito) within the four entries;
  // any other value adds no restriction.
  if (!c.isEmpty()) {
    clausulas << c;
    lineas << QStringLiteral("Situación de Credito: ") + EntradasCredito().at(credito);
  }
  condicion = clausulas.join(QStringLiteral(" AND ")).trimmed();
  descriptor = lineas.join(QStringLiteral("\r\n"));
  return true;
}
