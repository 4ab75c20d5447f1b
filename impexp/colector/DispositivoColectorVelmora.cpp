/*
 * Reads three lists from the database into an XML document and packs it as the file a data
 * collector is loaded with. ExportarDefinicionItems drives the work: ConstruirDocumento fills the
 * writer, the XML goes to the package's temporary file, and the packager makes the final file from
 * it. The lists are described as data (query, element names, columns), so one loop writes them
 * all. Failures before packing return false with a reason in `error`.
 */
#include "colector/DispositivoColectorVelmora.h"

#include <QFile>

#include "clsDB.h"
#include "clsPaqueteTransporte.h"
#include "clsRecordset.h"
#include "transporte/XMLUtil.h"
#include "transporte/clsDatosTransporteXMLSalida.h"

const QString DispositivoColectorVelmora::kClase = QStringLiteral("DC_DefinicionItems");
const QString DispositivoColectorVelmora::kPrefijo = QStringLiteral("Articulos");

namespace {
// The driver may fail without giving a text; the fallback keeps the message from ending in a bare
// colon.
QString textoErrorDB(const clsDB& db) {
  const QString t = db.UltimoError().text().trimmed();
  return t.isEmpty() ? QStringLiteral("la base de datos no respondió") : t;
}

// A yes/no column as a Boolean (any non-zero number is yes); null stays null.
QVariant logico(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return {};
  return QVariant(rs.Logico(campo));
}
}  // namespace

DispositivoColectorVelmora::DispositivoColectorVelmora(clsDB& db, const QString& inventario)
    : db_(db), inventario_(inventario) {}

// With the prefix "Articulos", day 5 of month 3 of 2007 gives "Articulos 20070305.velpak".
QString DispositivoColectorVelmora::NombrePropuesto(const QString& prefijo, const QDate& hoy) {
  return prefijo + u' ' + hoy.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".velpak");
}

bool DispositivoColectorVelmora::ConstruirDocumento(clsDatosTransporteXMLSalida& escritor, bool MultiplesAreas,
                                                    bool Recepcion, QString& error) {
  // An inventory of blanks counts as none. It is refused before the document is created, because
  // the warehouse query would otherwise filter on a blank code.
  if (inventario_.trimmed().isEmpty()) {
    error = QStringLiteral("No hay un inventario actual cuyos depósitos listar en el archivo del colector.");
    return false;
  }
  if (!escritor.NuevoDocumento(kClase)) {
    error = QStringLiteral("No se pudo crear el documento de transporte.");
    return false;
  }
  // Both the document and its content node are asked for after NuevoDocumento, since they belong
  // to the document it creates.
  std::shared_ptr<pugi::xml_document> xd = escritor.XD();
  pugi::xml_node contenido = escritor.NodoContenido();
  XMLUtil::AgregarNodo(*xd, contenido, QStringLiteral("MultiplesAreas"), MultiplesAreas ? 1 : 0);

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Shared by the article and barcode queries, so an item that is hidden, inactive or of another
  // type is left out of both lists. A change here affects the two together.
  const QString condicionItem = QStringLiteral("Items.Oculto = ") + s.sFalse() +
                                QStringLiteral(" AND Items.Activo = ") + s.sTrue() +
                                QStringLiteral(" AND Items.TipoItem = 0");
  // Each list in a fixed order, so two packages of the same catalogue are
  // the same on every engine.
  struct Lista {
    const char* nombre;
    const char* fila;
    QString sql;
    // The order of the pairs is the order of the elements in each row, and each column must be
    // named in the query of the same list.
    std::vector<std::pair<const char*, const char*>> campos;  // element, column
    // Runs parallel to `campos` and is read with the same index, so it needs exactly one entry per
    // pair; a shorter one would be read past its end.
    std::vector<bool> logicos;
  };
  QString depositos = QStringLiteral(
                          "SELECT Depositos.idDeposito FROM Depositos WHERE Depositos.Tipo = 0 AND "
                          "Depositos.Inv = ") +
                      s.Strg(inventario_, false);
  // The extra condition has to be added before ORDER BY is appended, or the statement would be
  // malformed.
  if (Recepcion) depositos += QStringLiteral(" AND Depositos.DisponibleEntrada = ") + s.sTrue();
  depositos += QStringLiteral(" ORDER BY Depositos.idDeposito");
  // The inner joins drop an item without a principal unit or without a department from the
  // articles. RequiereSerialesRegla comes from the department, while RequiereSeriales belongs to
  // the item itself.
  const Lista listas[] = {
      {"Articulos",
       "Articulo",
       QStringLiteral("SELECT Items.idItem, ItemsUnidades.idUnidad, Items.Descripcion, Items.RequiereSeriales, "
                      "Departamentos.RequerirReglasSeriales FROM ItemsUnidades INNER JOIN Items ON "
                      "ItemsUnidades.idItem = Items.idItem INNER JOIN Departamentos ON Items.idDepartamento = "
                      "Departamentos.idDepartamento WHERE ItemsUnidades.EsPrincipal = ") +
           s.sTrue() + QStringLiteral(" AND ") + condicionItem +
           QStringLiteral(" ORDER BY Items.idItem, ItemsUnidades.idUnidad"),
       {{"Codigo", "idItem"},
        {"Unidad", "idUnidad"},
        {"Descripcion", "Descripcion"},
        {"RequiereSeriales", "RequiereSeriales"},
        {"RequiereSerialesRegla", "RequerirReglasSeriales"}},
       {false, false, false, true, true}},
      {"Barcodes",
       "Barcode",
       QStringLiteral("SELECT Items.idItem, Barcodes.Barcode, Barcodes.idUnidad FROM Barcodes INNER JOIN Items ON "
                      "Barcodes.idItem = Items.idItem WHERE ") +
           condicionItem + QStringLiteral(" ORDER BY Barcodes.Barcode"),
       {{"Barcode", "Barcode"}, {"Codigo", "idItem"}, {"Unidad", "idUnidad"}},
       {false, false, false}},
      {"Depositos", "Deposito", depositos, {{"Codigo", "idDeposito"}}, {false}},
  };
  for (const Lista& l : listas) {
    clsRecordset rs;
    // The database layer is told not to announce the error itself; the reason goes back in `error`
    // along with the name of the list that failed.
    if (!db_.AbrirRs(rs, l.sql, {.soloAvance = true, .avisarError = false})) {
      error = QStringLiteral("No se pudo leer la lista %1: %2").arg(QString::fromLatin1(l.nombre), textoErrorDB(db_));
      return false;
    }
    // The list's element is added once the query has opened, even if it has no rows, so an empty
    // list appears as an empty element. When a later list fails, the earlier ones are already in
    // the document.
    pugi::xml_node lista = contenido.append_child(l.nombre);
    for (; !rs.Eof(); rs.MoveNext()) {
      pugi::xml_node fila = lista.append_child(l.fila);
      for (size_t i = 0; i < l.campos.size(); ++i) {
        const QString columna = QString::fromLatin1(l.campos[i].second);
        // A null column is passed on as an invalid QVariant, which keeps it distinct from an empty
        // text or a "no".
        const QVariant valor =
            l.logicos[i] ? logico(rs, columna) : (rs.EsNulo(columna) ? QVariant() : QVariant(rs.Texto(columna)));
        XMLUtil::AgregarNodo(*xd, fila, QString::fromLatin1(l.campos[i].first), valor);
      }
    }
  }
  return true;
}

// The document is completed first, so a failed query ends the call before the temporary file is
// opened or the target path is given to the packager.
bool DispositivoColectorVelmora::ExportarDefinicionItems(const QString& ruta, bool MultiplesAreas, bool Recepcion,
                                                         QString& error) {
  if (ruta.isEmpty()) {
    error = QStringLiteral("No se indicó el archivo de transporte a crear.");
    return false;
  }
  clsDatosTransporteXMLSalida escritor;
  if (!ConstruirDocumento(escritor, MultiplesAreas, Recepcion, error)) return false;
  clsPaqueteTransporte paquete;
  const QString contenido = paquete.RutaTemporal();
  QFile f(contenido);
  if (contenido.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = QStringLiteral("No se pudo preparar el archivo temporal del paquete de transporte.");
    return false;
  }
  const QByteArray bytes = XMLUtil::Serializar(*escritor.XD());
  const bool escrito = f.write(bytes) == bytes.size();
  // Closing flushes what QFile still buffers, so the packager finds the whole content on disk.
  f.close();
  if (!escrito) {
    error = QStringLiteral("No se pudo preparar el archivo temporal del paquete de transporte.");
    return false;
  }
  paquete.RutaZip(ruta);
  // `error` is not touched here, so a caller that gets false with an empty text knows that packing
  // was the step that failed.
  return paquete.Empaquetar(false);
}
