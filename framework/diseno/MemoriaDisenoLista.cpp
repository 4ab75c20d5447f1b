#include "diseno/MemoriaDisenoLista.h"

#include <QVariant>

#include <algorithm>

#include "archivos/FileTool.h"
#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {
bool guardar(const QString& nombre, int valor) {
  return ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                   FileTool::kProductoPredeterminado, ClavesDiseno::kSeccionListas,
                                                   nombre, valor, eNumerico);
}

// The value, or the default when it is missing or not a number. The result
// tells whether the "Listas" key exists at all.
bool leer(const QString& nombre, int porDefecto, int& valor) {
  QVariant v;
  const bool hayClave = ZelC_FuncionesRegistro::Registro_GetValor(
      FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado, ClavesDiseno::kSeccionListas, nombre, v,
      eNumerico, porDefecto);
  bool ok = false;
  const int n = v.toInt(&ok);
  valor = ok ? n : porDefecto;
  return hayClave;
}
}  // namespace

MemoriaDisenoLista::MemoriaDisenoLista(const QString& modulo, std::optional<bool> estacionTouch)
    : modulo_(modulo), estacionTouch_(estacionTouch) {}

bool MemoriaDisenoLista::usaTouch(bool pedido) const {
  if (!pedido) return false;
  return estacionTouch_ ? *estacionTouch_ : ZelC_ConfiguracionesVentana_Touch::SoportaTouch();
}

void MemoriaDisenoLista::Guardar(const QString& tag, const QString& sufijo, bool touch,
                                 const DisenoLista& diseno) const {
  const bool t = usaTouch(touch);
  auto nombre = [&](const QString& item) { return ClavesDiseno::Lista(modulo_, tag, sufijo, t, item); };
  guardar(nombre(ClavesDiseno::kArreglo), diseno.arreglo);
  guardar(nombre(ClavesDiseno::kVista), diseno.vista);
  for (int i = 0; i < diseno.anchos.size(); ++i) guardar(nombre(ClavesDiseno::Columna(i + 1)), diseno.anchos[i]);
  guardar(nombre(ClavesDiseno::kColumnaOrden), diseno.columnaOrden);
  guardar(nombre(ClavesDiseno::kSentidoOrden), diseno.sentidoOrden);
  for (int i = 0; i < diseno.posiciones.size(); ++i)
    guardar(nombre(ClavesDiseno::Posicion(i + 1)), diseno.posiciones[i]);
}

MemoriaDisenoLista::Carga MemoriaDisenoLista::Leer(const QString& tag, const QString& sufijo, bool touch,
                                                   const DisenoLista& actual) const {
  Carga c;
  c.touch = usaTouch(touch);
  c.diseno = actual;
  auto nombre = [&](const QString& item) { return ClavesDiseno::Lista(modulo_, tag, sufijo, c.touch, item); };

  int vista = -1;
  if (!leer(nombre(ClavesDiseno::kVista), -1, vista) || vista == -1) return c;
  // The view only marks that a layout was stored; the list keeps its own.
  leer(nombre(ClavesDiseno::kArreglo), actual.arreglo, c.diseno.arreglo);

  const int columnas = static_cast<int>(actual.anchos.size());
  for (int n = 1; n <= columnas; ++n) {
    int ancho = -1;
    leer(nombre(ClavesDiseno::Columna(n)), -1, ancho);
    // A column added since the layout was stored, or a width no list can
    // take, ends the restore: the columns are fitted instead.
    if (ancho < 0) return c;
    c.diseno.anchos[n - 1] = ancho;
  }
  leer(nombre(ClavesDiseno::kColumnaOrden), actual.columnaOrden, c.diseno.columnaOrden);
  leer(nombre(ClavesDiseno::kSentidoOrden), actual.sentidoOrden, c.diseno.sentidoOrden);
  if (c.diseno.sentidoOrden != 1) c.diseno.sentidoOrden = 0;

  // The order of the columns is applied only when it is whole: every column
  // has a place and no two share one.
  QVector<int> posiciones(columnas, -1);
  bool completas = columnas > 0;
  for (int n = 1; n <= columnas && completas; ++n) {
    leer(nombre(ClavesDiseno::Posicion(n)), -1, posiciones[n - 1]);
    completas = posiciones[n - 1] >= 0 && posiciones[n - 1] < columnas;
  }
  if (completas) {
    QVector<int> ordenadas = posiciones;
    std::sort(ordenadas.begin(), ordenadas.end());
    completas = std::adjacent_find(ordenadas.begin(), ordenadas.end()) == ordenadas.end();
  }
  if (completas) {
    c.diseno.posiciones = posiciones;
    c.hayPosiciones = true;
  }
  c.completa = true;
  return c;
}
