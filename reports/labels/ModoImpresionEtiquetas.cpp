/*
 * Reads and stores the two mode switches through OpcionEtiquetas and turns them into one mode for
 * a job, asking only when both are on.
 */
#include "ModoImpresionEtiquetas.h"

#include <QString>

#include "labels/OpcionEtiquetas.h"

namespace {
const QString kGrafico = QStringLiteral("ACTIVARMODOGRAFICO");
const QString kNativo = QStringLiteral("ACTIVARMODONATIVO");
}  // namespace

void ModoImpresionEtiquetas::ModosActivos(clsOpcionManager* opciones, bool& grafico, bool& nativo) {
  grafico = OpcionEtiquetas::Leer(opciones, kGrafico, 1) != 0;
  nativo = OpcionEtiquetas::Leer(opciones, kNativo, 0) != 0;
}

void ModoImpresionEtiquetas::GuardarModosActivos(clsOpcionManager* opciones, bool grafico, bool nativo) {
  OpcionEtiquetas::Escribir(opciones, kGrafico, grafico ? 1 : 0, true);
  OpcionEtiquetas::Escribir(opciones, kNativo, nativo ? 1 : 0, true);
}

bool ModoImpresionEtiquetas::Elegir(clsOpcionManager* opciones, qint32& modo, const Pregunta& pregunta) {
  bool grafico = false;
  bool nativo = false;
  ModosActivos(opciones, grafico, nativo);
  // Both on means both not 0 (values such as 1 and 2 have no bit in common
  // and still are both on).
  if (grafico && nativo) {
    // The question works on a copy, so a cancelled one leaves modo untouched even if it wrote to
    // its argument.
    qint32 elegido = modo;
    if (!pregunta || !pregunta(elegido)) return false;
    // Any answer other than 1 counts as native, so modo ends as 0 or 1.
    modo = elegido == kModoGrafico ? kModoGrafico : kModoNativo;
    return true;
  }
  modo = grafico ? kModoGrafico : kModoNativo;
  return true;
}
