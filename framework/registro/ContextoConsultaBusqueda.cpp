/*
 * Assembles look-up SELECT statements as text from a card's columns, its fixed conditions and what
 * the user typed. simple and porNumero each make a search condition and pass it with the fixed
 * ones to donde, which drops the empty ones. The session and the request are held by reference,
 * and formato writes back into that same request. Table and column names are pasted in as the
 * caller gives them.
 */
#include "registro/ContextoConsultaBusqueda.h"

#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "textocompleto/clsFTS.h"

QString ContextoConsultaBusqueda::NingunaFila() { return QStringLiteral("1 = 0"); }

// hayTexto_ is settled here, so a text put in the request later does not switch the search on.
ContextoConsultaBusqueda::ContextoConsultaBusqueda(const clsSQLSyntaxEngine& sintaxis, const Entorno& entorno,
                                                   Busqueda& busqueda)
    : s_(sintaxis), e_(entorno), b_(busqueda), hayTexto_(!busqueda.texto.isEmpty()) {}

void ContextoConsultaBusqueda::formato(const char* formato) const { b_.patronColumnas = QString::fromLatin1(formato); }

QString ContextoConsultaBusqueda::caption(int id) const { return s_.nC(TextosFichas::texto(id)); }

QString ContextoConsultaBusqueda::alias(const QString& texto) const { return s_.nC(texto); }

QString ContextoConsultaBusqueda::condicionBusqueda(const QStringList& columnas, bool exactaEstrecha) const {
  const QString& texto = b_.texto;
  const bool exacta = b_.coincidenciaExacta;
  QStringList partes;
  for (const QString& c : (exacta && exactaEstrecha) ? columnas.mid(0, 1) : columnas)
    partes << (exacta ? c + QStringLiteral(" = ") + s_.Strg(texto) : s_.CondicionLike(c, texto));
  // The parentheses keep the ORs together when donde joins this with AND; without them a row
  // matching one column would escape the fixed conditions.
  return u'(' + partes.join(QStringLiteral(" OR ")) + u')';
}

QString ContextoConsultaBusqueda::rangoTextoCompleto(const QString& tabla, const QStringList& columnas) const {
  // Order matters: e_.fts is tested for null before InstaladoOK is called on it.
  if (!hayTexto_ || !b_.textoCompleto || b_.coincidenciaExacta || !e_.fts || !e_.fts->InstaladoOK()) return {};
  bool vacia = true;
  const QString rango = e_.fts->TablaRangoFTS(tabla, b_.texto, vacia, true, columnas);
  return vacia ? QString() : rango;
}

QString ContextoConsultaBusqueda::simple(const QString& tabla, const QStringList& columnas,
                                         const QStringList& buscadas, bool exactaEstrecha,
                                         const QString& fijas) const {
  return QStringLiteral("SELECT ") + unir(columnas) + QStringLiteral(" FROM ") + tabla +
         donde({fijas, hayTexto_ ? condicionBusqueda(buscadas, exactaEstrecha) : QString()});
}

QString ContextoConsultaBusqueda::porNumero(const QString& columnas, const QString& fuente, const QString& fijas,
                                            const QString& columnaNumero) const {
  QString busqueda;
  if (hayTexto_) {
    // The key is a number: a text that is not one never reaches the query,
    // which then finds nothing.
    bool ok = false;
    const qlonglong n = b_.texto.trimmed().toLongLong(&ok);
    // " 007 " gives columnaNumero = 7, while "12a" or a number beyond 64 bits gives 1 = 0.
    busqueda = ok ? columnaNumero + QStringLiteral(" = ") + QString::number(n) : NingunaFila();
  }
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + donde({fijas, busqueda});
}

QString ContextoConsultaBusqueda::unir(const QStringList& partes) { return partes.join(QStringLiteral(", ")); }

QString ContextoConsultaBusqueda::donde(const QStringList& condiciones) {
  QStringList c;
  for (const QString& x : condiciones)
    if (!x.isEmpty()) c << x;
  return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.join(QStringLiteral(" AND "));
}
