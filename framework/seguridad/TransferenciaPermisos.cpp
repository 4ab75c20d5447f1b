/*
 * Turns the user groups, delegations and permission grants into an XML byte array and puts such a
 * document back into a database. On the way in, Leer first builds a DocumentoPermisos without
 * touching the database; Importar then walks its three lists inside a single transaction and hands
 * each node to the import method of its kind. Those methods check the node and end in
 * insertarSiFalta, so rows that already exist are left alone. List names are shared by both
 * directions through the constants below, while item and attribute names are repeated on each side
 * and have to be kept equal.
 */
#include "seguridad/TransferenciaPermisos.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cfenv>
#include <cmath>
#include <limits>

#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "seguridad/AlmacenPermisos.h"

namespace {
const QString kRaiz = QStringLiteral("PermisosVelmora");
const QString kGrupos = QStringLiteral("Grupos");
const QString kGruposPermisos = QStringLiteral("GruposPermisos");
const QString kPermisos = QStringLiteral("Permisos");

// A deciphered permission number: any number, taken to the nearest integer
// with halves going to the even neighbour; outside 32 bits it is refused.
std::optional<qint32> numeroPermiso(const QString& texto) {
  bool ok = false;
  const double d = texto.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  // nearbyint follows the current rounding mode, so the mode is fixed for this one call and put
  // back at once: 2.5 gives 2 and 3.5 gives 4.
  const int antes = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(d);
  std::fesetround(antes);
  // The range is checked while the value is still a double, since converting one that does not fit
  // to qint32 is undefined. 2147483647.4 passes, having already been rounded to 2147483647.
  if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint32>(r);
}

QString descifrar(const QString& cifrado) {
  QString dato = cifrado;
  bool exito = false;
  return clsEncriptor().Decrypt(dato, exito);
}
}  // namespace

// Text values reach the SQL of this class through here, quoted by the syntax object of the
// connected engine.
QString TransferenciaPermisos::lit(const QString& v) const { return db_.Sintaxis().Strg(v, false); }

std::optional<QByteArray> TransferenciaPermisos::Exportar() {
  const QString def = AlmacenPermisos::kGrupoPuntosPropio;
  clsRecordset grupos, delegaciones, concesiones;
  if (!db_.AbrirRs(grupos, QStringLiteral("SELECT idGrupo, Descripcion FROM Grupos"))) return std::nullopt;
  if (!db_.AbrirRs(delegaciones, QStringLiteral("SELECT GrupoOrigen, GrupoDelegado FROM GruposPermisos WHERE "
                                                "GrupoPunto = %1")
                                     .arg(lit(def))))
    return std::nullopt;
  if (!db_.AbrirRs(concesiones, QStringLiteral("SELECT idGrupo, Permiso, idModulo FROM Permisos WHERE GrupoCliente = "
                                               "%1 ORDER BY idPermiso")
                                    .arg(lit(def))))
    return std::nullopt;

  // Writing starts after all three queries have opened, so one that fails to open leaves no
  // partial content to return.
  QByteArray salida;
  QXmlStreamWriter w(&salida);
  w.setAutoFormatting(false);
  w.writeStartDocument(QStringLiteral("1.0"));
  w.writeStartElement(kRaiz);
  w.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
  // Each list element is written even when its query gave no rows, because Importar refuses a
  // document in which one of the three is absent.
  w.writeStartElement(kGrupos);
  for (; !grupos.Eof(); grupos.MoveNext()) {
    // An empty element takes the attributes written right after it and closes itself, so the
    // writeEndElement after the loop closes the list.
    w.writeEmptyElement(QStringLiteral("Grupo"));
    w.writeAttribute(QStringLiteral("idGrupo"), grupos.Texto(QStringLiteral("idGrupo")));
    w.writeAttribute(QStringLiteral("Descripcion"), grupos.Texto(QStringLiteral("Descripcion")));
  }
  w.writeEndElement();
  w.writeStartElement(kGruposPermisos);
  for (; !delegaciones.Eof(); delegaciones.MoveNext()) {
    w.writeEmptyElement(QStringLiteral("GrupoPermiso"));
    w.writeAttribute(QStringLiteral("GrupoOrigen"), delegaciones.Texto(QStringLiteral("GrupoOrigen")));
    w.writeAttribute(QStringLiteral("GrupoDelegado"), delegaciones.Texto(QStringLiteral("GrupoDelegado")));
  }
  w.writeEndElement();
  w.writeStartElement(kPermisos);
  const clsEncriptor cifra;
  for (; !concesiones.Eof(); concesiones.MoveNext()) {
    w.writeEmptyElement(QStringLiteral("Permiso"));
    w.writeAttribute(QStringLiteral("idGrupo"), cifra.Encrypt(concesiones.Texto(QStringLiteral("idGrupo"))));
    // The number is enciphered as decimal digits, which numeroPermiso parses back after
    // deciphering.
    w.writeAttribute(QStringLiteral("Permiso"),
                     cifra.Encrypt(QString::number(concesiones.Entero(QStringLiteral("Permiso")))));
    w.writeAttribute(QStringLiteral("idModulo"), cifra.Encrypt(concesiones.Texto(QStringLiteral("idModulo"))));
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return salida;
}

std::optional<DocumentoPermisos> TransferenciaPermisos::Leer(const QByteArray& contenido) {
  QXmlStreamReader r(contenido);
  DocumentoPermisos doc;
  int nivel = 0;                            // 1: the root, 2: its children, 3: list items
  DocumentoPermisos::Lista* lista = nullptr;  // the list being read, when it counts
  bool hayRaiz = false;
  while (!r.atEnd()) {
    const QXmlStreamReader::TokenType t = r.readNext();
    switch (t) {
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference:
        // A permission file never declares anything; a declaration is how
        // outside entities would be brought in.
        return std::nullopt;
      case QXmlStreamReader::StartElement: {
        ++nivel;
        if (nivel == 1) {
          hayRaiz = true;
        } else if (nivel == 2) {
          lista = nullptr;
          const QStringView n = r.name();
          DocumentoPermisos::Lista* l = n == kGrupos           ? &doc.grupos
                                        : n == kGruposPermisos ? &doc.gruposPermisos
                                        : n == kPermisos       ? &doc.permisos
                                                               : nullptr;
          // The first list of each name counts, as a lookup by name finds it.
          if (l && !l->has_value()) {
            // emplace makes the list present even if it stays empty, which Importar tells apart
            // from a missing one. For an unknown or repeated name lista stays null and the
            // children are skipped.
            l->emplace();
            lista = l;
          }
        } else if (nivel == 3 && lista) {
          DocumentoPermisos::Nodo nodo;
          nodo.esElemento = true;
          nodo.nombre = r.name().toString();
          for (const QXmlStreamAttribute& a : r.attributes())
            nodo.atributos.insert(a.name().toString(), a.value().toString());
          (*lista)->append(nodo);
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        // Tested before the level drops: at 2 the tag being closed is the list itself, while an
        // item closes at 3 and leaves the list open.
        if (nivel == 2) lista = nullptr;
        --nivel;
        break;
      case QXmlStreamReader::Characters:
        // Text lying directly in a list is kept as a bare node with no name, so Importar meets it
        // and refuses the document. Plain whitespace is skipped, which allows indented files, but
        // a CDATA section counts even when blank.
        if (nivel == 2 && lista && (!r.isWhitespace() || r.isCDATA())) (*lista)->append(DocumentoPermisos::Nodo{});
        break;
      case QXmlStreamReader::Comment:
      case QXmlStreamReader::ProcessingInstruction:
        if (nivel == 2 && lista) (*lista)->append(DocumentoPermisos::Nodo{});
        break;
      default:
        break;
    }
  }
  // The reader also stops at malformed or truncated XML, so the lists gathered up to that point
  // are dropped here.
  if (r.hasError() || !hayRaiz) return std::nullopt;
  return doc;
}

bool TransferenciaPermisos::insertarSiFalta(const QString& tabla, const QString& columnas, const QString& valores,
                                            const QString& condicion) {
  // The one-row derived table gives the SELECT its row; when condicion already matches, it yields
  // none and nothing is inserted, so a node repeated in the file has no second effect. The four
  // texts go into a single arg call because Qt then does not look for markers inside the inserted
  // values: a description containing %2 stays intact.
  return db_.EjecutarSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (SELECT 1 AS Uno) U WHERE NOT EXISTS "
                                        "(SELECT * FROM %1 WHERE %4)")
                             .arg(tabla, columnas, valores, condicion));
}

bool TransferenciaPermisos::importarGrupo(const DocumentoPermisos::Nodo& n) {
  if (!n.esElemento || n.nombre != QLatin1String("Grupo")) return false;
  const QString id = n.atributo(QStringLiteral("idGrupo"));
  const QString descripcion = n.atributo(QStringLiteral("Descripcion"));
  if (id.isEmpty() || descripcion.isEmpty()) return false;
  // An existing group keeps its description.
  return insertarSiFalta(QStringLiteral("Grupos"), QStringLiteral("idGrupo, Descripcion"),
                         lit(id) + QStringLiteral(", ") + lit(descripcion), QStringLiteral("idGrupo = ") + lit(id));
}

bool TransferenciaPermisos::importarGrupoPermiso(const DocumentoPermisos::Nodo& n) {
  if (!n.esElemento || n.nombre != QLatin1String("GrupoPermiso")) return false;
  const QString origen = n.atributo(QStringLiteral("GrupoOrigen"));
  const QString delegado = n.atributo(QStringLiteral("GrupoDelegado"));
  if (origen.isEmpty() || delegado.isEmpty()) return false;
  const QString def = lit(AlmacenPermisos::kGrupoPuntosPropio);
  return insertarSiFalta(QStringLiteral("GruposPermisos"), QStringLiteral("GrupoPunto, GrupoOrigen, GrupoDelegado"),
                         QStringLiteral("%1, %2, %3").arg(def, lit(origen), lit(delegado)),
                         QStringLiteral("GrupoPunto = %1 AND GrupoOrigen = %2 AND GrupoDelegado = %3")
                             .arg(def, lit(origen), lit(delegado)));
}

bool TransferenciaPermisos::importarPermiso(const DocumentoPermisos::Nodo& n) {
  if (!n.esElemento || n.nombre != QLatin1String("Permiso")) return false;
  const QString grupo = descifrar(n.atributo(QStringLiteral("idGrupo")));
  const QString modulo = descifrar(n.atributo(QStringLiteral("idModulo")));
  // Deciphered text such as "12.5" is accepted and becomes 12, while text that is no number gives
  // nullopt and the node is refused.
  const std::optional<qint32> numero = numeroPermiso(descifrar(n.atributo(QStringLiteral("Permiso"))));
  if (grupo.isEmpty() || modulo.isEmpty() || !numero) return false;
  const QString def = lit(AlmacenPermisos::kGrupoPuntosPropio);
  return insertarSiFalta(QStringLiteral("Permisos"), QStringLiteral("GrupoCliente, idGrupo, idModulo, Permiso"),
                         QStringLiteral("%1, %2, %3, %4").arg(def, lit(grupo), lit(modulo), QString::number(*numero)),
                         QStringLiteral("GrupoCliente = %1 AND idGrupo = %2 AND idModulo = %3 AND Permiso = %4")
                             .arg(def, lit(grupo), lit(modulo), QString::number(*numero)));
}

bool TransferenciaPermisos::Importar(const DocumentoPermisos& documento, ModoImportacion modo) {
  if (!db_.vBeginTrans()) return false;
  const QString def = lit(AlmacenPermisos::kGrupoPuntosPropio);
  const bool limpiar = modo == ModoImportacion::Limpiar;
  // ok carries the result through every stage: once false, the later stages are skipped and the
  // rollback is reached. A list that is present but empty passes; a missing one fails.
  bool ok = documento.grupos.has_value();
  if (ok)
    for (const DocumentoPermisos::Nodo& n : *documento.grupos)
      if (!(ok = importarGrupo(n))) break;
  if (ok) ok = documento.gruposPermisos.has_value();
  // Clearing waits until the list is known to be present, and comes before the inserts so that it
  // cannot remove rows just added from the file. Groups are not cleared in either mode.
  if (ok && limpiar) ok = db_.EjecutarSQL(QStringLiteral("DELETE FROM GruposPermisos WHERE GrupoPunto = ") + def);
  if (ok)
    for (const DocumentoPermisos::Nodo& n : *documento.gruposPermisos)
      if (!(ok = importarGrupoPermiso(n))) break;
  if (ok) ok = documento.permisos.has_value();
  if (ok && limpiar) ok = db_.EjecutarSQL(QStringLiteral("DELETE FROM Permisos WHERE GrupoCliente = ") + def);
  if (ok)
    for (const DocumentoPermisos::Nodo& n : *documento.permisos)
      if (!(ok = importarPermiso(n))) break;
  if (!ok) {
    db_.vRollBackTrans();
    return false;
  }
  return db_.vCommitTrans();
}
