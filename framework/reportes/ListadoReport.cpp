/*
 * Fills and handles the report grids of the list windows. Columns come from fixed layouts or from
 * a recordset's fields; AgregarFilaRecordset then appends one record per row, with items in field
 * order so that they match the column indices, and AjustarColumnas uses the sizes left in the
 * column tags. Amounts become masked text and dates become items with a display format. The
 * remaining methods filter, select, colour and export. The field settings are shared by all lists
 * behind a mutex.
 */
#include "reportes/ListadoReport.h"

#include <QDateTime>
#include <algorithm>
#include <QMutex>
#include <cmath>
#include <optional>

#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/ColumnaReport.h"
#include "reportes/ExportadorExcel.h"
#include "reportes/FechaReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/RegistroReport.h"
#include "seguridad/Seguridad.h"

const QString ListadoReport::kTextoSinSeleccion = QStringLiteral("Debe seleccionar un elemento de la lista");

namespace {
QMutex g_mutexAjustes;
// Empty until the first Ajustes or EstablecerAjustes; both touch it only under the mutex above.
std::optional<AjustesCampos> g_ajustes;

bool esTipoFecha(int tipo) { return tipo == 7 || tipo == 133 || tipo == 135; }
bool esTipoEntero(int tipo) { return tipo == 3 || tipo == 20; }

// Pixels of a column `base` wide at the list's scale, rounded as the
// platform rounds a single to a whole number: halves to even.
qint32 escalado(int base, float factor) { return static_cast<qint32>(std::nearbyint(static_cast<float>(base) * factor)); }
// The pixels of one character of a text column, before the scale.
constexpr int kPixelesCaracter = 9;

QString textoMonto(const Monto& m, const QString& mascara) { return FormatoValores::formatear(m, mascara); }

void avisarSinSeleccion() {
  ServicioMensajes::MsgBox(ListadoReport::kTextoSinSeleccion, vb::Exclamation, Seguridad::NombreProducto());
}

struct DefColumna {
  int indice;
  const char* caption;
  int ancho;
  bool redimensionable;
};
}  // namespace

// Loads the regional settings on first use and returns a copy, so a caller keeps what it got if
// EstablecerAjustes runs later. Amounts already placed in a grid are text and keep their old mask.
AjustesCampos ListadoReport::Ajustes() {
  QMutexLocker l(&g_mutexAjustes);
  if (!g_ajustes) g_ajustes = AjustesCampos::regionales();
  return *g_ajustes;
}

void ListadoReport::EstablecerAjustes(const AjustesCampos& ajustes) {
  QMutexLocker l(&g_mutexAjustes);
  g_ajustes = ajustes;
}

void ListadoReport::PrepararReport(ModeloReport& grid) {
  AjustesVistaReport& a = grid.AjustesEditables();
  a.textoAreaAgrupar = QStringLiteral("(Puede arrastrar hacia esta área los encabezados de columna para agrupar)");
  a.textoSinFilas = QStringLiteral("(Lista sin elementos)");
  a.textoSinColumnas = QStringLiteral("(Sin columnas)");
}

void ListadoReport::ColumnaMoneda(ColumnaReport& columna) {
  columna.alineacion = ColumnaReport::kAlinearDerecha;
  columna.alineacionEncabezado = ColumnaReport::kAlinearDerecha;
}

// Rebuilds the nine columns for the given mode. The touch mode shows only the description and the
// amount, the keyboard mode adds code, quantity, unit price and percentage, and the office mode
// shows the unit as well. Hidden columns still exist, so the item numbers are the same in all
// modes.
void ListadoReport::ColumnasRenglonesVenta(ModeloReport& grid, qint16 modo) {
  PrepararReport(grid);
  if (modo == kPuntoDeVentaTouch) grid.AjustesEditables().tamanoFuente = 11;
  grid.QuitarColumnas();
  static const DefColumna kColumnas[] = {
      {0, "Código", 120, false}, {1, "Descripción", 220, true}, {2, "Almacén", 90, false},
      {3, "Cant", 40, false},    {4, "Unidad", 60, false},      {5, "Lista Precio", 90, false},
      {6, "P Unit", 90, false},  {7, "Importe", 90, false},     {8, "%", 40, false},
  };
  const bool teclado = modo == kVentasOficina || modo == kPuntoDeVentaTeclado;
  for (const DefColumna& d : kColumnas) {
    ColumnaReport& c = grid.AgregarColumna(d.indice, QString::fromUtf8(d.caption), d.ancho, d.redimensionable);
    switch (d.indice) {
      case 0:
        c.visible = teclado;
        break;
      case 1:
        if (modo == kPuntoDeVentaTouch) c.alineacion = ColumnaReport::kAjustarPalabras;
        break;
      case 2:
      case 5:
        c.visible = false;
        break;
      case 3:
      case 8:
        c.alineacion = ColumnaReport::kAlinearDerecha;
        c.alineacionEncabezado = ColumnaReport::kAlinearDerecha;
        c.visible = teclado;
        break;
      case 4:
        c.visible = modo == kVentasOficina;
        break;
      case 6:
        ColumnaMoneda(c);
        c.visible = teclado;
        break;
      case 7:
        ColumnaMoneda(c);
        break;
      default:
        break;
    }
  }
}

void ListadoReport::ColumnasFormasDePago(ModeloReport& grid, bool) {
  PrepararReport(grid);
  grid.QuitarColumnas();
  grid.AgregarColumna(0, QStringLiteral("Medio"), 120, false);
  grid.AgregarColumna(1, QStringLiteral("Detalles"), 220, true);
  ColumnaMoneda(grid.AgregarColumna(2, QStringLiteral("Moneda"), 95, false));
  ColumnaMoneda(grid.AgregarColumna(3, QStringLiteral("Monto"), 95, false));
}

bool ListadoReport::EsCampoTexto(int tipo) { return tipo == 129 || tipo == 130 || tipo == 200 || tipo == 202; }

// The width follows the field type, then the scale: a text of defined size 10 takes 10 * 9 = 90
// pixels, and 135 at a factor of 1.5. A negative defined size counts as 0 and gives a width of 0
// until the column is fitted.
qint32 ListadoReport::AnchoColumnaCampo(const clsRecordset& rs, int campo, float factor) {
  const QString nombre = rs.NombreCampo(campo);
  const int tipo = rs.Tipo(nombre);
  int base = 90;
  if (esTipoEntero(tipo))
    base = 80;
  else if (esTipoFecha(tipo))
    base = 120;
  else if (EsCampoTexto(tipo))
    base = std::max(rs.DefinedSize(nombre), 0) * kPixelesCaracter;
  return escalado(base, factor);
}

void ListadoReport::ColumnasDesdeRecordset(ModeloReport& grid, const clsRecordset& rs, float factor) {
  grid.QuitarTodo();
  grid.QuitarColumnas();
  for (int i = 0; i < rs.NumeroCampos(); ++i) {
    const QString nombre = rs.NombreCampo(i);
    const int tipo = rs.Tipo(nombre);
    const bool texto = EsCampoTexto(tipo);
    // A text with no size the engine gives (one the query composes, as a
    // document's kind and whole number, or a long text) is fitted to what
    // it shows too, after the sized ones and no wider than a text of 50.
    const bool sinTamano = tipo == 201 || tipo == 203;
    ColumnaReport& c = grid.AgregarColumna(i, nombre, AnchoColumnaCampo(rs, i, factor), texto || sinTamano);
    if (texto) {
      // AjustarColumnas reads this size to decide which columns to fit and in what order.
      c.tag = rs.DefinedSize(nombre);
    } else if (sinTamano) {
      // The smallest whole size that still gets fitted, which places the column behind the longer
      // sized texts.
      c.tag = 1;
      c.anchoMaximoAjuste = escalado(50 * kPixelesCaracter, factor);
    } else if (tipo == 131 || tipo == 20 || tipo == 6 || tipo == 3)
      ColumnaMoneda(c);
    // The first field is hidden but stays in the records; ValorFilaSeleccionada reads it from
    // there.
    c.visible = i > 0;
  }
}

// Reads from the recordset's current row to its end and leaves it there, so a caller that needs
// the rows again must reposition it. Rows are added to those already in the grid.
void ListadoReport::AgregarFilaRecordset(ModeloReport& grid, clsRecordset& rs) {
  const int n = rs.NumeroCampos();
  const QString mascara = Ajustes().sDefaultMascaraMoneda;
  // The types are looked up once per field instead of once per cell.
  QVector<int> tipos(n);
  for (int i = 0; i < n; ++i) tipos[i] = rs.Tipo(rs.NombreCampo(i));
  while (!rs.Eof()) {
    RegistroReport& r = grid.AgregarRegistro();
    for (int i = 0; i < n; ++i) {
      const QVariant v = rs.Valor(i);
      if (v.isNull()) {
        r.AgregarItem(QString());
      } else if (tipos[i] == 6 || tipos[i] == 14) {
        const auto m = Monto::desdeVariant(v);
        // A value that cannot be read as an amount is shown as its own text.
        r.AgregarItem(m ? textoMonto(*m, mascara) : v.toString());
      } else if (esTipoFecha(tipos[i])) {
        AgregarItemFecha(r, rs, i);
      } else {
        r.AgregarItem(v);
      }
    }
    rs.MoveNext();
  }
  // Once after the last row, not for each record.
  grid.Reconstruir();
  grid.Refrescar();
}

// Fits the columns from the largest tag to the smallest: tags 20, 50 and 1 are handled as 50, 20,
// 1, and among equal tags the leftmost goes first. Columns whose tag is empty, zero, negative or
// not a number keep their width.
void ListadoReport::AjustarColumnas(ModeloReport& grid) {
  for (;;) {
    int mejor = -1;
    double mayor = 0;
    for (int c = 0; c < grid.CantidadColumnas(); ++c) {
      bool ok = false;
      const double v = grid.Columna(c).tag.toString().toDouble(&ok);
      if (ok && v > mayor) {
        mayor = v;
        mejor = c;
      }
    }
    if (mejor < 0) return;
    // Clearing the tag takes the column out of the search; without it the same column would be
    // chosen again and the loop would not end.
    grid.ColumnaEditable(mejor).tag = QString();
    grid.AjustarColumnaAlContenido(mejor);
    ColumnaReport& c = grid.ColumnaEditable(mejor);
    // The limit is applied after the fit, because the fit sets the width from the content.
    if (c.anchoMaximoAjuste > 0) c.ancho = std::min(c.ancho, c.anchoMaximoAjuste);
  }
}

// Adds a date item in three attempts: the value itself, then the recordset's own reading of the
// field, and last the raw value without a format. One item is appended in each case, null
// included, so the following items keep their positions.
ItemReport& ListadoReport::AgregarItemFecha(RegistroReport& registro, const clsRecordset& rs, int campo) {
  const QString nombre = rs.NombreCampo(campo);
  const QVariant v = rs.Valor(campo);
  if (v.isNull()) return registro.AgregarItem(QString());
  std::optional<QDateTime> d = FechaReport::Leer(v);
  if (!d) {
    const QDateTime leida = rs.FechaHora(nombre);
    if (!leida.isValid()) return registro.AgregarItem(v);
    d = FechaReport::DeFechaHora(leida);
  }
  ItemReport& i = registro.AgregarItem(*d);
  i.formato = rs.Tipo(nombre) == 135 ? QStringLiteral("%a %d/%m/%Y %X") : QStringLiteral("%a %d/%m/%Y");
  return i;
}

// Appends one item in each case: an empty text for null, the plain text for what is no amount, and
// otherwise the masked amount.
ItemReport& ListadoReport::AgregarItemMoneda(RegistroReport& registro, const clsRecordset& rs, int campo,
                                             bool enBlancoSiCero) {
  const QVariant v = rs.Valor(campo);
  if (v.isNull()) return registro.AgregarItem(QString());
  const auto m = Monto::desdeVariant(v);
  if (!m) return registro.AgregarItem(v.toString());
  return AgregarItemMonto(registro, *m, enBlancoSiCero);
}

ItemReport& ListadoReport::AgregarItemMonto(RegistroReport& registro, const Monto& monto, bool enBlancoSiCero) {
  if (enBlancoSiCero && monto == Monto()) return registro.AgregarItem(QString());
  return registro.AgregarItem(textoMonto(monto, Ajustes().sDefaultMascaraMoneda));
}

// The text must be longer than minimo to filter: with 2, "ab" removes the filter and "abc" applies
// it. An unchanged filter returns early and spares the rebuild.
void ListadoReport::FiltrarReport(ModeloReport& grid, const QString& texto, qint32 minimo) {
  QString t = texto.trimmed();
  if (t.size() <= minimo) t.clear();
  if (t == grid.TextoFiltro()) return;
  grid.TextoFiltro(t);
  grid.Reconstruir();
}

// Returns the selected row, or -1 unless exactly one is selected, and then calls QuitarTodo on the
// grid. The selection has to be read first. The result suits SeleccionarFila once the grid has
// been filled again.
qint32 ListadoReport::FilaSeleccionada(ModeloReport& grid) {
  const QList<int> s = grid.FilasSeleccionadas();
  const qint32 r = s.size() == 1 ? s.front() : -1;
  grid.QuitarTodo();
  return r;
}

// A negative row selects the first one if there is any; a row past the end, as when the list has
// become shorter, leaves the selection as it is.
void ListadoReport::SeleccionarFila(ModeloReport& grid, qint32 fila, bool reconstruir) {
  if (reconstruir) {
    grid.Reconstruir();
    grid.Refrescar();
  }
  // The row restored is the only one selected.
  if (fila < 0) {
    if (grid.CantidadFilas() > 0) grid.EstablecerSeleccion({0});
    return;
  }
  if (fila >= grid.CantidadFilas()) return;
  grid.EstablecerSeleccion({fila});
  grid.DesplazarHasta(fila);
}

// Takes a record number, which differs from the row when the grid is sorted or filtered. A
// negative number asks for nothing and succeeds; a record with no row gives false, with the old
// selection already cleared.
bool ListadoReport::SeleccionarRegistro(ModeloReport& grid, int registro) {
  if (registro < 0) return true;
  grid.DeseleccionarTodo();
  const int fila = grid.FilaDeRegistro(registro);
  if (fila < 0) return false;
  grid.SeleccionarFila(fila);
  grid.DesplazarHasta(fila);
  return true;
}

// Several selected rows count as no selection: the result is -1, with the message if avisar is
// set.
int ListadoReport::RegistroSeleccionado(const ModeloReport& grid, bool avisar) {
  const QList<int> s = grid.FilasSeleccionadas();
  if (s.size() == 1) return grid.RegistroDeFila(s.front());
  if (avisar) avisarSinSeleccion();
  return -1;
}

// Gives the text of the record's item 0, whether or not its column is visible; empty without a
// single selected row.
QString ListadoReport::ValorFilaSeleccionada(const ModeloReport& grid, bool avisar) {
  const int r = RegistroSeleccionado(grid, avisar);
  if (r < 0) return {};
  const ItemReport* i = grid.Registro(r).ItemEn(0);
  return i ? i->valor.toString() : QString();
}

void ListadoReport::ColorearRegistro(ModeloReport& grid, int registro, qint32 color) {
  if (registro < 0 || registro >= grid.CantidadRegistros()) return;
  RegistroReport& r = grid.Registro(registro);
  for (int i = 0; i < r.CantidadItems(); ++i) r.ItemEn(i)->colorFondo = color;
  // The items were changed directly, so the grid has to be told about the record.
  grid.RegistroCambiado(registro);
}

bool ListadoReport::ExportarExcel(const ModeloReport& grid, const QString& titulo, const QString& hoja) {
  return ExportadorExcel::Exportar(grid, titulo, hoja);
}
