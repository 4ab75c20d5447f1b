/*
 * Reads and writes the named colours, each under a key made from its components. Saving tidies the
 * name, asks whether the key is known and then renames or inserts. Clave is the one place where
 * the key's form is decided, so the picker's values and the saved rows agree on it.
 */
#include "colores/AlmacenColores.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "tags/AlmacenTags.h"

// Two digits per component, padded with zero, keep the key at six characters: 255, 128, 0 gives
// FF8000 and 5 gives 05.
QString AlmacenColores::Clave(quint8 r, quint8 g, quint8 b) {
  return QStringLiteral("%1%2%3")
      .arg(r, 2, 16, QLatin1Char('0'))
      .arg(g, 2, 16, QLatin1Char('0'))
      .arg(b, 2, 16, QLatin1Char('0'))
      .toUpper();
}

QString AlmacenColores::ClaveDeValorColor(quint32 valor) {
  return Clave(quint8(valor & 0xFF), quint8((valor >> 8) & 0xFF), quint8((valor >> 16) & 0xFF));
}

QString AlmacenColores::NombreColor(const QString& texto) { return AlmacenTags::NombrePropio(texto.trimmed()); }

// The list is emptied before the query, so a failed read does not return old colours.
bool AlmacenColores::Leer(QList<ColorCatalogo>& colores) {
  colores.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idColor, Descripcion FROM Colores"))) return false;
  for (; !rs.Eof(); rs.MoveNext())
    colores.append({rs.Texto(QStringLiteral("idColor")), rs.Texto(QStringLiteral("Descripcion"))});
  return true;
}

// Web packs the components with red highest, the reverse of a picker's value: FF8000 is stored as
// 16744448. A rename leaves the components alone because the key already fixes them.
bool AlmacenColores::Guardar(quint8 r, quint8 g, quint8 b, const QString& nombre) {
  const QString n = NombreColor(nombre);
  if (n.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = Clave(r, g, b);
  bool exito = false;
  const bool existe =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idColor FROM Colores WHERE idColor = ") + s.Strg(clave), &exito);
  // A failed query also reports no rows; without this check it would lead to an insert.
  if (!exito) return false;
  // The components are worked out here and written as plain numbers, which
  // every engine reads alike.
  const QString sql =
      existe ? QStringLiteral("UPDATE Colores SET Descripcion = ") + s.Strg(n) + QStringLiteral(" WHERE idColor = ") +
                   s.Strg(clave)
             : QStringLiteral("INSERT INTO Colores ( idColor, Descripcion, R, G, B, Web ) VALUES ( ") + s.Strg(clave) +
                   s.Sep() + s.Strg(n) + s.Sep() + QString::number(r) + s.Sep() + QString::number(g) + s.Sep() +
                   QString::number(b) + s.Sep() + QString::number((quint32(r) << 16) | (quint32(g) << 8) | b) +
                   QStringLiteral(" )");
  return db_.EjecutarSQL(sql);
}
