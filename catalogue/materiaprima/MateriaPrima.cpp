/*
 * Decides whether an item may carry raw materials, lists its lines with their costs, and adds,
 * replaces or removes a line, all through SQL on the database it is given. Outcomes come back as
 * enum values, and static methods turn them into the texts shown to the user. Adding repeats the
 * item check and the candidate check before it writes, so a result obtained earlier is not relied
 * on. The inventory only selects which cost rows are read; the stored lines do not depend on it.
 */
#include "materiaprima/MateriaPrima.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
const QString kTablaCompuestos = QStringLiteral("ItemCompuestoDetalle");
const QString kUnidadPredeterminada = QStringLiteral("DEF");

// Articles are TipoItem 0, composites 1, services 2.
constexpr int kArticulo = 0;
constexpr int kCompuesto = 1;
constexpr int kServicio = 2;
}  // namespace

// Asked anew on each call. Where the table does not exist, a query naming it would fail, so
// SQLCandidatos and VerificarCandidato leave out the component test.
bool MateriaPrima::hayCompuestos() const { return db_.ExisteTabla(kTablaCompuestos); }

// The order of the checks decides the answer when several refusals apply: serials, service,
// composite, then several presentations. The item is emptied first, but it is already filled when
// VariasPresentaciones is returned, so go by the result and not by its contents.
MateriaPrima::Carga MateriaPrima::CargarItem(const QString& codigo, ItemConMateriaPrima& item) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  item = ItemConMateriaPrima{};
  clsRecordset rs;
  // The inventory is tested in the LEFT JOIN and not in the WHERE, so an item with no cost row in
  // this inventory is still found. The inner join on the principal presentation is what makes an
  // item without one give no row.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT I.idItem, I.Descripcion, I.TipoItem, I.RequiereSeriales, IU.idUnidad, "
                         "IUI.CostoActual FROM Items I INNER JOIN ItemsUnidades IU ON I.idItem = IU.idItem AND "
                         "IU.EsPrincipal = ") +
              s.sTrue() +
              QStringLiteral(" LEFT JOIN ItemsUnidadesInv IUI ON IUI.idItem = IU.idItem AND IUI.idUnidad = "
                             "IU.idUnidad AND IUI.Inv = ? WHERE I.idItem = ?"),
          {s.ValorStrg(inv_, false), s.ValorStrg(codigo, false)}))
    return Carga::Error;
  if (rs.Eof()) return Carga::NoExiste;
  if (rs.Logico(QStringLiteral("RequiereSeriales"))) return Carga::RequiereSeriales;
  const int tipo = rs.Entero(QStringLiteral("TipoItem"));
  if (tipo == kServicio) return Carga::Servicio;
  // Its components would be lost to the first raw material.
  if (tipo == kCompuesto) return Carga::Compuesto;
  // Takes the code as stored, not as passed in; Agregar uses this one for its writes.
  item.idItem = rs.Texto(QStringLiteral("idItem"));
  item.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  item.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
  item.CostoActual = rs.MontoCampo(QStringLiteral("CostoActual"));
  // One presentation passes (N = 1), two or more are refused.
  clsRecordset n;
  // A count that cannot be read lets the item pass.
  if (db_.AbrirRsParam(n, QStringLiteral("SELECT COUNT(*) AS N FROM ItemsUnidades WHERE idItem = ?"),
                       {s.ValorStrg(item.idItem, false)}, {.avisarError = false}) &&
      !n.Eof() && n.Entero(QStringLiteral("N")) > 1)
    return Carga::VariasPresentaciones;
  return Carga::Cargado;
}

// An empty text does not mean the item was loaded: Error and NoExiste give it too, so callers must
// handle those two apart.
QString MateriaPrima::MensajeCarga(Carga c) {
  switch (c) {
    case Carga::RequiereSeriales:
      return QStringLiteral("Este Item requiere seriales y no se le puede definir materia prima");
    case Carga::Servicio:
      return QStringLiteral("Este Item es un servicio, no se le puede definir materia prima");
    case Carga::Compuesto:
      return QStringLiteral("Este Item es compuesto, no se le puede definir materia prima");
    case Carga::VariasPresentaciones:
      return QStringLiteral(
          "Este Item maneja múltiples presentaciones o unidades y no se puede definir como compuesto");
    default:
      return {};
  }
}

// All or nothing: after a false, the list is empty and the sum is zero, never a partial result.
bool MateriaPrima::CargarLineas(const QString& idItem, QList<LineaMateriaPrima>& lineas, Monto& suma) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  lineas.clear();
  suma = Monto();
  clsRecordset rs;
  // The LEFT JOIN keeps a line whose raw material has no cost row in this inventory. No filter on
  // idUnidad is applied, so lines stored under another unit of the item are listed as well.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral(
              "SELECT I.Descripcion, IMP.idItemMP, IMP.idUnidadMP, IMP.idItem, IMP.idUnidad, IUI.CostoActual, "
              "T.Descripcion AS Tipo, IMP.Cantidad FROM ItemsUnidades IU INNER JOIN ItemMateriaPrima IMP ON "
              "IU.idItem = IMP.idItemMP AND IU.idUnidad = IMP.idUnidadMP INNER JOIN Tipos_MateriaPrima T ON "
              "IMP.idTipoMateriaPrima = T.idTipoMateriaPrima INNER JOIN Items I ON IU.idItem = I.idItem LEFT JOIN "
              "ItemsUnidadesInv IUI ON IUI.idItem = IU.idItem AND IUI.idUnidad = IU.idUnidad AND IUI.Inv = ? "
              "WHERE IMP.idItem = ? ORDER BY IMP.idItemMP, IMP.idUnidadMP"),
          {s.ValorStrg(inv_, false), s.ValorStrg(idItem, false)}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaMateriaPrima l;
    l.idItemMP = rs.Texto(QStringLiteral("idItemMP"));
    l.idUnidadMP = rs.Texto(QStringLiteral("idUnidadMP"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.Tipo = rs.Texto(QStringLiteral("Tipo"));
    l.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoActual"));
    // With a unit cost of 8 and a quantity of 0.25 the line costs 2; a next line of 3 at 1.50 adds
    // 4.50, and the sum is 6.50. Either operation may give no value, and an empty total leaves
    // nueva empty too, so the one test below covers both and total can be dereferenced after it.
    const std::optional<Monto> total = l.CostoUnitario.multiplicar(l.Cantidad);
    const std::optional<Monto> nueva = total ? suma.sumar(*total) : std::nullopt;
    if (!nueva) {
      lineas.clear();
      suma = Monto();
      return false;
    }
    l.CostoTotal = *total;
    suma = *nueva;
    lineas << l;
  }
  return true;
}

// A failed read and a table without rows both give an empty list.
QList<TipoMateriaPrima> MateriaPrima::Tipos() {
  QList<TipoMateriaPrima> r;
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT Descripcion, idTipoMateriaPrima FROM Tipos_MateriaPrima ORDER BY "
                                  "idTipoMateriaPrima"),
                   {.soloAvance = true}))
    return r;
  for (; !rs.Eof(); rs.MoveNext())
    r << TipoMateriaPrima{rs.Entero(QStringLiteral("idTipoMateriaPrima")), rs.Texto(QStringLiteral("Descripcion"))};
  return r;
}

// Builds a complete statement with the values written into it, as the result is a text without
// parameters. It filters less than VerificarCandidato, which also looks at serials and idPatron,
// so an item offered here can still come back as NoCumple.
QString MateriaPrima::SQLCandidatos(const QString& idItem, const QString& texto) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString item = s.Strg(idItem, false);
  QString sql = QStringLiteral("SELECT idItem, idItem AS ") + s.nC(QStringLiteral("Codigo")) +
                QStringLiteral(", Descripcion, idMarca AS ") + s.nC(QStringLiteral("Marca")) +
                QStringLiteral(" FROM Items WHERE TipoItem = 0 AND idItem <> ") + item;
  if (hayCompuestos())
    sql += QStringLiteral(" AND idItem NOT IN (SELECT idRenglon FROM ItemCompuestoDetalle WHERE idItem = ") + item +
           QLatin1Char(')');
  // The parentheses are needed: AND binds tighter than OR, so without them a match on the
  // description would let in services, composites and the item itself.
  if (!texto.isEmpty())
    sql += QStringLiteral(" AND (") + s.CondicionLike(QStringLiteral("idItem"), texto) + QStringLiteral(" OR ") +
           s.CondicionLike(QStringLiteral("Descripcion"), texto) + QLatin1Char(')');
  return sql;
}

// The tests that need no database come first. The codigo output is written only for Valido and
// keeps its old value otherwise.
MateriaPrima::Candidato MateriaPrima::VerificarCandidato(const QString& idItem, const QString& idItemMP,
                                                        QString* codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString mp = idItemMP.trimmed();
  if (mp.isEmpty()) return Candidato::NoCumple;
  // Spaces at the ends and case are ignored, so " ab1 " is refused for the item "AB1" before any
  // query runs.
  if (mp.compare(idItem.trimmed(), Qt::CaseInsensitive) == 0) return Candidato::EsElItem;
  clsRecordset rs;
  if (hayCompuestos()) {
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idRenglon FROM ItemCompuestoDetalle WHERE idItem = ? AND "
                                             "idRenglon = ?"),
                          {s.ValorStrg(idItem, false), s.ValorStrg(mp, false)}))
      return Candidato::Error;
    if (!rs.Eof()) return Candidato::EsComponente;
  }
  // All the conditions sit in the WHERE, so an unknown code, a service, a composite, an item with
  // serials and one with a pattern all end as no row. That is why they share NoCumple and its text
  // lists every requirement.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND TipoItem = 0 AND "
                                       "RequiereSeriales = ") +
                            s.sFalse() + QStringLiteral(" AND idPatron IS NULL"),
                        {s.ValorStrg(mp, false)}))
    return Candidato::Error;
  if (rs.Eof()) return Candidato::NoCumple;
  if (codigo) *codigo = rs.Texto(QStringLiteral("idItem"));
  return Candidato::Valido;
}

QString MateriaPrima::MensajeCandidato(Candidato c, const QString& idItem, const QString& idItemMP) {
  switch (c) {
    case Candidato::EsElItem:
      return QStringLiteral("Un Item no puede ser materia prima de sí mismo");
    case Candidato::EsComponente:
      return QStringLiteral("El Item ") + idItemMP + QStringLiteral(" es componente de ") + idItem +
             QStringLiteral(" y no puede ser también su materia prima");
    case Candidato::NoCumple:
      return QStringLiteral("Para que este Item ") + idItemMP + QStringLiteral(" pueda ser materia prima de ") +
             idItem +
             QStringLiteral(" debe cumplir lo siguiente: \n\nQue el Item no requiera seriales\nQue el Item no "
                            "represente un artículo compuesto o servicio\nQue el Item no maneje diferentes patrones");
    default:
      return {};
  }
}

// Agregado and Error both give an empty text, so test for Agregado before asking for the message.
QString MateriaPrima::MensajeResultado(Resultado r, const QString& idItem, const QString& idItemMP) {
  switch (r) {
    case Resultado::CantidadNoValida:
      return QStringLiteral("Monto debe ser mayor que 0");
    case Resultado::ItemNoValido:
      return QStringLiteral("El Item ") + idItem + QStringLiteral(" ya no admite materia prima");
    case Resultado::EsElItem:
      return MensajeCandidato(Candidato::EsElItem, idItem, idItemMP);
    case Resultado::EsComponente:
      return MensajeCandidato(Candidato::EsComponente, idItem, idItemMP);
    case Resultado::NoCumple:
      return MensajeCandidato(Candidato::NoCumple, idItem, idItemMP);
    default:
      return {};
  }
}

// The default unit is returned both when the read fails and when no principal presentation is
// found; only ok tells them apart, being false just for the failed read.
QString MateriaPrima::unidadPrincipal(const QString& idItem, bool& ok) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  ok = db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") +
                            s.sTrue(),
                        {s.ValorStrg(idItem, false)});
  if (!ok || rs.Eof()) return kUnidadPredeterminada;
  return rs.Texto(QStringLiteral("idUnidad"));
}

// The checks run from cheapest to dearest, and all reads end before the transaction begins, so the
// early returns have nothing to undo. The kind is not checked here: the caller must pass an id
// obtained from Tipos().
MateriaPrima::Resultado MateriaPrima::Agregar(const QString& idItem, const QString& idItemMP, qint32 tipo,
                                              const Monto& cantidad) {
  if (cantidad <= Monto()) return Resultado::CantidadNoValida;
  // Checked again now: another station may have made it a composite.
  ItemConMateriaPrima item;
  const Carga carga = CargarItem(idItem, item);
  if (carga == Carga::Error) return Resultado::Error;
  if (carga != Carga::Cargado) return Resultado::ItemNoValido;
  QString mp;
  switch (VerificarCandidato(item.idItem, idItemMP, &mp)) {
    case Candidato::Valido:
      break;
    case Candidato::EsElItem:
      return Resultado::EsElItem;
    case Candidato::EsComponente:
      return Resultado::EsComponente;
    case Candidato::NoCumple:
      return Resultado::NoCumple;
    case Candidato::Error:
      return Resultado::Error;
  }
  bool ok = false;
  const QString unidadMP = unidadPrincipal(mp, ok);
  if (!ok) return Resultado::Error;

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vItem = s.ValorStrg(item.idItem, false);
  const QVariant vMP = s.ValorStrg(mp, false);
  if (!db_.vBeginTrans()) return Resultado::Error;
  qint32 filas = 0;
  // The chain stops at the first failure. Deleting first turns a second add into a replacement: a
  // line with quantity 2 becomes one line with 0.5, not two lines. The delete ignores units, so it
  // removes that raw material under any unit, and finding nothing to delete is no failure. The
  // last update must touch exactly one row; if the item stopped being an article after the checks,
  // filas is 0 and everything is undone.
  const bool escrito =
      db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemMateriaPrima WHERE idItem = ? AND idItemMP = ?"), nullptr,
                           {vItem, vMP}) &&
      db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemMateriaPrima (idItem, idUnidad, idItemMP, idUnidadMP, idTipoMateriaPrima, "
                         "Cantidad) VALUES (?, ?, ?, ?, ") +
              QString::number(tipo) + s.Sep() + s.CampoMonedaMoneda(cantidad.diezmilesimas()) + QLatin1Char(')'),
          nullptr, {vItem, s.ValorStrg(item.idUnidad, false), vMP, s.ValorStrg(unidadMP, false)}) &&
      // Only while it is still an article: a composite keeps its components.
      db_.EjecutarSQLParam(QStringLiteral("UPDATE Items SET Inventariar = ") + s.sTrue() +
                               QStringLiteral(" WHERE idItem = ? AND TipoItem = ") + QString::number(kArticulo),
                           &filas, {vItem}) &&
      filas == 1;
  // Also brings back the line the delete had removed.
  if (!escrito) {
    db_.vRollBackTrans();
    return Resultado::Error;
  }
  return db_.vCommitTrans() ? Resultado::Agregado : Resultado::Error;
}

// True means the statement ran, not that a row was removed: a line already gone gives true as
// well. The item's unit is passed in rather than looked up, so a line stored under a unit that is
// no longer the principal one can still be removed.
bool MateriaPrima::Quitar(const QString& idItem, const QString& idUnidad, const QString& idItemMP,
                          const QString& idUnidadMP) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemMateriaPrima WHERE idItem = ? AND idUnidad = ? AND "
                                             "idItemMP = ? AND idUnidadMP = ?"),
                              nullptr,
                              {s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false), s.ValorStrg(idItemMP, false),
                               s.ValorStrg(idUnidadMP, false)});
}
