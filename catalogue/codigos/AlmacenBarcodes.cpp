/*
 * Reads and writes the rows of Barcodes and the Plu of Items through the one clsDB it refers to,
 * keeping nothing else between calls. LeerBarcodes takes the cell captions that LeerItem collects,
 * so LeerItem is the one to call first. The methods that add a code look up its holder before
 * inserting and answer with a Resultado, which tells a refusal from a database error. The PLU
 * change pairs two updates in one transaction; each other write is a statement on its own.
 */
#include "codigos/AlmacenBarcodes.h"

#include "codigos/clsGTIN.h"
#include "patrones/Patrones.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

LecturaFicha AlmacenBarcodes::LeerItem(const QString& idItem, DatosBarcodesItem& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Emptied before any query, so after Error or NoExiste the caller finds nothing of an earlier
  // item.
  d = DatosBarcodesItem{};
  // The size patterns may not be installed yet in this database: the item
  // then simply has no cells.
  const bool patrones = db_.ExisteTabla(QStringLiteral("CantidadesPatrones"));
  QString consulta = patrones ? QStringLiteral("SELECT Items.*, C.Descripcion AS DescripcionPatron, "
                                               "C.Titulo AS TituloPatron, C.idPatron AS PatronExiste")
                              : QStringLiteral("SELECT Items.*");
  consulta += QStringLiteral(" FROM Items");
  if (patrones) consulta += QStringLiteral(" LEFT JOIN CantidadesPatrones C ON Items.idPatron = C.idPatron");
  consulta += QStringLiteral(" WHERE Items.idItem = ") + s.Strg(idItem, false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, consulta)) return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idItem = rs.Texto(QStringLiteral("idItem"));
  const QString d1 = rs.Texto(QStringLiteral("Descripcion")).trimmed();
  // The column is tested because it may be missing. With an empty second text the first stands
  // alone, without a trailing blank.
  const QString d2 = rs.ExisteCampo(QStringLiteral("Descripcion2")) ? rs.Texto(QStringLiteral("Descripcion2")).trimmed()
                                                                    : QString();
  d.Descripcion = d2.isEmpty() ? d1 : d1 + QLatin1Char(' ') + d2;
  d.Plu = rs.EsNulo(QStringLiteral("Plu")) ? QString() : QString::number(rs.Entero(QStringLiteral("Plu")));
  // PatronExiste comes from the joined table, not from Items: when the item names a pattern that
  // is gone, the LEFT JOIN leaves it null and the item counts as having none.
  if (patrones && !rs.EsNulo(QStringLiteral("PatronExiste"))) {
    d.idPatron = rs.Texto(QStringLiteral("PatronExiste"));
    d.DescripcionPatron = rs.Texto(QStringLiteral("DescripcionPatron"));
    d.TituloPatron = rs.Texto(QStringLiteral("TituloPatron"));
  }
  rs.Close();
  // The cells the pattern uses, 1 to its Renglones, as every cell list shows them.
  if (!d.idPatron.isEmpty()) d.Celdas = Patrones(db_).TitulosCeldas(d.idPatron);
  // Without the table, or when its query fails, the list of units stays empty and the item still
  // counts as read.
  if (db_.ExisteTabla(QStringLiteral("ItemsUnidades"))) {
    clsRecordset ru;
    if (db_.AbrirRs(ru, QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ") + s.Strg(d.idItem, false) +
                            QStringLiteral(" ORDER BY EsPrincipal DESC")))
      for (; !ru.Eof(); ru.MoveNext()) d.Unidades << ru.Texto(QStringLiteral("idUnidad"));
  }
  return LecturaFicha::Leido;
}

bool AlmacenBarcodes::LeerBarcodes(const QString& idItem, const QStringList& celdas, QList<FilaBarcode>& filas) {
  filas.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idUnidad, Barcode, RotuloCantidad FROM Barcodes WHERE idItem = ") +
                           db_.Sintaxis().Strg(idItem, false)))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaBarcode f;
    f.Barcode = rs.Texto(QStringLiteral("Barcode"));
    f.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    // Cells count from 1 and captions from 0: with 3 captions, cell 3 takes celdas.at(2), while
    // cell 4 keeps its number but gets no caption. NULL becomes 0.
    const bool conCelda = !rs.EsNulo(QStringLiteral("RotuloCantidad"));
    f.RotuloCantidad = conCelda ? rs.Entero(QStringLiteral("RotuloCantidad")) : 0;
    if (conCelda && f.RotuloCantidad >= 1 && f.RotuloCantidad <= celdas.size())
      f.Celda = celdas.at(f.RotuloCantidad - 1);
    filas << f;
  }
  return true;
}

bool AlmacenBarcodes::DuenoBarcode(const QString& barcode, QString& idItem) {
  idItem.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode = ") +
                           db_.Sintaxis().Strg(barcode, false)))
    return false;
  if (!rs.Eof()) idItem = rs.Texto(QStringLiteral("idItem"));
  return true;
}

bool AlmacenBarcodes::ExisteItem(const QString& idItem, bool* exito) {
  return db_.HayRegistrosSQL(
      QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + db_.Sintaxis().Strg(idItem, false), exito);
}

// An empty code gets the same answer as the item's own code. Only Barcodes is searched for a
// holder, and a failed search ends with Error before the insert.
AlmacenBarcodes::Resultado AlmacenBarcodes::Agregar(const QString& idItem, const QString& barcode,
                                                    const QString& idUnidad, qint32 celda) {
  if (barcode.isEmpty() || barcode.compare(idItem, Qt::CaseInsensitive) == 0) return Resultado::EsCodigoPropio;
  QString dueno;
  if (!DuenoBarcode(barcode, dueno)) return Resultado::Error;
  if (!dueno.isEmpty())
    return dueno.compare(idItem, Qt::CaseInsensitive) == 0 ? Resultado::YaEsDelItem : Resultado::BarcodeDeOtroItem;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The unit alone goes through Strg without false, as an empty unit has to be stored as NULL; a
  // cell below 1 is written as NULL too.
  const QString sql = QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, idUnidad, Sistema, RotuloCantidad) VALUES (") +
                      s.Strg(idItem, false) + s.Sep() + s.Strg(barcode, false) + s.Sep() + s.Strg(idUnidad) + s.Sep() +
                      s.sFalse() + s.Sep() + (celda < 1 ? QStringLiteral("NULL") : QString::number(celda)) +
                      QLatin1Char(')');
  return db_.EjecutarSQL(sql, nullptr, {.codigoExplicacionError = 15003}) ? Resultado::Guardado : Resultado::Error;
}

bool AlmacenBarcodes::Eliminar(const QString& idItem, const QString& barcode, qint32 celda) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral("DELETE FROM Barcodes WHERE idItem = ") + s.Strg(idItem, false) +
                QStringLiteral(" AND Barcode = ") + s.Strg(barcode, false);
  // With 0 the row goes whatever its cell, NULL included; with 3, say, a row whose cell is NULL
  // stays.
  if (celda != 0) sql += QStringLiteral(" AND RotuloCantidad = ") + QString::number(celda);
  return db_.EjecutarSQL(sql, nullptr, {.codigoExplicacionError = 15001});
}

// Own codes are looked up before barcodes, so a code found in both places is reported as an item
// code. The comparison ignores case: for item AB1, an existing item code ab1 is its own.
AlmacenBarcodes::Resultado AlmacenBarcodes::GuardarBarcode(const QString& idItem, const QString& barcode) {
  if (barcode.isEmpty()) return Resultado::EsCodigoPropio;
  // A failing look-up counts as "not there": the key of Barcodes still
  // refuses a second owner.
  if (ExisteItem(barcode))
    return barcode.compare(idItem, Qt::CaseInsensitive) == 0 ? Resultado::EsCodigoPropio : Resultado::CodigoDeOtroItem;
  QString dueno;
  DuenoBarcode(barcode, dueno);
  if (!dueno.isEmpty())
    return dueno.compare(idItem, Qt::CaseInsensitive) == 0 ? Resultado::YaEsDelItem : Resultado::BarcodeDeOtroItem;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Names neither unit nor cell, so both take the defaults of their columns.
  const QString sql = QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES (") +
                      s.Strg(idItem, false) + s.Sep() + s.Strg(barcode, false) + s.Sep() + s.sFalse() +
                      QStringLiteral(" )");
  return db_.EjecutarSQL(sql) ? Resultado::Guardado : Resultado::Error;
}

QList<AlmacenBarcodes::Resultado> AlmacenBarcodes::GuardarVariantesBarcode(const QString& idItem,
                                                                        const QString& codigo) {
  QList<Resultado> r;
  // Each form is stored by itself, so a refused one does not stop those after it.
  for (const QString& v : clsGTIN::VariantesCeros(codigo)) r << GuardarBarcode(idItem, v);
  return r;
}

// Without an ORDER BY, the first GTIN among the barcodes is the first one the database happens to
// return. A failed query gives an empty text, as does an item without a GTIN.
QString AlmacenBarcodes::BarcodeGTINItem(const QString& idItem) {
  clsGTIN g;
  if (g.Reconocer(idItem)) return idItem;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Barcode FROM Barcodes WHERE idItem = ") +
                           db_.Sintaxis().Strg(idItem, false)))
    return {};
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString b = rs.Texto(QStringLiteral("Barcode"));
    if (g.Reconocer(b)) return b;
  }
  return {};
}

// The item itself is left out of the search, so a PLU it already holds is no conflict.
bool AlmacenBarcodes::OtroItemConPlu(const QString& idItem, qint32 plu, QString& otro, QString& descripcion) {
  otro.clear();
  descripcion.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE Plu = ") + QString::number(plu) +
                           QStringLiteral(" AND idItem <> ") + db_.Sintaxis().Strg(idItem, false)) ||
      rs.Eof())
    return false;
  otro = rs.Texto(QStringLiteral("idItem"));
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return true;
}

bool AlmacenBarcodes::EstablecerPlu(const QString& idItem, qint32 plu) {
  if (plu < 0) return false;
  const QString clave = db_.Sintaxis().Strg(idItem, false);
  const QString n = QString::number(plu);
  // Taking the PLU from its former item and giving it to this one stand or
  // fall together: a PLU is never lost half-way.
  if (!db_.vBeginTrans()) return false;
  // Exactly one row must take the PLU. For an unknown item the second update touches 0 rows, and
  // the rollback gives the PLU back to its former holder.
  qint32 filas = 0;
  const bool ok = db_.EjecutarSQL(QStringLiteral("UPDATE Items SET Plu = NULL WHERE Plu = ") + n +
                                  QStringLiteral(" AND idItem <> ") + clave) &&
                  db_.EjecutarSQL(QStringLiteral("UPDATE Items SET Plu = ") + n + QStringLiteral(" WHERE idItem = ") +
                                      clave,
                                  &filas) &&
                  filas == 1;
  if (ok && db_.vCommitTrans()) return true;
  // A failed commit may have closed the transaction already, so the rollback depends on one still
  // being open.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

// True means the statement ran, even when no row had that code.
bool AlmacenBarcodes::QuitarPlu(const QString& idItem) {
  return db_.EjecutarSQL(QStringLiteral("UPDATE Items SET Plu = NULL WHERE idItem = ") +
                         db_.Sintaxis().Strg(idItem, false));
}
