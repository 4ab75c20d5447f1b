/*
 * Turns a list of records into table rows for a Qt view. Reconstruir writes into filas_ the
 * position of each record that passes the filter, and from then on a row number reaches its record
 * through filas_ and its item through the column's indice. The selection holds row numbers in
 * ascending order, so whatever rebuilds or reorders filas_ must clear or translate it. Column and
 * display changes are only marked as pending and go out together, from a zero timer or earlier
 * through Reconstruir or Refrescar.
 */
#include "reportes/ModeloReport.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

ModeloReport::ModeloReport(QObject* parent) : QAbstractTableModel(parent) {
  // QGuiApplication::font needs a GUI application; under a plain QCoreApplication, or none, the
  // default QFont stays until FuenteBase is called.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) fuenteBase_ = QGuiApplication::font();
}

// at() throws std::out_of_range for a bad position (a negative one becomes huge in the cast),
// whereas Registro indexes unchecked.
const ColumnaReport& ModeloReport::Columna(int posicion) const { return columnas_.at(static_cast<size_t>(posicion)); }

// The change is marked before the caller makes it, which works because sending waits for the event
// loop. Ask for the reference again for a later change: writing through an old one after the send
// announces nothing.
ColumnaReport& ModeloReport::ColumnaEditable(int posicion) {
  marcarPendiente();
  return columnas_.at(static_cast<size_t>(posicion));
}

// The view hears of the column before the caller has finished setting it up; the pending mark
// announces what is set through the returned reference afterwards. Growing a deque at its end
// leaves references to earlier columns valid.
ColumnaReport& ModeloReport::AgregarColumna(int indice, const QString& caption, int ancho, bool redimensionable) {
  const int n = CantidadColumnas();
  beginInsertColumns({}, n, n);
  ColumnaReport& c = columnas_.emplace_back();
  c.indice = indice;
  c.caption = caption;
  c.ancho = ancho;
  c.redimensionable = redimensionable;
  endInsertColumns();
  marcarPendiente();
  return c;
}

void ModeloReport::QuitarColumnas() {
  beginResetModel();
  columnas_.clear();
  endResetModel();
  marcarPendiente();
}

namespace {

// The width of a text in one font, without shaping the whole text where
// that is not needed: a text of letters that never join nor combine (the
// Latin ones a list shows) measures as the sum of its letters' advances,
// each measured once. Kerning only narrows such a text, so the sum never
// gives a column too narrow for it; anything else is shaped as it is.
class AnchosLetras {
 public:
  // -1 marks a letter not measured yet, since 0 can be a real advance.
  explicit AnchosLetras(const QFont& fuente) : m_(fuente), mf_(fuente) { anchos_.fill(-1); }
  int Ancho(const QString& texto) {
    // Fractions summed and rounded up once: rounding each letter would
    // lose up to half a pixel a letter.
    qreal total = 0;
    for (const QChar c : texto) {
      const char16_t u = c.unicode();
      // One letter outside the table, or a combining mark, sends the whole text to the shaping
      // measure. Surrogate halves lie above the limit, so they take this way too.
      if (u >= kLetras || c.isMark()) return m_.horizontalAdvance(texto);
      qreal& a = anchos_[u];
      if (a < 0) a = mf_.horizontalAdvance(c);
      total += a;
    }
    // Three letters of 6.25 pixels sum to 18.75 and give 19; rounded one by one they would give
    // 18.
    return static_cast<int>(std::ceil(total));
  }

 private:
  // Basic Latin, Latin-1 and Latin Extended-A/B.
  static constexpr char16_t kLetras = 0x0250;
  QFontMetrics m_;
  QFontMetricsF mf_;
  std::array<qreal, kLetras> anchos_;
};

}  // namespace

// Works on the current rows, so filtered-out records do not count and the rows must be built
// first. With a bold caption 50 pixels wide and a widest text of 80, the width becomes max(50 +
// 12, 80 + 12) = 92.
void ModeloReport::AjustarColumnaAlContenido(int posicion) {
  if (posicion < 0 || posicion >= CantidadColumnas()) return;
  QFont negrita = FuenteTexto();
  negrita.setBold(true);
  const QFontMetrics encabezado(negrita);
  // Room for the cell's own margins and the header's sort mark.
  constexpr int kMargen = 12;
  int ancho = encabezado.horizontalAdvance(Columna(posicion).caption) + kMargen;
  // Measuring every text of a long list costs more than the list itself:
  // the widest text is among the longest ones, so only those are measured.
  constexpr int kMedidos = 64;
  std::vector<std::pair<qsizetype, QString>> textos;
  textos.reserve(static_cast<size_t>(CantidadFilas()));
  for (int f = 0; f < CantidadFilas(); ++f) {
    QString t = TextoCelda(f, posicion);
    // std::move is only a cast here; the text is taken inside emplace_back, after its size has
    // been read.
    textos.emplace_back(t.size(), std::move(t));
  }
  const auto fin = textos.size() > kMedidos ? textos.begin() + kMedidos : textos.end();
  // Only the front part needs ordering: with 1000 rows the 64 longest texts come first and the
  // other 936 stay unsorted and unmeasured.
  std::partial_sort(textos.begin(), fin, textos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  AnchosLetras letras(FuenteTexto());
  for (auto i = textos.begin(); i != fin; ++i) ancho = std::max(ancho, letras.Ancho(i->second) + kMargen);
  ColumnaEditable(posicion).ancho = ancho;
}

RegistroReport& ModeloReport::AgregarRegistro() { return registros_.emplace_back(); }

// A record without a row has nothing on screen to repaint, and without columns there would be no
// valid index to send.
void ModeloReport::RegistroCambiado(int posicion) {
  const int f = FilaDeRegistro(posicion);
  if (f < 0 || columnCount() == 0) return;
  emit dataChanged(index(f, 0), index(f, columnCount() - 1));
}

void ModeloReport::QuitarTodo() {
  beginResetModel();
  registros_.clear();
  filas_.clear();
  seleccion_.clear();
  endResetModel();
  emit seleccionCambiada();
}

// Rows come back in record order, so an earlier sort is lost. The selection is dropped because a
// row number may now stand for another record.
void ModeloReport::Reconstruir() {
  beginResetModel();
  filas_.clear();
  for (int r = 0; r < CantidadRegistros(); ++r)
    if (pasaFiltro(registros_[static_cast<size_t>(r)])) filas_ << r;
  seleccion_.clear();
  endResetModel();
  enviarPendientes();
  emit seleccionCambiada();
}

// With four records and record 1 filtered out, filas_ is {0, 2, 3}: row 1 gives record 2, and
// FilaDeRegistro(1) gives -1.
int ModeloReport::RegistroDeFila(int fila) const {
  if (fila < 0 || fila >= filas_.size()) return -1;
  return filas_.at(fila);
}

int ModeloReport::FilaDeRegistro(int registro) const { return static_cast<int>(filas_.indexOf(registro)); }

void ModeloReport::SeleccionarFila(int fila, bool seleccionada) {
  if (fila < 0 || fila >= CantidadFilas()) return;
  const bool esta = seleccion_.contains(fila);
  if (seleccionada == esta) return;
  if (seleccionada) {
    seleccion_ << fila;
    // Kept ascending because EstablecerSeleccion compares its own sorted list with this one.
    std::sort(seleccion_.begin(), seleccion_.end());
  } else {
    seleccion_.removeAll(fila);
  }
  emit seleccionCambiada();
}

void ModeloReport::DeseleccionarTodo() {
  if (seleccion_.isEmpty()) return;
  seleccion_.clear();
  emit seleccionCambiada();
}

// Drops rows that do not exist, sorts and removes duplicates: {3, 1, 1, 9} over five rows becomes
// {1, 3}. An unchanged selection emits nothing, so a view that reports back what it was just told
// does not start a loop.
void ModeloReport::EstablecerSeleccion(QList<int> filas) {
  filas.erase(std::remove_if(filas.begin(), filas.end(), [this](int f) { return f < 0 || f >= CantidadFilas(); }),
              filas.end());
  std::sort(filas.begin(), filas.end());
  filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
  if (filas == seleccion_) return;
  seleccion_ = filas;
  emit seleccionCambiada();
}

void ModeloReport::DesplazarHasta(int fila) {
  if (fila >= 0 && fila < CantidadFilas()) emit desplazarA(fila);
}

AjustesVistaReport& ModeloReport::AjustesEditables() {
  marcarPendiente();
  return ajustes_;
}

QFont ModeloReport::FuenteTexto() const {
  QFont f = fuenteBase_;
  if (ajustes_.tamanoFuente > 0) f.setPointSize(ajustes_.tamanoFuente);
  return f;
}

// Pending column changes go first, so the view repaints the cells with the new settings. An empty
// grid has no corner indexes to send.
void ModeloReport::Refrescar() {
  enviarPendientes();
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ModeloReport::marcarPendiente() {
  if (pendiente_) return;
  // The model is the timer's context object, so the call is dropped if the model is destroyed
  // first. If Refrescar or Reconstruir has already sent the changes, the timer finds the flag down
  // and does nothing.
  pendiente_ = true;
  // Several changes in a row reach the view once.
  QTimer::singleShot(0, this, [this] { enviarPendientes(); });
}

void ModeloReport::enviarPendientes() {
  if (!pendiente_) return;
  // Lowered before the signals, so a change made by a slot is queued again instead of being lost.
  pendiente_ = false;
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  emit columnasCambiadas();
  emit ajustesCambiados();
}

int ModeloReport::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : CantidadFilas(); }

int ModeloReport::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : CantidadColumnas(); }

const ItemReport* ModeloReport::item(int fila, int columna) const {
  const int r = RegistroDeFila(fila);
  if (r < 0 || columna < 0 || columna >= CantidadColumnas()) return nullptr;
  // The column's indice, not its position, picks the item; a record with fewer items gives
  // nullptr, which is shown as an empty cell.
  return Registro(r).ItemEn(Columna(columna).indice);
}

QString ModeloReport::TextoCelda(int fila, int columna) const {
  const ItemReport* i = item(fila, columna);
  return i ? i->TextoMostrado() : QString();
}

// 13816575 is 0xD2D2FF: the low byte gives red 255, then green 210 and blue 210.
QColor ModeloReport::ColorDesdeVB(qint32 color) {
  const auto c = static_cast<quint32>(color);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

namespace {
Qt::Alignment alineacionQt(int flags) {
  Qt::Alignment a = Qt::AlignVCenter;
  a |= (flags & ColumnaReport::kAlinearDerecha) ? Qt::AlignRight : Qt::AlignLeft;
  return a;
}
}  // namespace

QVariant ModeloReport::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return TextoCelda(index.row(), index.column());
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(alineacionQt(Columna(index.column()).alineacion));
    case Qt::BackgroundRole: {
      const ItemReport* i = item(index.row(), index.column());
      if (i && i->colorFondo) return ColorDesdeVB(*i->colorFondo);
      return {};
    }
    case Qt::FontRole:
      return FuenteTexto();
    default:
      return {};
  }
}

QVariant ModeloReport::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= CantidadColumnas())
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
    case Qt::DisplayRole:
      return Columna(section).caption;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(alineacionQt(Columna(section).alineacionEncabezado));
    default:
      return {};
  }
}

// Reorders only filas_; the records stay where they are, so record positions held by callers
// remain good. The selection is carried across as records, because the row numbers change.
void ModeloReport::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= CantidadColumnas()) return;
  QList<int> registrosSeleccionados;
  for (int f : seleccion_) registrosSeleccionados << RegistroDeFila(f);
  emit layoutAboutToBeChanged();
  const int indice = Columna(column).indice;
  auto valor = [this, indice](int r) {
    const ItemReport* i = Registro(r).ItemEn(indice);
    return i ? i->valor : QVariant();
  };
  auto menor = [&valor](int a, int b) {
    const QVariant va = valor(a);
    const QVariant vb = valor(b);
    const auto c = QVariant::compare(va, vb);
    // Values that QVariant cannot order against each other are compared as text, without regard to
    // case.
    if (c == QPartialOrdering::Unordered) return va.toString().compare(vb.toString(), Qt::CaseInsensitive) < 0;
    return c == QPartialOrdering::Less;
  };
  std::stable_sort(filas_.begin(), filas_.end(),
                   [&](int a, int b) { return order == Qt::AscendingOrder ? menor(a, b) : menor(b, a); });
  seleccion_.clear();
  for (int r : registrosSeleccionados) seleccion_ << FilaDeRegistro(r);
  std::sort(seleccion_.begin(), seleccion_.end());
  emit layoutChanged();
  emit seleccionCambiada();
}

// Searches the text as shown, not the stored value, so a date or amount is found by its displayed
// form.
bool ModeloReport::pasaFiltro(const RegistroReport& r) const {
  if (filtro_.isEmpty()) return true;
  for (const ColumnaReport& c : columnas_) {
    if (!c.visible) continue;
    const ItemReport* i = r.ItemEn(c.indice);
    if (i && i->TextoMostrado().contains(filtro_, Qt::CaseInsensitive)) return true;
  }
  return false;
}
