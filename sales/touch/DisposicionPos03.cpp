#include "touch/DisposicionPos03.h"

#include <algorithm>

#include "clsDB.h"

namespace {

std::optional<qint32> variable(clsDB& db, const QString& id) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  if (!db.Get_Variable(id, tipo, texto, largo)) return std::nullopt;
  // A number kept as text counts too: the variables are typed by hand.
  if (largo == 0) {
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    if (ok) return n;
  }
  return largo;
}

}  // namespace

DisposicionPos03::Medidas DisposicionPos03::Normalizar(std::optional<qint32> anchoPx, std::optional<qint32> altoPx,
                                                       std::optional<qint32> fuente, std::optional<qint32> columnas,
                                                       int twipsPorPixel) {
  Medidas m;
  m.AnchoBoton = std::max(kAnchoBotonMinimo, anchoPx.value_or(0) * twipsPorPixel);
  m.AltoBoton = std::max(kAltoBotonMinimo, altoPx.value_or(0) * twipsPorPixel);
  const int f = fuente.value_or(0);
  m.FuenteBoton = f < kFuenteMinima || f > kFuenteMaxima ? kFuentePredeterminada : f;
  m.MaxColumnas = std::max(0, columnas.value_or(0));
  return m;
}

DisposicionPos03::Medidas DisposicionPos03::Leer(clsDB& db, int twipsPorPixel) {
  return Normalizar(variable(db, VariableAncho()), variable(db, VariableAlto()), variable(db, VariableFuente()),
                    variable(db, VariableColumnas()), twipsPorPixel);
}

DisposicionPos03::Cuadricula DisposicionPos03::Colocar(int anchoPanel, int altoPanel, const Medidas& m) {
  Cuadricula c;
  if (m.AnchoBoton <= 0 || m.AltoBoton <= 0 || altoPanel < m.AltoBoton || anchoPanel < m.AnchoBoton) return c;
  int x = 0, y = 0;
  bool filaCompleta = false;
  for (int k = 0;; ++k) {
    c.Botones.emplace_back(x, y, m.AnchoBoton, m.AltoBoton);
    if (!filaCompleta) ++c.Columnas;
    x += m.AnchoBoton;
    const bool nuevaFila =
        x + m.AnchoBoton > anchoPanel || (m.MaxColumnas > 0 && x >= m.MaxColumnas * m.AnchoBoton);
    if (nuevaFila) {
      filaCompleta = true;
      x = 0;
      y += m.AltoBoton;
      ++c.Filas;
      if (y + m.AltoBoton > altoPanel) {
        c.UltimoBotonVisible = k;
        return c;
      }
    }
  }
}

bool DisposicionPos03::CuadriculaCambiada(int anchoPanel, int altoPanel, const Medidas& m, int columnas, int filas) {
  if (m.AnchoBoton <= 0 || m.AltoBoton <= 0) return false;
  // The columns and rows Colocar would give: the column limit counts too,
  // or a wide panel with a limit would be laid out again on every resize.
  int c = anchoPanel / m.AnchoBoton;
  if (m.MaxColumnas > 0) c = std::min(c, m.MaxColumnas);
  const int f = c > 0 ? altoPanel / m.AltoBoton : 0;
  return (f > 0 ? c : 0) != columnas || f != filas;
}

QSize DisposicionPos03::TamanoMinimo(int ancho, int alto) {
  return QSize(std::max(ancho, kAnchoMinimo), std::max(alto, kAltoMinimo));
}

DisposicionPos03::Paneles DisposicionPos03::DisponerPaneles(const Entrada& e) {
  Paneles p;
  const int hc = e.MostrarCodigo ? e.AltoCodigo + kSeparacion : 0;
  const int hp = e.Alto - e.AltoCategoria - kSeparacion;
  // The account panel, when shown, takes the right edge; the sale panel
  // keeps its width to the left of it and the item panel takes the rest.
  int wv = e.Ancho;
  if (e.MostrarCuenta) {
    p.Cuenta = QRect(e.Ancho - kMargen - e.AnchoCuenta, kMargen, e.AnchoCuenta, e.Alto);
    wv = p.Cuenta.x() - kSeparacion + kMargen;
  }
  p.Renglones = QRect(wv - kMargen - e.AnchoRenglones, kMargen, e.AnchoRenglones, e.Alto);
  const int anchoProductos = std::max(0, p.Renglones.x() - kSeparacion - kMargen);
  p.Categoria = QRect(kMargen, kMargen, anchoProductos, e.AltoCategoria);
  p.Productos = QRect(kMargen, kMargen + e.AltoCategoria, anchoProductos, std::max(0, hp - hc - kSeparacionBotones));
  if (e.MostrarCodigo)
    p.Codigo = QRect(kMargen, p.Productos.bottom() + 1 + kSeparacion, anchoProductos, e.AltoCodigo);
  // The action strip and the line tools sit at the foot of the sale panel.
  const int pie = std::max(0, e.Alto - 1600);
  p.ManejoRenglones =
      QRect(std::max(0, e.AnchoRenglones - e.AnchoManejoRenglones), pie, e.AnchoManejoRenglones, e.AltoManejoRenglones);
  p.Franja = QRect(960, pie, std::max(0, p.ManejoRenglones.x() - 960 - kSeparacionBotones), 1500);
  p.AltoLista = std::max(0, e.Alto - 4700 - 315);
  return p;
}
