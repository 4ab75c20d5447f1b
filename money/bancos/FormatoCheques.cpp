/*
 * Keeps the layout of a bank's cheques: where each field goes, how wide it is and in which font.
 * Reading starts from the built-in layout and lays the bank's stored rows over it, so a bank with
 * nothing stored still gets a full layout. Guardar checks all the fields and then replaces the
 * bank's rows in one transaction. Positions and widths are in twips, and the conversions to and
 * from millimetres use whole numbers, without floating point.
 */
#include "bancos/FormatoCheques.h"

#include <QFont>

#include <cmath>

#include "ChequesPredeterminados.h"
#include "numeros/TasaImpuesto.h"  // IAplicacion.h names it
#include "IAplicacion.h"
#include "IConectorModulos.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

constexpr float kTamanoPredeterminado = ChequesPredeterminados::kPuntos;

// n / d (d > 0) rounded to the nearest whole number, halves to even.
qint64 dividirRedondeado(qint64 n, qint64 d) {
  qint64 q = n / d;
  qint64 r = n % d;
  // C++ division cuts towards zero, so a negative n leaves a negative remainder; this moves the
  // quotient down to the floor. For -7 / 2, q = -3 and r = -1 become q = -4 and r = 1.
  if (r < 0) {
    r += d;
    --q;
  }
  // An exact half goes up only from an odd quotient: 5 / 2 stays at 2, while 7 / 2 goes from 3 to
  // 4.
  if (2 * r > d || (2 * r == d && (q & 1))) ++q;
  return q;
}

// A blank font name is stored as NULL; on reading, CargarCampo keeps the font already in the field
// when the name comes back empty.
QVariant textoONulo(const QString& t) {
  const QString limpio = t.trimmed();
  return limpio.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(limpio);
}

}  // namespace

CampoCheque FormatoCheques::Predeterminado(int idCampo) {
  CampoCheque c;
  // An index out of range gives a blank field instead of reading past the table.
  if (idCampo < 0 || idCampo >= kCampos) return c;
  const auto& d = ChequesPredeterminados::kCamposCheque[idCampo];
  c.Nombre = QString::fromLatin1(d.nombre);
  c.X = d.x;
  c.Y = d.y;
  c.Ancho = d.ancho;
  c.NombreFuente = FuentePredeterminada();
  c.TamanoFuente = kTamanoPredeterminado;
  return c;
}

FormatoCheques::Formato FormatoCheques::Predeterminados() {
  Formato f;
  for (int i = 0; i < kCampos; ++i) f[i] = Predeterminado(i);
  return f;
}

void FormatoCheques::ValoresPredeterminados(clsDB& db, CampoCheque& campo, int idCampo, const QString& banco) {
  if (idCampo >= 0 && idCampo < kCampos) campo = Predeterminado(idCampo);
  if (banco.trimmed().isEmpty()) return;
  // The result is ignored on purpose: when no row is found or the query fails, the field keeps the
  // default set above.
  CargarCampo(db, campo, banco, idCampo);
}

// The field is changed only when a row is found; a blank bank, a failed query and a missing row
// all return false and leave it as it was.
bool FormatoCheques::CargarCampo(clsDB& db, CampoCheque& campo, const QString& banco, int idCampo) {
  if (banco.trimmed().isEmpty()) return false;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT X, Y, Ancho, NombreFuente, TamanoFuente FROM FormatosCheques WHERE "
                                      "idBanco = ? AND idCampo = ?"),
                       {banco.trimmed(), idCampo}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  campo.X = rs.Entero(QStringLiteral("X"));
  campo.Y = rs.Entero(QStringLiteral("Y"));
  campo.Ancho = rs.Entero(QStringLiteral("Ancho"));
  const QString fuente = rs.Texto(QStringLiteral("NombreFuente")).trimmed();
  if (!fuente.isEmpty()) campo.NombreFuente = fuente;
  campo.TamanoFuente = static_cast<float>(rs.Doble(QStringLiteral("TamanoFuente")));
  return true;
}

FormatoCheques::Formato FormatoCheques::Leer(clsDB& db, const QString& banco) {
  Formato f;
  // Each field is looked up on its own, so a bank with only some rows stored gets the defaults for
  // the rest.
  for (int i = 0; i < kCampos; ++i) ValoresPredeterminados(db, f[i], i, banco);
  return f;
}

FormatoCheques::Formato FormatoCheques::Leer(const IConectorModulos& conector, const QString& banco) {
  IAplicacion* app = conector.Aplicacion();
  clsDB* db = app ? app->clsDB() : nullptr;
  if (!db) return Predeterminados();
  return Leer(*db, banco);
}

// Returns an empty text for a valid field, else only the first problem met.
QString FormatoCheques::MotivoNoValido(const CampoCheque& c) {
  const QString campo = QStringLiteral("\"") + c.Nombre + QStringLiteral("\"");
  if (c.X < 0) return QStringLiteral("La posición horizontal del campo ") + campo + QStringLiteral(" no puede ser negativa.");
  if (c.Y < 0) return QStringLiteral("La posición vertical del campo ") + campo + QStringLiteral(" no puede ser negativa.");
  if (c.Ancho < kAnchoMinimo)
    return QStringLiteral("El ancho del campo ") + campo + QStringLiteral(" debe ser de al menos ") +
           TextoMilimetros(kAnchoMinimo, QStringLiteral(".")) + QStringLiteral(" milímetros.");
  // The finite check is needed because NaN is not <= 0 and would pass the second test.
  if (!std::isfinite(c.TamanoFuente) || c.TamanoFuente <= 0.0f)
    return QStringLiteral("El tamaño de letra del campo ") + campo + QStringLiteral(" debe ser mayor que cero.");
  return {};
}

FormatoCheques::Resultado FormatoCheques::Guardar(clsDB& db, const QString& banco, const Formato& formato,
                                                  QString* motivo, const std::function<bool(Paso)>& alPaso) {
  const QString codigo = banco.trimmed();
  if (codigo.isEmpty()) {
    if (motivo) *motivo = QStringLiteral("No hay un banco al que guardar el formato.");
    return Resultado::NoValido;
  }
  // Every field is checked before the transaction starts, so one bad field leaves the stored
  // layout untouched.
  for (const CampoCheque& c : formato) {
    const QString m = MotivoNoValido(c);
    if (m.isEmpty()) continue;
    if (motivo) *motivo = m;
    return Resultado::NoValido;
  }
  const auto paso = [&](Paso p) { return !alPaso || alPaso(p); };
  // The database's complaint is told after the rollback, never while the
  // transaction is open.
  QString error;
  // Keeps the error text while it is still that of the failed statement, and returns the false
  // that ends the transaction.
  const auto fallo = [&] {
    error = db.UltimoError().text();
    return false;
  };
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    error.clear();
    // The number of rows deleted is not asked for, since a bank saved for the first time has none.
    if (!paso(Paso::Eliminar) ||
        !db.EjecutarSQLParam(QStringLiteral("DELETE FROM FormatosCheques WHERE idBanco = ?"), nullptr, {codigo},
                             {.avisarError = false}))
      return fallo();
    // The position in the array is the idCampo stored, and Leer relies on the same numbering.
    for (int i = 0; i < kCampos; ++i) {
      const CampoCheque& c = formato[i];
      qint32 filas = 0;
      // The size goes as a number, never as text in the workstation's
      // decimal separator.
      if (!paso(Paso::Insertar) ||
          !db.EjecutarSQLParam(QStringLiteral("INSERT INTO FormatosCheques (idBanco, idCampo, X, Y, Ancho, "
                                              "NombreFuente, TamanoFuente) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               &filas,
                               {codigo, i, c.X, c.Y, c.Ancho, textoONulo(c.NombreFuente),
                                static_cast<double>(c.TamanoFuente)},
                               {.avisarError = false}) ||
          filas != 1)
        return fallo();
    }
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Guardado;
  if (motivo) {
    *motivo = QStringLiteral("No se pudo guardar el formato de cheques; no se cambió nada.");
    // Empty when the commit itself failed, because only the statements go through fallo; the
    // general message then stands alone.
    if (!error.trimmed().isEmpty()) *motivo += QStringLiteral("\n") + error.trimmed();
  }
  return Resultado::Fallido;
}

// An inch shows the scale: 1440 twips × 3175 / 18 = 254000 ten-thousandths, which is 25.4 mm.
Monto FormatoCheques::TwipsAMilimetros(qint32 twips) {
  // mm = twips × 25.4 / 1440 = twips × 127 / 7200; in ten-thousandths,
  // twips × 3175 / 18.
  return Monto::desdeDiezmilesimas(dividirRedondeado(static_cast<qint64>(twips) * 3175, 18));
}

std::optional<qint32> FormatoCheques::MilimetrosATwips(const Monto& mm) {
  // twips = mm / 25.4 × 1440; from ten-thousandths of a millimetre,
  // × 18 / 3175. The factor cannot overflow for any amount a box takes.
  const qint64 d = mm.diezmilesimas();
  // Tested before multiplying, because signed overflow is undefined in C++.
  if (d > INT64_MAX / 18 || d < INT64_MIN / 18) return std::nullopt;
  const qint64 t = dividirRedondeado(d * 18, 3175);
  // A result that does not fit in 32 bits gives no value instead of a cut one.
  if (t > INT32_MAX || t < INT32_MIN) return std::nullopt;
  return static_cast<qint32>(t);
}

QString FormatoCheques::TextoMilimetros(qint32 twips, const QString& separadorDecimal) {
  const qint64 centesimas = dividirRedondeado(static_cast<qint64>(twips) * 127, 72);
  const qint64 absoluto = centesimas < 0 ? -centesimas : centesimas;
  // The sign is written apart because the whole part can be zero: -10 twips are -18 hundredths,
  // shown as -0.18. The padding to two digits keeps 2 hundredths as 0.02 and not 0.2.
  return (centesimas < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + separadorDecimal +
         QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// Qt turns to a substitute only when the named font is not installed, so the layouts can go on
// naming Arial and Courier New.
void FormatoCheques::InstalarSustitucionFuentes() {
  const std::pair<const char*, const char*> pares[] = {{"Arial", "Liberation Sans"},
                                                       {"Courier New", "Liberation Mono"}};
  // Qt keeps each substitute once, however often it is inserted.
  for (const auto& [fuente, sustituta] : pares)
    QFont::insertSubstitution(QString::fromLatin1(fuente), QString::fromLatin1(sustituta));
}

// The same two names for which InstalarSustitucionFuentes gives a substitute; a font added here
// would have none.
QStringList FormatoCheques::FuentesDisponibles() { return {QStringLiteral("Arial"), QStringLiteral("Courier New")}; }
