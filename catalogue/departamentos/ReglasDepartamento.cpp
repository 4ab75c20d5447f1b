/*
 * Loads a department through AlmacenDepartamentos into a copy that the rules then answer from,
 * without going back to the database.
 */
#include "departamentos/ReglasDepartamento.h"

#include "departamentos/AlmacenDepartamentos.h"
#include "nucleo/Core.h"

std::optional<ReglasDepartamento> ReglasDepartamento::Leer(clsDB& db, const QString& idDepartamento,
                                                           const QString& idCompania, const QString& idSede) {
  DatosDepartamento d;
  // A blank code ends here before any query. Passing false for agregar keeps an unknown code from
  // coming back as a new department with defaults.
  if (idDepartamento.trimmed().isEmpty() ||
      AlmacenDepartamentos(db).Leer(idDepartamento, false, idCompania, idSede, d) != LecturaFicha::Leido)
    return std::nullopt;
  return ReglasDepartamento(d);
}

QString ReglasDepartamento::RotuloSerial() const {
  return d_.RotuloSerial.trimmed().isEmpty() ? AlmacenDepartamentos::kRotuloSerial : d_.RotuloSerial.trimmed();
}

bool ReglasDepartamento::DebePedirCategoriaRenglon(const QString& categoriaActual) const {
  return Core::DebePedirCategoriaRenglon(d_.SolicitarCategoriaTransaccion, d_.ObligarCategoriaTransaccion,
                                         categoriaActual.trimmed());
}

// An empty list allows every role. Otherwise the given role is trimmed and matched whole, ignoring
// case.
bool ReglasDepartamento::RolPermitido(const QString& idRol) const {
  return d_.RolesServicio.isEmpty() || d_.RolesServicio.contains(idRol.trimmed(), Qt::CaseInsensitive);
}
