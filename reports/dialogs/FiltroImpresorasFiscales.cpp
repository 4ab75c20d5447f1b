/*
 * Selects the documents of a fiscal book by the printer that issued them. Preparar reads the
 * serials used in the period and builds a filter with all of them ticked; after the user's
 * changes, Validar makes sure something is included, and CondicionSQL writes the choice as a
 * condition. Validar should run before CondicionSQL, because an empty selection yields an empty
 * condition, which restricts nothing.
 */
#include "FiltroImpresorasFiscales.h"

#include <QDateTime>
#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString FiltroImpresorasFiscales::ConsultaSeriales(const QDate& desde, const QDate& hasta,
                                                   const clsSQLSyntaxEngine& sql) {
  return QStringLiteral(
             "SELECT DISTINCT SerialImpresoraFiscal FROM Documentos WHERE SerialImpresoraFiscal IS NOT NULL AND "
             "Fecha >= ") +
         sql.Fecha(desde.startOfDay(), false) + QStringLiteral(" AND Fecha < ") +
         sql.Fecha(hasta.addDays(1).startOfDay(), false);
}

FiltroImpresorasFiscales FiltroImpresorasFiscales::Preparado(const QStringList& seriales) {
  FiltroImpresorasFiscales f;
  for (const QString& s : seriales) f.impresoras.append({s, true});
  return f;
}

bool FiltroImpresorasFiscales::Validar() {
  bool algunaMarcada = false;
  for (const Impresora& i : impresoras) algunaMarcada = algunaMarcada || i.marcada;
  // Printers ticked in the list count only while conImpresora is set: with sinImpresora clear,
  // conImpresora set and two printers unticked, sinImpresora is set again.
  if (sinImpresora || (conImpresora && algunaMarcada)) return false;
  sinImpresora = true;
  return true;
}

QString FiltroImpresorasFiscales::CondicionSQL(const clsSQLSyntaxEngine& sql) const {
  QString condicion;
  // Stays empty until a first term is written, so no OR opens the list whichever box is set.
  QString separador;
  if (sinImpresora) {
    condicion = QStringLiteral("D.SerialImpresoraFiscal IS NULL");
    separador = QStringLiteral(" OR ");
  }
  if (conImpresora) {
    for (const Impresora& i : impresoras) {
      if (!i.marcada) continue;
      condicion += separador + QStringLiteral("D.SerialImpresoraFiscal = ") + sql.Strg(i.serial, true);
      separador = QStringLiteral(" OR ");
    }
  }
  // The parentheses keep the ORs together once the text is appended to a condition joined by AND.
  return condicion.isEmpty() ? QString() : QStringLiteral(" AND (") + condicion + QStringLiteral(") ");
}

bool FiltroImpresorasFiscales::Preparar(clsDB& db, const QDate& desde, const QDate& hasta,
                                        FiltroImpresorasFiscales& filtro) {
  // Reset before the query, so a failure leaves no serials from an earlier period.
  filtro = Preparado({});
  const clsSQLSyntaxEngine sql(db.SintaxisSQL());
  clsRecordset rs;
  if (!db.AbrirRs(rs, ConsultaSeriales(desde, hasta, sql), {.soloAvance = true})) return false;
  QStringList seriales;
  for (; !rs.Eof(); rs.MoveNext()) seriales << clsRecordset::TextoDe(rs.Valor(0));
  filtro = Preparado(seriales);
  return true;
}
