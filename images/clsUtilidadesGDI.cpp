/*
 * Hands the conversion, arguments and result unchanged, to a clsGDIPlus local to the call.
 */
#include "clsUtilidadesGDI.h"

#include "clsGDIPlus.h"

QVariant clsUtilidadesGDI::ArchivoBMP_a_JPEG(const QString& Entrada, const QString& salida, int Calidad, bool Escalar,
                                             int MaxX, int MaxY, int ModoEscala, bool CuadrarElCanvas) const {
  // A new object counts as started, so the empty not-started result cannot arise here.
  const clsGDIPlus gdi;
  return gdi.ArchivoBMP_a_JPEG(Entrada, salida, Calidad, Escalar, MaxX, MaxY, ModoEscala, CuadrarElCanvas);
}
