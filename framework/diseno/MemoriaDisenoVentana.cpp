/*
 * Saves and reads a window's state, place and size as separate registry values named by
 * ClavesDiseno. Reading only fills in defaults; whether the values make a usable window is decided
 * by ReglasDisenoVentana::Restaurar, which takes the Lectura returned here.
 */
#include "diseno/MemoriaDisenoVentana.h"

#include <QVariant>

#include "archivos/FileTool.h"
#include "registro/ZelC_FuncionesRegistro.h"

MemoriaDisenoVentana::MemoriaDisenoVentana(const QString& modulo) : modulo_(modulo) {}

void MemoriaDisenoVentana::Guardar(const QString& tag, const DisenoVentana& diseno) const {
  auto guardar = [&](const QString& item, int valor, enumTipoDatos tipo) {
    ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                              ClavesDiseno::kSeccionVentanas,
                                              ClavesDiseno::Ventana(modulo_, tag, item), valor, tipo);
  };
  // Written as text but read back through leerNumero, whose toInt turns "2" into 2.
  guardar(ClavesDiseno::kEstado, diseno.estado, eCadena);
  // The geometry of a maximised or minimised window must not overwrite the last normal placement,
  // so only the state is written.
  if (diseno.estado != DisenoVentana::Normal) return;
  if (diseno.redimensionable) {
    guardar(ClavesDiseno::kAlto, diseno.geometria.height(), eNumerico);
    guardar(ClavesDiseno::kAncho, diseno.geometria.width(), eNumerico);
  }
  guardar(ClavesDiseno::kArriba, diseno.geometria.top(), eNumerico);
  guardar(ClavesDiseno::kIzquierda, diseno.geometria.left(), eNumerico);
}

int MemoriaDisenoVentana::leerNumero(const QString& tag, const QString& item, int porDefecto) const {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionVentanas, ClavesDiseno::Ventana(modulo_, tag, item),
                                            v, eNumerico, porDefecto);
  bool ok = false;
  const int n = v.toInt(&ok);
  // Covers a value that is present but not a number, which the default passed to the registry call
  // may not replace.
  return ok ? n : porDefecto;
}

MemoriaDisenoVentana::Lectura MemoriaDisenoVentana::Leer(const QString& tag, const DisenoVentana& actual) const {
  Lectura l;
  // -1 stands for "no place", so a window stored with its left or top edge at -1 is treated as
  // never placed.
  l.izquierda = leerNumero(tag, ClavesDiseno::kIzquierda, -1);
  l.arriba = leerNumero(tag, ClavesDiseno::kArriba, -1);
  l.alto = leerNumero(tag, ClavesDiseno::kAlto, actual.geometria.height());
  l.ancho = leerNumero(tag, ClavesDiseno::kAncho, actual.geometria.width());
  l.estado = leerNumero(tag, ClavesDiseno::kEstado, -1);
  return l;
}
