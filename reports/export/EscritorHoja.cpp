/*
 * Gathers the cells of an export in memory and streams them to an .xlsx workbook row by row. Abrir
 * must come first; titles, headers and values then fill pendientes_ through celda, FijarCabecera
 * keeps a copy of the head rows, and Asentar sends settled rows to the library in ascending order,
 * opening a further sheet when one is full. Cerrar settles the rest and closes the book, while
 * Descartar closes it with the pending rows left out. The steps share error_: once it holds a
 * message, no more rows are written.
 */
#include "EscritorHoja.h"

#include <xlsxwriter.h>

#include <QFile>
#include <limits>
#include <optional>

#include "CadenasReportes.h"
#include "numeros/Monto.h"

namespace {
// The longest text a cell holds.
constexpr int kLargoMaximoCelda = 32767;
// Layout width units to a pixel.
constexpr int kUnidadesPorPixel = 15;

// A number the money path takes: a typed number, or a text that is a plain
// decimal number as the databases give DECIMAL columns ("1234.5000").
std::optional<double> numeroDe(const QVariant& v) {
  // Typed integers and floating values convert directly; text has to parse whole as a Monto, and
  // its count of diezmilesimas divided by kEscala gives the double. Text that does not parse gives
  // nullopt, which CeldaValor takes as the sign to keep it as text.
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return static_cast<double>(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return v.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      const QString t = v.toString().trimmed();
      if (const auto m = Monto::leerInvariante(t)) return static_cast<double>(m->diezmilesimas()) / Monto::kEscala;
      return std::nullopt;
    }
    default:
      if (const auto m = Monto::desdeVariant(v)) return static_cast<double>(m->diezmilesimas()) / Monto::kEscala;
      return std::nullopt;
  }
}
}  // namespace

EscritorHoja::EscritorHoja() = default;

// Closes a book that was neither closed nor discarded; after Cerrar or Descartar libro_ is null
// and this does nothing.
EscritorHoja::~EscritorHoja() { Descartar(); }

void EscritorHoja::anotar(int error) {
  // Only the first error is kept, since later ones are usually its consequences.
  if (error != LXW_NO_ERROR && error_.isEmpty())
    error_ = QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)));
}

void EscritorHoja::FijarError(const QString& error) {
  // An empty message is replaced by a generic one because Fallo() judges by error_ being
  // non-empty; an empty string would leave the failure unnoticed.
  if (error_.isEmpty()) error_ = error.isEmpty() ? QStringLiteral("error al escribir la hoja") : error;
}

bool EscritorHoja::Abrir(const QString& ruta, const QString& mascaraMoneda) {
  mascaraMoneda_ = mascaraMoneda;
  const QByteArray archivo = QFile::encodeName(ruta);
  lxw_workbook_options opciones{};
  // In this mode the library keeps only the current row and flushes it when a later one begins, so
  // rows must reach it in ascending order. That is why cells wait in pendientes_.
  opciones.constant_memory = LXW_TRUE;
  libro_ = workbook_new_opt(archivo.constData(), &opciones);
  if (!libro_) {
    FijarError(QStringLiteral("no se pudo crear el libro"));
    return false;
  }
  nuevaHoja();
  return !Fallo();
}

void EscritorHoja::nuevaHoja() {
  ++hojas_;
  const QByteArray nombre =
      (hojas_ == 1 ? QStringLiteral("Hoja") : QStringLiteral("Hoja") + QString::number(hojas_)).toUtf8();
  hoja_ = workbook_add_worksheet(libro_, nombre.constData());
  if (!hoja_) {
    FijarError(QStringLiteral("no se pudo agregar la hoja"));
    return;
  }
  // A new sheet starts with default widths, so the ones remembered so far are applied again, and
  // the head rows are written at their original row numbers before any data row.
  for (const auto& [c, ancho] : anchos_)
    anotar(worksheet_set_column_pixels(hoja_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       static_cast<uint32_t>(ancho / kUnidadesPorPixel), nullptr));
  for (const auto& [f, fila] : cabecera_) escribirFila(hoja_, f, fila);
}

EscritorHoja::Celda& EscritorHoja::celda(int fila, int columna) {
  // Creates the row and widens it as needed. The reference holds until a call widens the same row,
  // as the resize may move its cells. The row must not have been settled yet, or it would reach
  // the library out of order.
  Fila& f = pendientes_[fila];
  if (static_cast<int>(f.size()) <= columna) f.resize(static_cast<size_t>(columna) + 1);
  return f[static_cast<size_t>(columna)];
}

void EscritorHoja::TitulosHoja(int& fila, const QString& titulo, const QString& compania, const QString& filtro) {
  Celda& c0 = celda(fila, 0);
  c0.tipo = Celda::Tipo::Texto;
  c0.texto = compania;
  c0.negrita = true;
  Celda& c1 = celda(fila + 1, 0);
  c1.tipo = Celda::Tipo::Texto;
  c1.texto = titulo;
  c1.negrita = true;
  Celda& c2 = celda(fila + 2, 0);
  c2.tipo = Celda::Tipo::Texto;
  c2.texto = QString(filtro).replace(QStringLiteral("\r\n"), QStringLiteral(". "));
  // Starting at row 0, the company takes row 0, the title 1 and the filter 2; row 3 stays empty
  // and fila returns as 4.
  fila += 4;
}

void EscritorHoja::CeldaEncabezado(int fila, int columna, int cadena, const QString& titulo, int ancho,
                                   int alineacion, bool dinero) {
  Celda& c = celda(fila, columna);
  c.alineacion = alineacion;
  c.tipo = Celda::Tipo::Texto;
  c.texto = cadena >= 1 ? CadenasReportes::texto(cadena) : titulo;
  // The order matters: the money width is set last and so replaces the given one.
  if (ancho >= 0) AnchoColumna(columna, ancho);
  if (dinero) AnchoMoneda(columna);
}

void EscritorHoja::FormatoEncabezado(int fila, int ultimaColumna) {
  // celda creates the cells that are missing, so untitled columns get the border too.
  for (int c = 0; c <= ultimaColumna; ++c) celda(fila, c).encabezado = true;
}

void EscritorHoja::CeldaValor(int fila, int columna, const QVariant& valor, int alineacion, bool dinero) {
  if (valor.isNull()) return;
  Celda& c = celda(fila, columna);
  c.alineacion = alineacion;
  c.dinero = false;
  const bool texto = valor.metaType().id() == QMetaType::QString;
  // Text is tried as a number only under the money flag, so a code such as "00123" in a plain
  // column keeps its zeros. Values of other types are tried in both cases.
  if (const auto n = (dinero || !texto) ? numeroDe(valor) : std::nullopt) {
    c.tipo = Celda::Tipo::Numero;
    c.numero = *n;
    c.dinero = dinero;
  } else {
    c.tipo = Celda::Tipo::Texto;
    c.texto = valor.toString();
  }
}

void EscritorHoja::AnchoColumna(int columna, int ancho) {
  // Remembered even when a sheet is open, because later sheets need it too. The division drops the
  // remainder: 1600 units give 106 pixels.
  anchos_[columna] = ancho;
  if (hoja_)
    anotar(worksheet_set_column_pixels(hoja_, static_cast<lxw_col_t>(columna), static_cast<lxw_col_t>(columna),
                                       static_cast<uint32_t>(ancho / kUnidadesPorPixel), nullptr));
}

lxw_format* EscritorHoja::formato(const Celda& c) {
  // Packs the look into one integer: a right-aligned money cell gives 4 + (3 << 3) = 28.
  // Alignments 0 to 3 stay below 32 and so fit rapidos_. Key 0 means no look and needs no format.
  // Each look is created once and belongs to the workbook.
  const int clave = (c.encabezado ? 1 : 0) | (c.negrita ? 2 : 0) | (c.dinero ? 4 : 0) | (c.alineacion << 3);
  if (clave == 0) return nullptr;
  if (clave < kFormatosRapidos && rapidos_[clave]) return rapidos_[clave];
  if (const auto f = formatos_.find(clave); f != formatos_.end()) return f->second;
  lxw_format* f = workbook_add_format(libro_);
  if (c.encabezado) {
    // The header look: centred both ways, 8 points, bold, wrapped, a thin
    // black line on every side.
    format_set_align(f, LXW_ALIGN_CENTER);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_font_size(f, 8);
    format_set_bold(f);
    format_set_text_wrap(f);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_border_color(f, LXW_COLOR_BLACK);
  } else {
    if (c.alineacion == 2) format_set_align(f, LXW_ALIGN_CENTER);
    if (c.alineacion == 3) format_set_align(f, LXW_ALIGN_RIGHT);
  }
  if (c.negrita) format_set_bold(f);
  if (c.dinero) format_set_num_format(f, mascaraMoneda_.toUtf8().constData());
  formatos_.emplace(clave, f);
  if (clave < kFormatosRapidos) rapidos_[clave] = f;
  return f;
}

void EscritorHoja::escribirFila(lxw_worksheet* hoja, int filaHoja, const Fila& fila) {
  const auto r = static_cast<lxw_row_t>(filaHoja);
  for (size_t columna = 0; columna < fila.size(); ++columna) {
    if (Fallo()) return;
    const Celda& c = fila[columna];
    const auto col = static_cast<lxw_col_t>(columna);
    lxw_format* f = formato(c);
    switch (c.tipo) {
      case Celda::Tipo::Nada:
        // A blank cell is stored only for its format; without one there is nothing to write.
        if (f) anotar(worksheet_write_blank(hoja, r, col, f));
        break;
      case Celda::Tipo::Numero:
        anotar(worksheet_write_number(hoja, r, col, c.numero, f));
        break;
      case Celda::Tipo::Texto:
        // Longer text is cut because the library rejects it with an error, which would end the
        // whole export.
        if (c.texto.isEmpty())
          anotar(worksheet_write_blank(hoja, r, col, f));
        else
          anotar(worksheet_write_string(hoja, r, col, c.texto.left(kLargoMaximoCelda).toUtf8().constData(), f));
        break;
    }
  }
}

void EscritorHoja::FijarCabecera(int fila) {
  // The copy comes before Asentar, which takes these rows out of pendientes_.
  for (auto it = pendientes_.begin(); it != pendientes_.end() && it->first < fila; ++it)
    cabecera_.insert(*it);
  filasCabecera_ = fila;
  Asentar(fila);
}

void EscritorHoja::Asentar(int fila) {
  while (!pendientes_.empty() && pendientes_.begin()->first < fila && !Fallo()) {
    auto nodo = pendientes_.extract(pendientes_.begin());
    const int r = nodo.key();
    // With 5 head rows, report row 1048576 does not fit the first sheet: the new sheet gets its
    // head in rows 0 to 4, desplazamiento_ becomes 1048571 and the row lands on sheet row 5.
    if (r - desplazamiento_ >= kFilasPorHoja) {
      nuevaHoja();
      desplazamiento_ = r - filasCabecera_;
      if (Fallo()) return;
    }
    escribirFila(hoja_, r - desplazamiento_, nodo.mapped());
  }
  asentadas_ = std::max(asentadas_, fila);
}

bool EscritorHoja::Cerrar() {
  if (!libro_) return false;
  // The limit is above any real row, so everything pending goes out. The book is closed even after
  // a failure, since that is what frees it.
  Asentar(std::numeric_limits<int>::max());
  const lxw_error e = workbook_close(libro_);
  libro_ = nullptr;
  hoja_ = nullptr;
  anotar(e);
  return !Fallo();
}

void EscritorHoja::Descartar() {
  if (!libro_) return;
  // The library writes the file only when it closes; closing is its only
  // way to free what it holds, so the caller removes what it left.
  workbook_close(libro_);
  libro_ = nullptr;
  hoja_ = nullptr;
}
