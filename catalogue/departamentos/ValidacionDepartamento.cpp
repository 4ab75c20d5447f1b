/*
 * Validar corrects the department in place and returns the first obstacle it meets, so the order
 * of its steps matters: a refusal leaves the later corrections undone. When ForzarSinSeriales
 * comes back, the caller puts the question and calls again with the same data; trimming and
 * upper-casing twice changes nothing.
 */
#include "departamentos/ValidacionDepartamento.h"

#include "departamentos/AlmacenDepartamentos.h"

ValidacionDepartamento::Resultado ValidacionDepartamento::Validar(DatosDepartamento& d, bool hayItemsConSeriales,
                                                                   bool aceptaSinSeriales) {
  Resultado r;
  if (d.RequiereSeriales && d.AplicaCapas) {
    r.fallo = Fallo::SerialesYCapas;
    return r;
  }
  d.Descripcion = d.Descripcion.trimmed().toUpper();
  if (d.Descripcion.isEmpty()) {
    r.fallo = Fallo::SinDescripcion;
    return r;
  }
  d.RotuloSerial = d.RotuloSerial.trimmed();
  if (d.RotuloSerial.isEmpty()) d.RotuloSerial = AlmacenDepartamentos::kRotuloSerial;
  if (d.EsServicio) {
    if (d.ServicioModo == 2) d.ServicioMaximoServidores = 1;
    if (d.RequiereSeriales) {
      // Items that need serials rule out a service whatever the user answers, so this is tested
      // before the question.
      if (hayItemsConSeriales) {
        d.EsServicio = false;
        r.fallo = Fallo::ServicioConItemsSeriales;
        return r;
      }
      // New or not, a department none of whose items needs serials may
      // become a service once the user agrees to drop the serials.
      if (!aceptaSinSeriales) {
        r.fallo = Fallo::ForzarSinSeriales;
        return r;
      }
      d.RequiereSeriales = false;
    }
  }
  if (!d.RequiereSeriales && hayItemsConSeriales) {
    d.RequiereSeriales = true;
    r.seRestauraronSeriales = true;
  }
  if (!d.RequiereSeriales) d.NumeroSerialesComplementarios = 0;
  if (!d.AplicaCapas) d.AplicaCapasPerecedero = false;
  return r;
}
