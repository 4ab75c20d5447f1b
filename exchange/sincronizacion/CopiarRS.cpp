/*
 * Copies rows between the program's own database and another one, taking its lists of keys,
 * columns and values as variants. CopiarRegistros picks the direction and runs CopiaRegistros
 * inside a transaction of the destination. ValorCampo and CondicionClave serve callers that go row
 * by row, and share one rule: a fixed value wins over the recordset's.
 */
#include "sincronizacion/CopiarRS.h"

#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "stock/CopiaRegistros.h"

namespace {

// Only the two list types are unpacked. Anything else, a single string included, becomes an empty
// list, so one key must also come inside a list.
QVariantList lista(const QVariant& v) {
  if (v.typeId() == QMetaType::QVariantList) return v.toList();
  if (v.typeId() == QMetaType::QStringList) {
    QVariantList l;
    for (const QString& s : v.toStringList()) l << s;
    return l;
  }
  return {};
}

QStringList textos(const QVariant& v) {
  QStringList l;
  for (const QVariant& e : lista(v)) l << e.toString();
  return l;
}

// The position of the column among the fixed ones, whatever the case; -1.
qsizetype fija(const QString& campo, const QVariantList& campos) {
  for (qsizetype i = 0; i < campos.size(); ++i)
    if (campos[i].toString().compare(campo, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

}  // namespace

// The application's database may be null as well; CopiarRegistros checks that before using it.
CopiarRS::CopiarRS(clsDB* propia) : propia_(propia ? propia : Core::BaseDatosAplicacion()) {}

// The last index, not the count: three elements give 2, and an empty list or a value that is no
// list gives -1.
qint32 CopiarRS::LimiteArreglo(const QVariant& arreglo) { return static_cast<qint32>(lista(arreglo).size()) - 1; }

// Compares with case, unlike the search among the fixed columns.
bool CopiarRS::EnLista(const QString& texto, const QVariant& arreglo) {
  for (const QVariant& e : lista(arreglo))
    if (e.toString() == texto) return true;
  return false;
}

// A fixed column without a value at its position yields a null, not the recordset's value: columns
// A and B with the single value 1 give a null for B.
QVariant CopiarRS::ValorCampo(const clsRecordset& rs, const QString& campo, const QVariant& camposFijos,
                              const QVariant& valoresFijos) {
  const QVariantList campos = lista(camposFijos);
  const qsizetype i = fija(campo, campos);
  if (i >= 0) {
    const QVariantList valores = lista(valoresFijos);
    return i < valores.size() ? valores[i] : QVariant();
  }
  return rs.Valor(campo);
}

// Keys A and B of types 0 and 1, holding 01 and 25, give A equal to the string 01 and B equal to
// the bare number 25, joined by AND.
QString CopiarRS::CondicionClave(const clsRecordset& rs, const QVariant& claves, const QVariant& tiposClaves,
                                 const QVariant& camposFijos, const QVariant& valoresFijos,
                                 const clsSQLSyntaxEngine& sintaxis) {
  const QVariantList k = lista(claves);
  const QVariantList tipos = lista(tiposClaves);
  const QVariantList campos = lista(camposFijos);
  QStringList terminos;
  for (qsizetype i = 0; i < k.size(); ++i) {
    const QString columna = k[i].toString();
    // The first key that is neither fixed nor in the recordset ends the list: the condition holds
    // just the keys before it, and is empty if there were none.
    if (fija(columna, campos) < 0 && !rs.ExisteCampo(columna)) break;
    const QVariant v = ValorCampo(rs, columna, camposFijos, valoresFijos);
    // A key without a type of its own is treated as text.
    const bool texto = i >= tipos.size() || tipos[i].toInt() == 0;
    QString termino = sintaxis.nC(columna);
    // Tested before the type, because a comparison with = never matches a null in SQL.
    if (v.isNull()) {
      termino += QStringLiteral(" IS NULL");
    } else if (texto) {
      termino += QStringLiteral(" = ") + sintaxis.Strg(v.toString(), false);
    } else {
      // Only a number is written bare: anything else goes as a string.
      bool esNumero = false;
      const qlonglong n = v.toLongLong(&esNumero);
      bool esDecimal = false;
      // Written further down with 17 significant digits, enough to read back the same double.
      const double d = v.toString().toDouble(&esDecimal);
      if (esNumero)
        termino += QStringLiteral(" = ") + QString::number(n);
      else if (esDecimal)
        termino += QStringLiteral(" = ") + QString::number(d, 'g', 17);
      else
        termino += QStringLiteral(" = ") + sintaxis.Strg(v.toString(), false);
    }
    terminos << termino;
  }
  return terminos.join(QStringLiteral(" AND "));
}

// ultimaIdentidad changes only after a commit that inserted rows, and only when an identity column
// was named; otherwise the caller's value stays.
bool CopiarRS::CopiarRegistros(const QString& consultaOrigen, const QString& tablaDestino, const QVariant& claves,
                               const QVariant& /*tiposClaves*/, clsDB& otraDB,
                               const clsSQLSyntaxEngine* /*otraSintaxis*/, const QString& identidad,
                               qint64& ultimaIdentidad, bool inverso, const QVariant& camposFijos,
                               const QVariant& valoresFijos, bool soloNuevos, bool borrarAntes) {
  error_.clear();
  if (!propia_) {
    error_ = QStringLiteral("No hay conexión con la base de datos.");
    return false;
  }
  // Rows go from the own database to the other one, or the opposite way when inverso is set.
  clsDB& origen = inverso ? otraDB : *propia_;
  clsDB& destino = inverso ? *propia_ : otraDB;
  QList<CopiaRegistros::Forzada> forzadas;
  {
    const QVariantList campos = lista(camposFijos);
    const QVariantList valores = lista(valoresFijos);
    for (qsizetype i = 0; i < campos.size(); ++i)
      forzadas.append({campos[i].toString(), i < valores.size() ? valores[i] : QVariant()});
  }
  CopiaRegistros copia(origen, destino);
  // Read before the transaction below starts, while the level still tells whether the caller had
  // one open. In that case the error stays in error_ without a message box, which would keep the
  // caller's transaction waiting for the user.
  const bool delLlamador = destino.NivelTransaccion() > 0;
  const clsDB::FinTransaccion fin = destino.EjecutarTransaccion(
      [&] {
        return copia.Copiar(consultaOrigen, {}, tablaDestino, textos(claves), forzadas, soloNuevos, identidad,
                            borrarAntes);
      },
      1);
  if (fin == clsDB::FinTransaccion::Confirmada) {
    if (!identidad.isEmpty() && copia.Insertadas() > 0) ultimaIdentidad = copia.UltimaIdentidad();
    return true;
  }
  // The copy's own reason comes first, then the destination's last error, and a general text when
  // both are blank, so a failed copy does not end without an explanation.
  error_ = copia.Error();
  if (error_.trimmed().isEmpty()) error_ = destino.UltimoError().text();
  if (error_.trimmed().isEmpty()) error_ = QStringLiteral("No se pudieron copiar los registros de ") + tablaDestino;
  if (!delLlamador) ServicioMensajes::MsgBox(error_, vb::Exclamation, QStringLiteral("Error"));
  return false;
}
