/*
 * Expands a composite item into the component list of a sale line. CargarComponentesCompuesto
 * reads the whole definition, then walks it row by row, adding one blank entry and letting
 * ElegirOpcionCompuesto fill it if the row has an option group with items. That method may add
 * further entries when units are shared among alternatives, and reports the last index through n.
 * If no choice results, the blank entry receives the component named in the definition.
 */
#include "compuestos/OpcionesCompuesto.h"

#include <QList>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "compuestos/AlmacenOpcionesCompuesto.h"
#include "compuestos/SeleccionMultiple.h"
#include "lineas/clsRenglonFactura.h"
#include "stock/CapasInventario.h"
#include "preguntas/IDialogosVenta.h"

OpcionesCompuesto::OpcionesCompuesto(clsRenglonFactura& renglones, clsDB& db, IDialogosVenta* dialogos)
    : renglones_(renglones), db_(db), dialogos_(dialogos) {
  // The pointer is borrowed, not owned, and may still be null; the choosing code then treats a
  // needed question as not answered.
  if (!dialogos_) dialogos_ = RegistroServicios::obtener<IDialogosVenta>().get();
}

QString OpcionesCompuesto::TextoBotonOpcion(const QString& idItem, const QString& grupo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT TextoBoton FROM ItemCompuestoDetalleOpciones WHERE idItem = ? AND "
                                       "idOpcion = ?"),
                        {s.ValorStrg(idItem, false), s.ValorStrg(AlmacenOpcionesCompuesto::NombreGrupo(grupo), false)},
                        {.soloAvance = true}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("TextoBoton"));
}

bool OpcionesCompuesto::ElegirOpcionCompuesto(qint32 i, size_t& n, const QString& grupo, const Monto& cantidad,
                                              bool varios) {
  LineaVenta& l = renglones_.LineaEditable(i);
  // Units are shared out only when there are whole units to share.
  const std::optional<qint32> unidades = cantidad.aEntero32();
  // Sharing needs a whole number above 1 that fits 32 bits: 3 units can be split, while 2.5 or 1
  // go to a single alternative.
  const bool entero = unidades && Monto(*unidades) == cantidad;
  if (varios && entero && *unidades > 1) {
    SeleccionMultiple seleccion;
    if (!seleccion.Cargar(db_, AlmacenOpcionesCompuesto::NombreGrupo(grupo), *unidades)) return false;
    // A selection that leaves units unassigned is refused before the line is touched.
    if (!dialogos_ || !dialogos_->ElegirOpcionesMultiplesCompuesto(seleccion) || !seleccion.Completa()) return false;
    bool primera = true;
    for (qint32 f = 1; f <= seleccion.NumeroRenglones(); ++f) {
      const SeleccionMultiple::Renglon& r = seleccion.renglon(f);
      if (r.Cantidad <= 0) continue;
      // The caller has already added entry n, so the first alternative uses it and later ones
      // extend the list: 2 of one and 1 of another fill n and n + 1. The reference is taken after
      // the resize, which may move the elements.
      if (!primera) {
        ++n;
        l.Componentes.resize(n + 1);
      }
      primera = false;
      ComponenteCompuesto& c = l.Componentes[n];
      c = ComponenteCompuesto{};
      c.idItem = r.idItem;
      c.Cant = Monto(r.Cantidad);
      c.Opcion = TextoBotonOpcion(r.idItem, grupo);
      c.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
    }
    return !primera;
  }
  QList<OpcionGrupo> alternativas;
  if (!AlmacenOpcionesCompuesto(db_).ItemsGrupo(grupo, alternativas) || alternativas.isEmpty()) return false;
  QString elegido;
  // A lone alternative is taken without asking.
  if (alternativas.size() == 1)
    elegido = alternativas.first().idItem;
  else if (!dialogos_ || !dialogos_->ElegirOpcionCompuesto(grupo, alternativas, elegido))
    return false;
  // The dialog's answer counts only if it is one of the alternatives offered.
  bool valido = false;
  for (const OpcionGrupo& o : alternativas) valido = valido || o.idItem == elegido;
  if (!valido) return false;
  ComponenteCompuesto& c = l.Componentes[n];
  c = ComponenteCompuesto{};
  c.idItem = elegido;
  c.Cant = cantidad;
  c.Opcion = TextoBotonOpcion(elegido, grupo);
  c.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
  return true;
}

bool OpcionesCompuesto::CargarComponentesCompuesto(qint32 i) {
  LineaVenta& l = renglones_.LineaEditable(i);
  // Cleared before any read, so an early return cannot leave the components of a previous item on
  // the line.
  l.Componentes.clear();
  l.NumeroComponentes = 0;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(l.idItem, false);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idItem FROM Items WHERE TipoItem = 1 AND idItem = ?"), {item},
                        {.soloAvance = true}))
    return false;
  // An item that is not composite is a success with an empty list, not an error.
  if (rs.Eof()) return true;
  // Read whole before any dialog opens.
  struct Fila {
    QString idRenglon;
    Monto Cant;
    QString Opcion;
    bool Multiple = false;
  };
  QList<Fila> filas;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idRenglon, Cant, Opcion, OpcionSeleccionMultiple FROM "
                                       "ItemCompuestoDetalle WHERE idItem = ? ORDER BY idRenglon"),
                        {item}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    filas << Fila{rs.Texto(QStringLiteral("idRenglon")), rs.MontoCampo(QStringLiteral("Cant")),
                  rs.Texto(QStringLiteral("Opcion")).trimmed(), rs.Logico(QStringLiteral("OpcionSeleccionMultiple"))};
  AlmacenOpcionesCompuesto grupos(db_);
  for (const Fila& f : filas) {
    size_t n = l.Componentes.size();
    l.Componentes.resize(n + 1);
    const bool conOpciones = !f.Opcion.isEmpty() && grupos.GrupoTieneItems(f.Opcion);
    // On true, n entries are already complete. On false the method has changed neither n nor the
    // list size, so entry n is still the blank one and is filled below.
    if (conOpciones && ElegirOpcionCompuesto(i, n, f.Opcion, f.Cant, f.Multiple)) continue;
    ComponenteCompuesto& c = l.Componentes[n];
    c = ComponenteCompuesto{};
    c.idItem = f.idRenglon;
    c.Cant = f.Cant;
    c.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
  }
  // Set at the end, because shared groups can make the list longer than the definition.
  l.NumeroComponentes = static_cast<qint32>(l.Componentes.size());
  return true;
}
