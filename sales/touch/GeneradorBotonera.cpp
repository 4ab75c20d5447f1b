/*
 * Fills an ambient that has no buttons with a two-level tree: folders under Padre 0 with idRama 1,
 * and items under their folder with idRama 2. Generar first looks for existing rows, then reads
 * the visible items into memory, and writes the panel in one transaction through the fila lambda.
 * The items arrive sorted by department, so a change of department code is what opens the next
 * folder.
 */
#include "GeneradorBotonera.h"

#include <QSqlQuery>
#include <QVector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

QString GeneradorBotonera::NombrePropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  // Digits and apostrophes count as part of a word: "JUAN'S 2KG CAFÉ" becomes "Juan's 2kg Café".
  for (QChar& c : r) {
    if (c.isLetterOrNumber() || c == QLatin1Char('\'')) {
      if (inicio) c = c.toUpper();
      inicio = false;
    } else {
      inicio = true;
    }
  }
  return r;
}

// The fixed width keeps text order equal to number order. The second item of the third folder gets
// "00000003.00000002.".
QString GeneradorBotonera::Posicion(int n) { return QStringLiteral("%1.").arg(n, 8, 10, QLatin1Char('0')); }

GeneradorBotonera::Resultado GeneradorBotonera::Generar(clsDB& db, const QString& ambiente) {
  bool tiene = false;
  if (!db.SentenciaReutilizable(db.Sintaxis().LimitarRegistrosSQL(
                                    1, QStringLiteral("SELECT idCategoria FROM Pos03Botones WHERE idAmbiente = ?")))
           .Recorrer({ambiente}, [&tiene](const QSqlQuery&) { tiene = true; }))
    return Resultado::Fallo;
  if (tiene) return Resultado::YaTieneBotones;

  struct Fuente {
    QString departamento, item, descripcionItem, descripcionDepartamento;
  };
  QVector<Fuente> fuente;
  // Departments sharing one description stay apart: the code follows the
  // description in the order.
  if (!db.SentenciaReutilizable(
             QStringLiteral("SELECT I.idDepartamento, I.Descripcion, I.idItem, D.Descripcion FROM Items I INNER JOIN "
                            "Departamentos D ON I.idDepartamento = D.idDepartamento WHERE I.Oculto = ") +
             db.Sintaxis().sFalse() + QStringLiteral(" ORDER BY D.Descripcion, I.idDepartamento, I.idItem"))
           .Recorrer({}, [&fuente](const QSqlQuery& q) {
             // Columns 2 and 1 change places here because Fuente holds the item code before its
             // description.
             fuente.push_back({clsRecordset::TextoDe(q.value(0)), clsRecordset::TextoDe(q.value(2)),
                               clsRecordset::TextoDe(q.value(1)), clsRecordset::TextoDe(q.value(3))});
           }))
    return Resultado::Fallo;
  if (fuente.isEmpty()) return Resultado::SinItems;

  const auto fin = db.EjecutarTransaccion([&] {
    auto insertar = db.Preparar(QStringLiteral(
        "INSERT INTO Pos03Botones (idAmbiente, Padre, idRama, Orden, OrdenAnterior, Nombre, Descripcion, Activo, "
        "PunteroImagen, vCustom, idItem, Cant, Descuento, idDeposito) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 0, 0, ?, ?, ?, "
        "?)"));
    if (!insertar || !insertar->Preparada()) return false;
    const QVariant nuloTexto{QMetaType(QMetaType::QString)};
    const QVariant nuloEntero{QMetaType(QMetaType::Int)};
    auto fila = [&](qint32 padre, int rama, const QString& orden, const QString& descripcion, const QString& item,
                    qint32& id) {
      // Nombre keeps up to 100 characters and Descripcion the first 50 of the same text.
      const QString nombre = NombrePropio(descripcion).left(100);
      const bool esItem = !item.isEmpty();
      if (!insertar->Ejecutar({ambiente, padre, rama, orden, orden, nombre, nombre.left(50),
                               esItem ? QVariant(item) : nuloTexto, esItem ? QVariant(1) : nuloEntero,
                               esItem ? QVariant(0) : nuloEntero,
                               esItem ? QVariant(QStringLiteral("DEF")) : nuloTexto}))
        return false;
      // For a folder this key lands in carpeta and becomes the Padre of the items that follow.
      id = static_cast<qint32>(db.UltimoIdInsertado());
      return id > 0;
    };
    QString anterior;
    // Needed because anterior starts empty: a first department with an empty code would otherwise
    // get no folder.
    bool primero = true;
    int d = 0, i = 0;
    qint32 carpeta = 0;
    QString ordenCarpeta;
    for (const Fuente& f : fuente) {
      if (primero || f.departamento != anterior) {
        primero = false;
        anterior = f.departamento;
        ordenCarpeta = Posicion(++d);
        i = 0;
        if (!fila(0, 1, ordenCarpeta, f.descripcionDepartamento, QString(), carpeta)) return false;
      }
      qint32 id = 0;
      if (!fila(carpeta, 2, ordenCarpeta + Posicion(++i), f.descripcionItem, f.item, id)) return false;
    }
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada ? Resultado::Generada : Resultado::Fallo;
}
