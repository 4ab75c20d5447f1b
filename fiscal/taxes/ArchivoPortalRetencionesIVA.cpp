/*
 * Turns the rows of a withholding query into the tab-separated text for the tax portal and saves
 * it to disk. Generar is the way in: it has Construir read the query and build the bytes, then
 * writes them through a temporary file, so a failure at either stage leaves an older file as it
 * was. Construir first loads all the rows into memory, because a purchase's exempt amount must be
 * summed over its rows before its first line can be written. The line count and totals gather in
 * the Resultado that both methods share.
 */
#include "taxes/ArchivoPortalRetencionesIVA.h"

#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "taxes/RetencionesIVACompras.h"
#include "texto/Win1252.h"

namespace {

Monto absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

QString sinGuiones(QString t) { return t.remove(u'-').trimmed(); }

// One row of the query. A row with nothing withheld carries only idCompra and exento; the other
// fields keep their defaults, since no line is written for it.
struct Fila {
  qint32 idCompra = 0;
  bool conRetencion = false;
  Monto retenido, base, impuesto, exento, alicuota;
  QString rif, periodo, fecha, tipo, rifProveedor, documento, control, afectado, comprobante;
};

}  // namespace

QString ArchivoPortalRetencionesIVA::TipoDocumentoPortal(qint32 tipoDocumento) {
  return tipoDocumento == 6 ? QStringLiteral("03") : QStringLiteral("01");
}

QString ArchivoPortalRetencionesIVA::NombreArchivo(const QString& idCompania, const QuincenaRetencion& q) {
  QString codigo;
  // Control characters go along with the characters reserved in paths. Code "A/1" in the first
  // half of January 2024 gives Retenciones_A1_202401_01.txt.
  for (const QChar c : idCompania.trimmed())
    if (!QStringLiteral("/\\:*?\"<>|").contains(c) && c.unicode() >= 0x20) codigo += c;
  // Nothing but dots would climb out of the folder.
  if (codigo.count(u'.') == codigo.size()) codigo.replace(u'.', u'_');
  return QStringLiteral("Retenciones_") + codigo + u'_' + q.Prefijo() + u'_' +
         QString::number(q.Mitad()).rightJustified(2, u'0') + QStringLiteral(".txt");
}

QString ArchivoPortalRetencionesIVA::FormatoMonto(const Monto& m, qint32 decimales) {
  // Two roundings: first to the currency's decimals, then to the two that are written. With 0
  // decimals 1234.56 becomes 1235 and is written "1235.00"; with 2 it stays "1234.56". The
  // division is exact, since the value already ends at the hundredths.
  const qint64 centesimas = m.redondear(std::clamp(decimales, 0, 4)).redondear(2).diezmilesimas() / 100;
  // Written by hand from the right: one call per amount, five a line.
  char b[24];
  int i = sizeof b;
  // Negated as unsigned, so that even the lowest qint64 has a defined magnitude.
  quint64 a = centesimas < 0 ? 0 - static_cast<quint64>(centesimas) : static_cast<quint64>(centesimas);
  b[--i] = static_cast<char>('0' + a % 10);
  a /= 10;
  b[--i] = static_cast<char>('0' + a % 10);
  a /= 10;
  b[--i] = '.';
  // Runs at least once, so amounts under one unit keep their leading zero: 5 hundredths give
  // "0.05".
  do {
    b[--i] = static_cast<char>('0' + a % 10);
    a /= 10;
  } while (a);
  // The sign comes from the rounded figure: a small negative amount that rounds to zero is written
  // "0.00", without a minus.
  if (centesimas < 0) b[--i] = '-';
  return QString::fromLatin1(b + i, static_cast<qsizetype>(sizeof b) - i);
}

bool ArchivoPortalRetencionesIVA::Construir(clsDB& db, const QString& consulta, qint32 decimales, QByteArray& texto,
                                            Resultado& r) {
  texto.clear();
  const auto st = db.Preparar(consulta, false);
  if (!st) return false;
  QVector<Fila> filas;
  // The columns by name, looked up once.
  enum C { Compra, Retencion, Exento, Base, Impuesto, Alicuota, Rif, Creacion, Fecha, Tipo, RifProveedor, Documento,
           Control, Afectado, Comprobante, kC };
  // Must follow the order of enum C: the position in this array is what ties a name to its index
  // in col.
  static const char* const nombres[kC] = {
      "cpoCODIGOCOMPRA", "cpoMONTORETENCION", "cpoEXENTO", "cpoBASEIMPONIBLE", "cpoIMPUESTO",
      "cpoALICUOTA", "cpoCOMPANIARIF", "cpoFECHACREACION", "cpoFECHA", "cpoTIPODOCUMENTO",
      "cpoPROVEEDORRIF", "cpoNUMERODOCUMENTO", "cpoNUMEROCONTROL", "cpoNUMEROFACTURAAFECTADA", "cpoCOMPROBANTENUMERO"};
  int col[kC];
  bool conColumnas = false, faltan = false;
  const bool leidas = st->Recorrer({}, [&](const QSqlQuery& q) {
    // The lookup waits for the first row. A query without rows never reaches it, so it counts as
    // success and gives an empty text.
    if (!conColumnas) {
      const QSqlRecord r = q.record();
      // The search stops at the first missing column, leaving the later entries of col unset. The
      // return on faltan below keeps them from being used.
      for (int i = 0; i < kC; ++i) faltan = faltan || (col[i] = r.indexOf(QLatin1String(nombres[i]))) < 0;
      conColumnas = true;
    }
    if (faltan) return;
    auto monto = [&](C c) { return q.isNull(col[c]) ? Monto() : clsRecordset::MontoDe(q.value(col[c])); };
    auto texto = [&](C c) { return clsRecordset::TextoDe(q.value(col[c])).trimmed(); };
    // Only NULL becomes "0"; a stored blank text stays an empty field.
    auto oCero = [&](C c) { return q.isNull(col[c]) ? QStringLiteral("0") : texto(c); };
    Fila f;
    f.idCompra = clsRecordset::EnteroDe(q.value(col[Compra]));
    // NULL, not zero, marks a row without withholding: a stored 0 still gets its line.
    f.conRetencion = !q.isNull(col[Retencion]);
    // Read even for rows without withholding, because their exempt amount counts towards the
    // purchase.
    f.exento = monto(Exento);
    if (f.conRetencion) {
      f.retenido = monto(Retencion);
      f.base = monto(Base);
      f.impuesto = monto(Impuesto);
      f.alicuota = monto(Alicuota);
      f.rif = sinGuiones(texto(Rif));
      // The period comes from the creation date, while the next field holds the document's own
      // date, so the two may fall in different months.
      f.periodo = QuincenaRetencion::Prefijo(RetencionesIVACompras::DiaDe(q.value(col[Creacion])));
      f.fecha = RetencionesIVACompras::DiaDe(q.value(col[Fecha])).toString(Qt::ISODate);
      f.tipo = TipoDocumentoPortal(clsRecordset::EnteroDe(q.value(col[Tipo])));
      f.rifProveedor = sinGuiones(texto(RifProveedor));
      f.documento = texto(Documento);
      f.control = oCero(Control);
      f.afectado = oCero(Afectado);
      f.comprobante = texto(Comprobante);
    }
    filas.push_back(std::move(f));
  });
  if (!leidas || faltan) return false;

  QString t;
  t.reserve(filas.size() * 160);
  const QChar tab(9);
  // The inner loop moves i forward, one run of equal idCompra at a time. The query must return a
  // purchase's rows together: if they were split, each run would declare an exempt sum of its own.
  for (qsizetype i = 0; i < filas.size();) {
    // A purchase's exempt amount is the sum over all its rows, declared
    // once: on the first line written for it.
    qsizetype fin = i;
    Monto exento;
    while (fin < filas.size() && filas[fin].idCompra == filas[i].idCompra) exento += filas[fin++].exento;
    // The sign is dropped after adding, so amounts of opposite sign within a purchase offset each
    // other first.
    exento = absoluto(exento);
    for (; i < fin; ++i) {
      const Fila& f = filas[i];
      // The exempt sum is not used up here; it waits for the purchase's first row with a
      // withholding. If there is none, the purchase does not appear at all.
      if (!f.conRetencion) continue;
      const Monto base = absoluto(f.base), impuesto = absoluto(f.impuesto);
      // Sixteen fields, a tab before each after the first.
      auto campo = [&](const QString& v) {
        t += v;
        t += tab;
      };
      campo(f.rif);
      campo(f.periodo);
      campo(f.fecha);
      campo(QStringLiteral("C"));
      campo(f.tipo);
      campo(f.rifProveedor);
      campo(f.documento);
      campo(f.control);
      // The document total of this line. With 10 exempt, a first row of base 100 and tax 16 gives
      // 126.00, and a second row of base 50 and tax 4 gives 54.00.
      campo(FormatoMonto(base + impuesto + exento, decimales));
      campo(FormatoMonto(base, decimales));
      campo(FormatoMonto(absoluto(f.retenido), decimales));
      campo(f.afectado);
      campo(f.comprobante);
      campo(FormatoMonto(exento, decimales));
      campo(FormatoMonto(f.alicuota, decimales));
      // The last field is a fixed 0 and takes the line ending instead of a tab.
      t += QStringLiteral("0\r\n");
      // Both totals add the signed amount, although the line shows it without sign: a stored -16
      // is written as 16.00 and lowers the totals.
      r.totalRedondeado += f.retenido.redondear(std::clamp(decimales, 0, 4));
      r.totalGuardado += f.retenido;
      ++r.lineas;
      exento = Monto();
    }
  }
  texto = Win1252::aBytes(t);
  return true;
}

ArchivoPortalRetencionesIVA::Resultado ArchivoPortalRetencionesIVA::Generar(clsDB& db, const QString& consulta,
                                                                          qint32 decimales, const QString& ruta) {
  Resultado r;
  r.ruta = ruta;
  QByteArray texto;
  if (consulta.isEmpty() || !Construir(db, consulta, decimales, texto, r)) {
    r.error = QStringLiteral("No se pudieron leer las retenciones del período.");
    // The database's error is added only when a query was given; otherwise UltimoError could
    // belong to some earlier statement.
    if (!consulta.isEmpty() && db.UltimoError().isValid()) r.error += QStringLiteral("\n") + db.UltimoError().text();
    return r;
  }
  QSaveFile archivo(ruta);
  // QSaveFile replaces the target only in commit; leaving before that discards the temporary file.
  // The count and totals in r are already filled by then, so callers must go by escrito.
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(texto) != texto.size() || !archivo.commit()) {
    r.error = QStringLiteral("No se pudo escribir el archivo ") + ruta + QStringLiteral(": ") + archivo.errorString();
    return r;
  }
  r.escrito = true;
  return r;
}
