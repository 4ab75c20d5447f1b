/*
 * Builds the launcher's list from a fixed table, joining each tag with its caption from the string
 * table and its description from the permission tree. Llenar must run before the list is queried;
 * it replaces all entries and then adapts their wording to the country. The two searches return
 * positions in that list rather than copies, to be used with EntradaEn until the next Llenar.
 */
#include "CatalogoLanzador.h"

#include "CadenasReportes.h"
#include "PalabrasPaisDiseno.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Each value is also the position of its name in Categorias(), starting at Fiscales = 0, so the
// two orders must change together.
enum Categoria : qint32 { Fiscales, Inventario, Ventas, CajaBancos, Cuentas, Compras, Servicios, Auditoria };

// The table fills these fields by position; swapping tag and reporte would still compile, since
// both are qint32.
struct Fila {
  qint32 categoria;
  qint32 tag;
  qint32 reporte;
};

// In the order the launcher lists them; tag 25060 stands in two categories.
constexpr Fila kCatalogo[] = {
    {Fiscales, 26178, 123}, {Fiscales, 25028, 37},   {Fiscales, 25032, 38},   {Fiscales, 25042, -1},
    {Fiscales, 25058, 62},  {Fiscales, 26187, 131},  {Fiscales, 25062, -1},   {Fiscales, 25060, -1},
    {Fiscales, 26024, -1},

    {Inventario, 25060, -1}, {Inventario, 20041, -1}, {Inventario, 26056, -1}, {Inventario, 26186, -1},
    {Inventario, 26184, -1}, {Inventario, 20092, -1}, {Inventario, 20094, -1}, {Inventario, 25050, -1},
    {Inventario, 26052, -1}, {Inventario, 26020, -1}, {Inventario, 26066, -1}, {Inventario, 26032, -1},
    {Inventario, 26034, -1}, {Inventario, 26036, -1}, {Inventario, 26038, -1}, {Inventario, 20088, -1},
    {Inventario, 25034, -1}, {Inventario, 25036, -1}, {Inventario, 25038, -1}, {Inventario, 25052, -1},
    {Inventario, 26046, -1}, {Inventario, 26070, -1}, {Inventario, 26072, -1},

    {Ventas, 26048, -1}, {Ventas, 20049, 5},  {Ventas, 25044, -1}, {Ventas, 25046, -1}, {Ventas, 26182, -1},
    {Ventas, 26062, -1}, {Ventas, 25048, -1}, {Ventas, 20080, -1}, {Ventas, 25023, -1}, {Ventas, 25015, -1},
    {Ventas, 25056, -1}, {Ventas, 20082, -1}, {Ventas, 20084, -1}, {Ventas, 20086, -1}, {Ventas, 20096, -1},
    {Ventas, 26028, -1}, {Ventas, 26044, -1}, {Ventas, 26058, -1}, {Ventas, 26074, -1},

    {CajaBancos, 26180, -1},

    {Cuentas, 26016, -1}, {Cuentas, 26054, -1},

    {Compras, 26022, -1},

    {Servicios, 26050, -1}, {Servicios, 26026, -1}, {Servicios, 26042, -1}, {Servicios, 26064, -1},
    {Servicios, 26068, -1},

    {Auditoria, 25064, -1},
};

}  // namespace

QStringList CatalogoLanzador::Categorias() {
  return {QStringLiteral("Fiscales"),      QStringLiteral("Inventario"), QStringLiteral("Ventas"),
          QStringLiteral("Caja y Bancos"), QStringLiteral("Cuentas"),    QStringLiteral("Compras"),
          QStringLiteral("Servicios"),     QStringLiteral("Auditoría")};
}

// Without a database the entries are still built, with their titles and with empty descriptions.
void CatalogoLanzador::Llenar(clsDB* db) {
  Llenar(db ? DescripcionesPermisos(*db) : QHash<qint32, QString>{});
}

void CatalogoLanzador::Llenar(const QHash<qint32, QString>& descripciones) {
  // Makes a repeated call rebuild the list instead of doubling it. Indexes obtained earlier refer
  // to the old contents.
  entradas_.clear();
  for (const Fila& f : kCatalogo) Agregar(f.categoria, f.tag, {}, {}, f.reporte, descripciones);
  // "Libro de Ventas IVA" is the ITBIS's book in the Dominican Republic,
  // and its description speaks of the ITBIS too.
  const PalabrasPaisDiseno::Palabras palabras = PalabrasPaisDiseno::DePais({});
  // Runs once all entries exist, so fallback titles and descriptions from the tree go through the
  // same translation, and Buscar compares the words the user actually sees.
  for (Entrada& e : entradas_) {
    e.Titulo = PalabrasPaisDiseno::Traducir(e.Titulo, palabras);
    e.Descripcion = PalabrasPaisDiseno::Traducir(e.Descripcion, palabras);
  }
}

void CatalogoLanzador::Agregar(qint32 categoria, qint32 tag, const QString& titulo, const QString& descripcion,
                               qint32 reporte, const QHash<qint32, QString>& descripciones) {
  Entrada e;
  e.Tag = tag;
  e.Categoria = categoria;
  e.Reporte = reporte;
  // A title given by the caller wins, then the string of the tag, then the fixed "(Reporte)", so
  // no entry is added with a blank title. Llenar passes both texts empty and relies on these
  // lookups.
  e.Titulo = titulo.isEmpty() ? CadenasReportes::texto(tag) : titulo;
  if (e.Titulo.isEmpty()) e.Titulo = QStringLiteral("(Reporte)");
  // The ampersand marks the shortcut letter in a menu caption. Left in, "Ven&tas" would show the
  // sign in the list and a search for "ventas" would miss it.
  e.Titulo.remove(u'&');
  // A tag without a row in the tree gives an empty description, not an error.
  e.Descripcion = descripcion.isEmpty() ? descripciones.value(tag) : descripcion;
  entradas_.append(e);
}

QList<int> CatalogoLanzador::DeCategoria(qint32 categoria) const {
  QList<int> r;
  for (int i = 0; i < entradas_.size(); ++i)
    if (entradas_.at(i).Categoria == categoria) r.append(i);
  return r;
}

// Each entry is tested once, so one that matches in both title and description is still listed
// once. An empty text is contained in every string and therefore returns the whole catalogue.
QList<int> CatalogoLanzador::Buscar(const QString& texto) const {
  QList<int> r;
  for (int i = 0; i < entradas_.size(); ++i) {
    const Entrada& e = entradas_.at(i);
    if (e.Titulo.contains(texto, Qt::CaseInsensitive) || e.Descripcion.contains(texto, Qt::CaseInsensitive))
      r.append(i);
  }
  return r;
}

// A failed read returns an empty table, which callers cannot tell from a tree without rows; the
// catalogue then simply has no descriptions.
QHash<qint32, QString> CatalogoLanzador::DescripcionesPermisos(clsDB& db) {
  QHash<qint32, QString> r;
  clsRecordset rs;
  // One read of the module's tree instead of one query per entry.
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idCategoria, Descripcion FROM DetalleArbol WHERE idModulo = ?"),
                       {QStringLiteral("REPORTES")}, {.soloAvance = true, .avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint32 tag = rs.Entero(QStringLiteral("idCategoria"));
    // The test is needed because insert would replace the value already stored and let the last
    // row win.
    if (!r.contains(tag)) r.insert(tag, rs.Texto(QStringLiteral("Descripcion")));
  }
  return r;
}
