/*
 * Creates the numbering rows a branch starts with in Correlativo. CrearCorrelativosSede wipes the
 * branch's rows, inserts one per seed and then, from the company's country, has
 * CrearSeriesComprobantes add the Dominican voucher series. That order matters, because each
 * voucher series copies its control-number rule from the base row of its document kind. One static
 * voucher table also answers which kinds need a voucher and what a prefix is called.
 */
#include "companias/CorrelativosSede.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

// The document numbers tie these seeds to the voucher table: kinds 0, 5 and 6 there are the
// invoice and the sales debit and credit notes here. Number 10 is not used.
const QList<CorrelativosSede::Semilla>& CorrelativosSede::Semillas() {
  static const QList<Semilla> s{
      {0, QStringLiteral("Factura"), true},
      {1, QStringLiteral("Nota de Entrega"), false},
      {2, QStringLiteral("Presupuesto"), false},
      {3, QStringLiteral("Devolución"), false},
      {4, QStringLiteral("Pedido"), true},
      {5, QStringLiteral("Nota de Debito Venta"), true},
      {6, QStringLiteral("Nota de Crédito Venta"), true},
      {7, QStringLiteral("Nota de Debito Cuentas"), false},
      {8, QStringLiteral("Nota de Crédito Cuentas"), false},
      {9, QStringLiteral("Pagos TC"), false},
      {11, QStringLiteral("Números de Control"), false},
      {12, QStringLiteral("Servicios"), false},
  };
  return s;
}

namespace {

bool esDominicana(const QString& pais) { return pais.trimmed().compare(QLatin1String("DO"), Qt::CaseInsensitive) == 0; }

// The Dominican vouchers a sale's document may be: the series and type of
// its prefix and the name the tax authority gives it. A branch starts with
// the ones that name the kind they number and the customers they serve.
struct Comprobante {
  // Used both as the series and as the prefix of the new row.
  const char* serie;
  const char* titulo;
  qint32 idDocumento;  // -1: not one a branch starts with
  // Without a value the row's TipoCliente is stored as NULL.
  std::optional<qint32> tipoCliente;
};
// Two series share document 0 and differ by customer type, B01 for type 1 and B02 for type 0. Rows
// with -1 serve only to give a title to their prefix.
const Comprobante kComprobantes[] = {
    {"B01", "Factura de Crédito Fiscal", 0, 1},
    {"B02", "Factura de Consumo", 0, 0},
    {"B03", "Nota de Débito", 5, std::nullopt},
    {"B04", "Nota de Crédito", 6, std::nullopt},
    {"B14", "Comprobante para Regímenes Especiales", -1, std::nullopt},
    {"B15", "Comprobante Gubernamental", -1, std::nullopt},
    {"B16", "Comprobante para Exportaciones", -1, std::nullopt},
    {"E31", "Factura de Crédito Fiscal Electrónica", -1, std::nullopt},
    {"E32", "Factura de Consumo Electrónica", -1, std::nullopt},
    {"E33", "Nota de Débito Electrónica", -1, std::nullopt},
    {"E34", "Nota de Crédito Electrónica", -1, std::nullopt},
    {"E44", "Comprobante Electrónico para Regímenes Especiales", -1, std::nullopt},
    {"E45", "Comprobante Electrónico Gubernamental", -1, std::nullopt},
    {"E46", "Comprobante Electrónico para Exportaciones", -1, std::nullopt},
};

}  // namespace

// For any other country the list is empty, which makes ExigeComprobante false and
// CrearSeriesComprobantes a successful no-op.
QList<CorrelativosSede::SerieComprobante> CorrelativosSede::SeriesComprobantes(const QString& pais) {
  QList<SerieComprobante> r;
  if (!esDominicana(pais)) return r;
  for (const Comprobante& c : kComprobantes)
    if (c.idDocumento >= 0)
      r.append({c.idDocumento, QString::fromLatin1(c.serie), c.tipoCliente, QString::fromUtf8(c.titulo)});
  return r;
}

// Derived from the starting series: for "DO", documents 0, 5 and 6 give true, while 4 (Pedido)
// gives false.
bool CorrelativosSede::ExigeComprobante(const QString& pais, qint32 idDocumento) {
  for (const SerieComprobante& s : SeriesComprobantes(pais))
    if (s.idDocumento == idDocumento) return true;
  return false;
}

QString CorrelativosSede::TituloComprobante(const QString& prefijo, const QString& pais) {
  if (!esDominicana(pais)) return {};
  // The whole table is searched, including series no branch starts with: "b02 " gives "Factura de
  // Consumo" and "E31" also has its title.
  for (const Comprobante& c : kComprobantes)
    if (prefijo.trimmed().compare(QLatin1String(c.serie), Qt::CaseInsensitive) == 0) return QString::fromUtf8(c.titulo);
  return {};
}

QString CorrelativosSede::NombreNumeroComprobante(const QString& pais) {
  return esDominicana(pais) ? QStringLiteral("NCF") : QString();
}

bool CorrelativosSede::CrearSeriesComprobantes(clsDB& db, const QString& idCompania, const QString& idSede,
                                               const QString& pais) {
  for (const SerieComprobante& s : SeriesComprobantes(pais)) {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT Serie FROM Correlativo WHERE idDocumento = ? AND idCompania = ? AND "
                                        "idSedeCompania = ? AND Serie = ?"),
                         {s.idDocumento, idCompania, idSede, s.serie}, {.soloAvance = true}))
      return false;
    // A series already present is left alone, so running this again does not set its counter back
    // to 1.
    if (!rs.Eof()) continue;
    rs.Close();
    // The kind's own rule for control numbers goes with every series of it;
    // a kind the branch does not number gets no voucher series either.
    clsRecordset base;
    if (!db.AbrirRsParam(base,
                         QStringLiteral("SELECT RequiereControl FROM Correlativo WHERE idDocumento = ? AND "
                                        "idCompania = ? AND idSedeCompania = ? AND Serie = ?"),
                         {s.idDocumento, idCompania, idSede, QStringLiteral("DEF")}, {.soloAvance = true}))
      return false;
    if (base.Eof()) continue;
    // Read before the recordset is closed and passed on unchanged to the insert.
    const QVariant requiereControl = base.Valor(QStringLiteral("RequiereControl"));
    base.Close();
    // The series starts at 1, with its code as prefix, not manual and with its resolution
    // inactive. For example, B03 becomes a row of document 5 with prefix "B03" and no customer
    // type.
    if (!db.EjecutarSQLParam(
            QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, "
                           "Prefijo, Manual, RequiereControl, DescripcionDocumento, ResolucionActiva, TipoCliente) "
                           "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
            nullptr,
            {s.idDocumento, idCompania, idSede, s.serie, s.serie, db.Sintaxis().BoolOLEDBRs(false), requiereControl,
             s.descripcion, db.Sintaxis().BoolOLEDBRs(false),
             s.tipoCliente ? QVariant(*s.tipoCliente) : QVariant(QMetaType(QMetaType::Int))}))
      return false;
  }
  return true;
}

// Starts the branch from scratch: counters already in use are deleted, voucher series included,
// and all numbering begins again at 1. CrearSeriesComprobantes, by contrast, only adds what is
// missing.
bool CorrelativosSede::CrearCorrelativosSede(clsDB& db, const QString& idCompania, const QString& idSede) {
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  const QString compania = sql.Strg(idCompania);
  const QString sede = sql.Strg(idSede);
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM Correlativo WHERE idCompania = ") + compania +
                      QStringLiteral(" AND idSedeCompania=") + sede))
    return false;
  // The part common to all seeds; the loop appends the document number, its name and the control
  // rule in the order of the column list. Serie is not listed, so the table's default applies.
  const QString cabeza = QStringLiteral("INSERT INTO Correlativo (Correlativo, Manual, idCompania, idSedeCompania, "
                                        "idDocumento, DescripcionDocumento, RequiereControl) VALUES ( 1, ") +
                         sql.sFalse() + QStringLiteral(", ") + compania + QStringLiteral(", ") + sede +
                         QStringLiteral(", ");
  for (const Semilla& s : Semillas()) {
    if (!db.EjecutarSQL(cabeza + QString::number(s.idDocumento) + QStringLiteral(", ") + sql.Strg(s.descripcion) +
                        QStringLiteral(", ") + sql.Logico(s.requiereControl) + QStringLiteral(") ")))
      return false;
  }
  clsRecordset pais;
  if (!db.AbrirRsParam(pais, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {idCompania},
                       {.soloAvance = true}))
    return false;
  // Without a company record there is no country to go by: the basic rows stay and the result is
  // still success.
  if (pais.Eof()) return true;
  const QString codigoPais = pais.Texto(QStringLiteral("idPais"));
  pais.Close();
  // Runs last because it looks for the base rows the loop above has just inserted.
  return CrearSeriesComprobantes(db, idCompania, idSede, codigoPais);
}
